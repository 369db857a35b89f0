#pragma once

#include "vantorix/persistence/PersistenceCommand.h"

namespace game {

/// One value to save into a stored object, in the form the server's "save" message takes.
class PIOMPersistenceCommand : public vantorix::PersistenceCommand {
public:
    static constexpr std::string_view INNER_SEPARATOR = "[SEPI]";
    static constexpr std::string_view OUTER_SEPARATOR = "[SEPO]";

    using PersistenceCommand::PersistenceCommand;

    /// "key[SEPI]data"
    std::string serialize() const;
};

} // namespace game

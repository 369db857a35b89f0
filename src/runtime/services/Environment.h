#pragma once

#include "runtime/core/Value.h"

#include <functional>
#include <map>
#include <string>

namespace runtime {

using TextPairs = std::map<std::string, std::string>;

/// Where and as what the program runs; filled from the command line before anything else starts.
struct Environment {
    static Environment& current();

    /// The game runs its mobile dialogs when this begins with "AND".
    std::string platform = "AND 1,0,0,0";
    std::string serverUrl = "http://127.0.0.1:8184";
    /// Holds all of the player's files; when empty they go to the XDG folders.
    std::string profileFolder;
    /// What relative addresses are read from; when empty, share/plumaroo beside the program's folder.
    std::string installFolder;
    TextPairs launchParameters;
    /// Stands in for the desktop's browser when set.
    std::function<void(const std::string& url)> linkOpener;
    /// The web page that hosts the game, when one does: it runs one of its functions with one argument.
    std::function<void(const std::string& function, const Value& argument)> hostPage;

    std::string dataFolder() const;
    /// Apart from the data unless there is a profile, so that a copy of the data does not carry its key.
    std::string keyFolder() const;
    std::string shareFolder() const;
    /// The variable PLUMAROO_<NAME> of the process, or the fallback.
    static std::string setting(const std::string& name, const std::string& fallback = {});
};

} // namespace runtime

#pragma once

#include "vantorix/persistence/PersistenceObject.h"

namespace vantorix {

/// The port to the backend's storage.
class PersistenceFactory : public runtime::Object {
public:
    virtual std::shared_ptr<PersistenceObject> createPlayerObject(const std::string& /*key*/) { throwUnimplemented(); }
    virtual std::shared_ptr<PersistenceObject> createObject(const std::string& /*table*/, const std::string& /*key*/)
    {
        throwUnimplemented();
    }
    virtual std::shared_ptr<PersistenceCommand> createCommand(const std::string& /*key*/, runtime::Value /*data*/)
    {
        throwUnimplemented();
    }
};

} // namespace vantorix

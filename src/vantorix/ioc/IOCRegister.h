#pragma once

#include <string>
#include <vector>

namespace vantorix {

/// One member to fill: by reference when there is an `objectId`, else with a new object of the interface `type`.
struct IOCProperty {
    std::string name;
    std::string type;
    std::string objectId;
};

/// One registration of the wiring configuration.
struct IOCRegister {
    std::string interfaceName;
    std::string className;
    std::string singletonProperty;
    std::vector<IOCProperty> properties;
};

} // namespace vantorix

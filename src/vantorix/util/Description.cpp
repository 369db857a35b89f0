/*
 * Makes readable class names from type information and throws logic errors that can start with
 * such a name.
 */
#include "vantorix/util/Description.h"

#include <cstdlib>
#include <cxxabi.h>
#include <memory>
#include <stdexcept>

namespace vantorix {

std::string className(const std::type_info& type)
{
    // The demangler allocates with malloc, hence std::free; if it fails, the raw name is returned.
    const std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                      std::free);
    return name ? name.get() : type.name();
}

void throwUnimplemented(const std::type_info& type, std::string_view text)
{
    throwUnimplemented(className(type).append(text));
}

void throwUnimplemented(std::string_view text)
{
    throw std::logic_error(std::string(text));
}

} // namespace vantorix

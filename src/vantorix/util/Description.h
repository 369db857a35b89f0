#pragma once

#include <string>
#include <string_view>
#include <typeinfo>

namespace vantorix {

/// The fully qualified name of a class, such as "game::TopBarController".
std::string className(const std::type_info& type);

/// Throws the object's class name followed by `text`: how a port answers an operation that its adapter left out.
[[noreturn]] void throwUnimplemented(const std::type_info& type, std::string_view text = " must override this method");

/// The same for the ports whose error does not name the adapter.
[[noreturn]] void throwUnimplemented(std::string_view text = "Override this method.");

} // namespace vantorix

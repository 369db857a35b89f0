#pragma once

#include <cstddef>
#include <string>
#include <typeinfo>

namespace vantorix {

/// The class behind a log entry: pass `this`, `typeid(SomeClass)` or `nullptr`.
struct Reporter {
    Reporter(std::nullptr_t = nullptr) {}
    Reporter(const std::type_info& reporterType) : type(&reporterType) {}
    template <class T>
    Reporter(const T* object) : type(object ? &typeid(*object) : nullptr)
    {
    }

    const std::type_info* type = nullptr;
};

/// One report on its way to the appenders.
struct LogEntry {
    static constexpr auto ERROR = "ERROR";
    static constexpr auto WARNING = "WARNING";
    static constexpr auto DEBUG = "DEBUG";
    static constexpr auto INFO = "INFO";
    static constexpr auto MESSAGE = "MESSAGE";

    Reporter reporter;
    std::string method;
    std::string message;
    std::string type;
    int depth = 0;

    std::string formattedMessage() const { return std::string(static_cast<std::size_t>(depth) * 3, ' ') + message; }
};

} // namespace vantorix

#include "bench/LateJoinBench.h"

#include <fmt/format.h>

#include <cstdlib>
#include <iostream>
#include <string>

int main(int count, char** arguments)
{
    const std::string part = count > 1 ? arguments[1] : "client";
    if (part == "--help") {
        std::cout << "Usage: plumaroo-bench [client|server]\nPrints one line \"name value\" per figure.\n";
        return 0;
    }
    if (part == "--version") {
        std::cout << "plumaroo-bench " << PLUMAROO_VERSION << '\n';
        return 0;
    }
    if (part != "client" && part != "server") {
        std::cerr << "plumaroo-bench: unknown part " << part << '\n';
        return 2;
    }
    const auto report = [](std::string_view name, double value) { fmt::print("{} {:.4g}\n", name, value); };
    if (part == "client")
        tools::benchLateJoin(report);
}

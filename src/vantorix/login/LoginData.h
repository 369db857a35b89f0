#pragma once

namespace vantorix {

/// The base of the parameters that each kind of login adds for itself.
struct LoginData {
    virtual ~LoginData() = default;
};

} // namespace vantorix

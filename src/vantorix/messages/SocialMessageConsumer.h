#pragma once

#include "vantorix/util/Description.h"

namespace vantorix {

/// Takes in the requests that friends have sent.
class SocialMessageConsumer {
public:
    virtual ~SocialMessageConsumer() = default;
    virtual void consume(const std::string& /*filter*/) { throwUnimplemented(); }
};

} // namespace vantorix

#pragma once

#include "runtime/core/Value.h"

namespace vantorix {

/// The port to an analytics service. The game ships without one, so callers test the locator's answer first.
class AnalyticManager {
public:
    virtual ~AnalyticManager() = default;

    virtual void initialize(const runtime::Record& params) = 0;
    virtual void handleLevelEvent(const std::string& name, const runtime::Value& data, bool flag = false) = 0;
    virtual void handleLevelAverageMetric(const std::string& name, const runtime::Value& data, int value,
                                          bool flag = false) = 0;
    virtual void handleCustomEvent(const std::string& name, const runtime::Value& data, bool flag = false) = 0;
};

} // namespace vantorix

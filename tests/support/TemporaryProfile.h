#pragma once

#include "runtime/core/Errors.h"
#include "runtime/services/Environment.h"
#include "runtime/services/HeadlessLoop.h"

#include <filesystem>
#include <gmock/gmock.h>

namespace support {

/// A test with a profile folder of its own and an event loop, which fails when an event raised an exception.
class TemporaryProfile : public testing::Test {
protected:
    TemporaryProfile()
    {
        if (!mkdtemp(m_folder.data()))
            throw std::runtime_error("Cannot make " + m_folder);
        runtime::Environment::current() = {.profileFolder = m_folder + "/profile"};
    }

    ~TemporaryProfile() override
    {
        EXPECT_THAT(runtime::takeUncaughtErrors(), testing::IsEmpty());
        runtime::Scheduler::instance().reset();
        runtime::Environment::current() = {};
        std::filesystem::remove_all(m_folder);
    }

    void waitUntil(const std::function<bool()>& condition)
    {
        if (!m_loop.runUntil(condition))
            throw std::runtime_error("The awaited event did not come");
    }

    std::string m_folder = testing::TempDir() + "plumaroo-XXXXXX";
    runtime::HeadlessLoop m_loop;
};

} // namespace support

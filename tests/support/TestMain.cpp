// Every test program's main: each test runs in folders of its own (see OwnFolders.h), which a failing test names.

#include "support/OwnFolders.h"

#include <gmock/gmock.h>

#include <iostream>

namespace {

class OwnFoldersPerTest : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo& test) override
    {
        m_folder = support::enterOwnFolders(std::string(test.test_suite_name()) + "." + test.name());
    }

    void OnTestEnd(const testing::TestInfo& test) override
    {
        if (test.result()->Failed())
            std::cout << "The test's files, its pictures and logs among them, are in " << m_folder.string() << '\n';
    }

    std::filesystem::path m_folder;
};

} // namespace

int main(int argc, char** argv)
{
    testing::InitGoogleMock(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new OwnFoldersPerTest);
    return RUN_ALL_TESTS();
}

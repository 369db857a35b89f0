/*
 * Checks that records and secrets survive on disk, and what callers see when a file is damaged or
 * cannot be written. The fixture supplies a folder for the profile, and the tests reach into it to
 * inspect or spoil files behind the stores' backs. Damage reads as empty or missing, with the bad
 * file kept under another name, while a failed write is returned as false.
 */
#include "runtime/services/EncryptedStore.h"
#include "runtime/services/Files.h"
#include "runtime/services/SharedRecord.h"
#include "support/TemporaryProfile.h"

namespace runtime {
namespace {

namespace fs = std::filesystem;
using Storage = support::TemporaryProfile;

TEST_F(Storage, ARecordIsSharedAndOutlivesItsHolders)
{
    auto record = SharedRecord::open("../settings");
    record->data().set("name", "Zoë");
    // Nothing has been flushed yet, so the second open must share the data of the record still
    // held.
    EXPECT_EQ(SharedRecord::open("../settings")->data()["name"], "Zoë");
    ASSERT_TRUE(record->flush());
    // The slash in the name is escaped, which keeps the file inside the records folder instead of
    // one level up.
    EXPECT_TRUE(fs::exists(m_folder + "/profile/records/..%2Fsettings.json"));

    record.reset();
    EXPECT_EQ(SharedRecord::open("../settings")->data()["name"], "Zoë");
    EXPECT_TRUE(SharedRecord::open("../settings")->clear());
    EXPECT_FALSE(SharedRecord::open("../settings")->data().has("name"));
}

TEST_F(Storage, EveryCorruptRecordReadsAsEmptyAndIsKept)
{
    const auto path = m_folder + "/profile/records/settings.json";
    // The first text is cut off; the second is valid JSON but not an object. It goes to .corrupt2
    // because .corrupt is already taken by the first.
    for (const auto& [damage, suffix] : {std::pair{"{\"name\":", ".corrupt"}, std::pair{"[1]", ".corrupt2"}}) {
        ASSERT_TRUE(writePrivateFile(path, damage));
        EXPECT_EQ(SharedRecord::open("settings")->data(), Record{});
        EXPECT_EQ(readFile(path + suffix), damage);
    }
}

TEST_F(Storage, AFailedWriteIsReported)
{
    // A plain file stands where a folder is needed, so nothing can be created below it.
    ASSERT_TRUE(writePrivateFile(m_folder + "/profile", "a file where the folder belongs"));
    const auto record = SharedRecord::open("settings");
    record->data().set("name", "Zoë");
    EXPECT_FALSE(record->flush());
    EXPECT_FALSE(EncryptedStore::setItem("token", "secret"));
}

TEST_F(Storage, ASecretIsSealedWithAKeyThatOnlyTheOwnerReads)
{
    EXPECT_EQ(EncryptedStore::item("token"), std::nullopt);
    // The explicit length of 11 keeps the part after the zero byte, which a plain literal would
    // lose. An empty secret must come back as empty, not as missing.
    for (const std::string& secret : {std::string(), std::string("open\0sesame", 11)}) {
        ASSERT_TRUE(EncryptedStore::setItem("token", secret));
        EXPECT_EQ(EncryptedStore::item("token"), secret);
    }
    // The file holds the secret written last, whose tail must not be readable in it.
    EXPECT_THAT(*readFile(m_folder + "/profile/secrets/token.sealed"), Not(testing::HasSubstr("sesame")));
    EXPECT_EQ(fs::status(m_folder + "/profile/secrets.key").permissions(),
              fs::perms::owner_read | fs::perms::owner_write);

    EXPECT_TRUE(EncryptedStore::removeItem("token"));
    EXPECT_EQ(EncryptedStore::item("token"), std::nullopt);
}

TEST_F(Storage, ASecretWhoseFileOrKeyIsDamagedReadsAsMissingAndIsKept)
{
    for (const std::string file : {"/profile/secrets/token.sealed", "/profile/secrets.key"}) {
        // Stores the secret afresh in each round, so that only the file damaged next can be the
        // cause of the failure.
        ASSERT_TRUE(EncryptedStore::setItem("token", "secret"));
        ASSERT_TRUE(writePrivateFile(m_folder + file, "short"));
        EXPECT_EQ(EncryptedStore::item("token"), std::nullopt);
        EXPECT_EQ(readFile(m_folder + file + ".corrupt"), "short");
    }
}

} // namespace
} // namespace runtime

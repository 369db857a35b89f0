/*
 * Runs the batch loader against real files in a temporary install folder. The fixture writes the
 * files, starts a load and turns the message loop until the assets or an error arrive, so tests
 * get the result as a plain return value. Progress and errors gather in the fixture and are not
 * reset between loads. A last test asks the embedded sound factory which sounds it takes.
 */
#include "game/resources/content/batchloader/BatchLoaderContentManager.h"
#include "game/resources/sounds/EmbeddedSoundFactory.h"
#include "runtime/display/Clip.h"
#include "support/TemporaryProfile.h"
#include "vantorix/util/XmlElement.h"

#include <fstream>

namespace game {
namespace {

using testing::ElementsAre;

/// An installed content folder with a few files in it.
struct Content : support::TemporaryProfile {
    Content()
    {
        runtime::Environment::current().installFolder = m_folder;
        write("content/config.xml", "<config><version>40</version></config>");
        write("content/en.xml", "<texts><hello>Hello</hello></texts>");
        write("content/de.xml", "<texts><hello>Hallo</hello></texts>");
        write("bundles/ui.bundle", R"(<bundle><symbol name="signIn"><panel w="100" h="80"/></symbol></bundle>)");
        write("broken.png", "not a picture");
    }

    void write(const std::string& path, const std::string& text) const
    {
        std::filesystem::create_directories(std::filesystem::path(m_folder + "/" + path).parent_path());
        std::ofstream(m_folder + "/" + path) << text;
    }

    // An empty result means the batch failed. An error left in m_errors by an earlier call ends
    // the wait at once, so a test that has seen a failure cannot use this for another load.
    vantorix::ContentAssets load(const std::vector<std::string>& urls)
    {
        std::optional<vantorix::ContentAssets> loaded;
        m_loader.loadAssets(
            urls, [&](const auto& assets) { loaded = assets; },
            [&](double fraction) {
                EXPECT_GE(fraction, m_progress);
                m_progress = fraction;
            },
            [&](const std::string& error) { m_errors.push_back(error); });
        waitUntil([&] { return loaded || !m_errors.empty(); });
        return loaded.value_or(vantorix::ContentAssets{});
    }

    BatchLoaderContentManager m_loader;
    double m_progress = 0;
    std::vector<std::string> m_errors;
};

TEST_F(Content, DocumentsAndBundlesArriveInTheOrderOfTheirAddresses)
{
    // The first two addresses name content_mobile_android while the files lie under content, so
    // this also covers the mapping of that root to the installed folder.
    const auto assets = load({"content_mobile_android/en.xml", "content_mobile_android/de.xml", "bundles/ui.bundle"});
    ASSERT_EQ(assets.size(), 3u);
    EXPECT_EQ(assets[0]->xml()->childText("hello"), "Hello");
    EXPECT_EQ(assets[1]->xml()->childText("hello"), "Hallo");
    EXPECT_NE(assets[2]->instantiateClip("signIn"), nullptr);
    EXPECT_THROW(assets[2]->instantiateSubcomponent("nothing"), std::exception);
    EXPECT_EQ(m_progress, 1);
}

TEST_F(Content, OneFailingFileFailsTheBatchOnce)
{
    EXPECT_TRUE(load({"content/config.xml", "broken.png", "missing.xml"}).empty());
    // The condition never holds, so the loop keeps turning up to its limit and a second error from
    // the other bad file would still be counted.
    m_loop.runUntil([] { return false; }, 200);
    ASSERT_EQ(m_errors.size(), 1u);
}

TEST_F(Content, AnUnknownExtensionIsRefusedBeforeAnythingLoads)
{
    for (const auto* url : {"a.jpeg", "b.bmp", "c.PNG", "image.png?v=2", "noextension"}) {
        // Takes the text after the last dot: image.png?v=2 gives png?v=2, which is refused.
        // Without a dot rfind returns npos, adding 1 wraps to 0 and the whole name is kept.
        const auto extension = std::string(url).substr(std::string(url).rfind('.') + 1);
        try {
            m_loader.loadAsset(url, nullptr, nullptr, nullptr);
            ADD_FAILURE() << url;
        } catch (const std::exception& error) {
            EXPECT_EQ(error.what(), "Unknow extension: " + (std::string(url) == "noextension" ? url : extension));
        }
    }
}

TEST_F(Content, ASingleLoadAnswersItsAssetWithoutProgressOrErrorCallbacks)
{
    std::shared_ptr<vantorix::ContentAsset> asset;
    m_loader.loadAsset(
        "content_mobile_android/config.xml", [&](const auto& loaded) { asset = loaded; }, nullptr, nullptr);
    waitUntil([&] { return asset != nullptr; });
    EXPECT_EQ(asset->xml()->childText("version"), "40");
}

TEST(EmbeddedSounds, OnlySoundsWithoutAnAddressAreEmbeddedAndAnUnknownNameRaises)
{
    EmbeddedSoundFactory factory;
    EXPECT_TRUE(factory.isCompatible(std::nullopt));
    // An empty address still counts as an address; a missing one is what marks a sound as
    // embedded.
    EXPECT_FALSE(factory.isCompatible(""));
    EXPECT_THROW(factory.createSound({.name = "no_such_sound"}, nullptr), std::exception);
}

} // namespace
} // namespace game

/*
 * Paints small .art and .svg documents through Picture and checks the size and single pixels of
 * the result, then saves a drawing as JPEG and decodes it again. The fixture gives a test its own
 * folder, and write puts a document there and returns the path that Picture reads. A second test
 * runs through sources that must be refused with an error naming the file.
 */
#include "art/Picture.h"
#include "runtime/paint/Surface.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>

namespace {

using tools::Picture;

class Pictures : public testing::Test {
protected:
    Pictures()
    {
        // Tests run side by side, each in a folder of its own.
        if (!mkdtemp(m_folder.data()))
            throw std::runtime_error("Cannot make " + m_folder);
    }
    ~Pictures() override { std::filesystem::remove_all(m_folder); }

    std::string write(const std::string& name, const std::string& text)
    {
        auto path = m_folder + "/" + name;
        // The temporary stream closes at the end of this statement, so the text is on disk before
        // a caller opens the path.
        std::ofstream(path) << text;
        return path;
    }

    // mkdtemp overwrites the X's in place, so they must stay at the end of the string. This
    // initializer runs before the constructor's body, which relies on it.
    std::string m_folder = testing::TempDir() + "pictures-XXXXXX";
};

TEST_F(Pictures, ArtAndSvgPaintAtTheirSizeOrIntoTheSquareAsked)
{
    // The disc spans x 16 to 48 of 64, so (32, 16) is its centre and (2, 2) lies outside it.
    const auto disc = write("disc.art", R"(<bundle><symbol name="disc" w="64" h="32">
        <ellipse x="16" w="32" h="32" fill="#000000"/></symbol></bundle>)");
    const auto art = Picture::paint(disc);
    EXPECT_EQ(art->width(), 64);
    EXPECT_EQ(art->height(), 32);
    EXPECT_EQ(art->pixel(32, 16), 0xFF000000);
    EXPECT_EQ(art->pixel(2, 2), 0u);
    const auto stamp = Picture::paint(disc, 8);
    EXPECT_EQ(stamp->width(), 8);
    EXPECT_EQ(stamp->pixel(4, 2) >> 24, 0xFFu);

    const auto svg = write("block.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="20" height="10">
        <rect x="10" width="10" height="10" fill="#FF0000"/></svg>)");
    const auto drawing = Picture::paint(svg);
    EXPECT_EQ(drawing->width(), 20);
    EXPECT_EQ(drawing->pixel(15, 5), 0xFFFF0000);
    EXPECT_EQ(drawing->pixel(5, 5), 0u);

    // Nothing here creates the out folder, so save has to make it.
    const auto saved = m_folder + "/out/block.jpg";
    Picture::save(*drawing, saved);
    std::ifstream file(saved, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(file), {}};
    // Green tells the colours apart: white has 255 and red has 0. The loose bounds allow for
    // JPEG's losses.
    const auto green = [&](int x) { return (runtime::Surface::decode(bytes, {})->pixel(x, 5) >> 8) & 0xFF; };
    EXPECT_GT(green(5), 0xF0u) << "JPEG has no alpha: the picture lies on white";
    EXPECT_LT(green(15), 0x20u);
}

TEST_F(Pictures, ASourceThatCannotBePaintedSaysWhich)
{
    const std::pair<std::string, std::string> sources[]{
        {"two.art", R"(<bundle><symbol name="a" w="1" h="1"/><symbol name="b" w="1" h="1"/></bundle>)"},
        {"empty.art", R"(<bundle><symbol name="a"/></bundle>)"},
        {"broken.svg", "<svg"},
        {"picture.gif", "GIF89a"},
    };
    for (const auto& [name, text] : sources)
        EXPECT_THAT(([&, &name = name, &text = text] { Picture::paint(write(name, text)); }),
                    testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr(name)))
            << name;
    EXPECT_THROW(Picture::save(runtime::Surface(1, 1), m_folder + "/picture.gif"), std::runtime_error);
}

} // namespace

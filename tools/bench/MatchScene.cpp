#include "bench/MatchScene.h"

#include "runtime/display/Bitmap.h"
#include "runtime/display/Shape.h"
#include "runtime/text/TextField.h"

namespace bench {

namespace {

using namespace runtime;

constexpr Rgb INK = 0x2B2350;
constexpr Rgb MUTED = 0x6E668F;
constexpr Rgb PAPER = 0xFFF8EC;
constexpr Rgb CARD = 0xFFFFFF;
constexpr Rgb RULE = 0xE6DCC8;
constexpr Rgb GO = 0x4ED28A;
constexpr Rgb GOLD = 0xFFC83D;
constexpr Rgb SKY = 0x5CC2FF;
constexpr Rgb CORAL = 0xFF7A6B;
constexpr Rgb VIOLET = 0x6C4FE0;

const Font TITLE{"Dosis", 22, 800};
const Font SENTENCE{"Quicksand", 16, 700};

std::shared_ptr<Container> add(Container& parent, std::shared_ptr<Container> child = std::make_shared<Container>())
{
    parent.addChild(child);
    return child;
}

Graphics& art(Container& parent)
{
    auto shape = std::make_shared<Shape>();
    parent.addChild(shape);
    return shape->graphics();
}

void panel(Container& parent, const Rect& rect)
{
    Graphics& graphics = art(*add(parent));
    graphics.fill(Path::rectangle({rect.x, rect.y + 6, rect.width, rect.height}, 20), Color{INK, 0.25});
    graphics.fill(Path::rectangle(rect, 20), Color{PAPER});
    graphics.stroke(Path::rectangle(rect, 20), {.width = 3, .color = Color{INK}});
}

void button(Container& parent, const Rect& rect, Rgb tone, const std::string& label)
{
    auto node = add(parent);
    node->setHandCursor(true);
    Graphics& graphics = art(*node);
    graphics.fill(Path::rectangle({rect.x, rect.y + 4, rect.width, rect.height}, 14), Color{INK});
    graphics.fill(Path::rectangle(rect, 14), Color{tone});
    graphics.stroke(Path::rectangle(rect, 14), {.width = 3, .color = Color{INK}});
    graphics.write({.text = label, .font = TITLE, .color = Color{INK}, .box = rect});
}

std::shared_ptr<TextField> text(Container& parent, const Rect& box, const std::string& content, const Font& font,
                                Rgb color)
{
    auto field = std::make_shared<TextField>();
    field->setDefaultTextFormat({.font = font, .color = color});
    field->setWidth(box.width);
    field->setHeight(box.height);
    field->setPosition(box.topLeft());
    field->setText(content);
    parent.addChild(field);
    return field;
}

void background(Container& stage)
{
    Graphics& graphics = art(stage);
    graphics.fill(Path::rectangle({0, 0, 1024, 768}),
                  Gradient{.from = {0, 0}, .to = {0, 768}, .stops = {{0, Color{0x2FA37E}}, {1, Color{0x238A6A}}}});
    for (int doodle = 0; doodle < 24; ++doodle) {
        const int column = doodle % 6;
        const int row = doodle / 6;
        const Point at{40.0 + column * 170, 90.0 + row * 170};
        graphics.stroke(Path().moveTo(at).quadTo(at + Point{30, -30}, at + Point{60, 0}),
                        {.width = 4, .color = Color{CARD, 0.08}});
    }
}

void topBar(Container& stage)
{
    auto bar = add(stage);
    Graphics& graphics = art(*bar);
    graphics.fill(Path::rectangle({0, 0, 1024, 68}), Color{INK});
    graphics.fill(Path::ellipse({12, 10, 48, 48}), Color{SKY});
    graphics.fill(Path::rectangle({96, 20, 124, 28}, 14), Color{0x3D3468});
    graphics.fill(Path::rectangle({96, 20, 80, 28}, 14), Color{VIOLET});
    for (const auto& [x, label] : std::initializer_list<std::pair<double, const char*>>{{236, "12,450"}, {412, "18"}}) {
        graphics.fill(Path::rectangle({x, 14, 160, 40}, 20), Color{0x3D3468});
        graphics.write({.text = label, .font = TITLE, .color = Color{CARD}, .box = {x + 30, 14, 90, 40}});
    }
    button(*bar, {548, 12, 128, 44}, GOLD, "Shop");
    for (int icon = 0; icon < 5; ++icon)
        button(*bar, {756.0 + icon * 54, 12, 46, 44}, 0x4A4175, "?");
}

void players(Container& stage)
{
    panel(stage, {14, 82, 240, 360});
    const std::pair<const char*, const char*> rows[] = {
        {"Bea", "64 pts"}, {"Ann", "52 pts"}, {"Omar", "40 pts"}, {"Lin", "28 pts"}, {"Noor", "12 pts"}};
    auto list = add(stage);
    Graphics& graphics = art(*list);
    graphics.fill(Path::rectangle({22, 90, 224, 46}, 12), Color{GOLD});
    text(*list, {70, 98, 120, 30}, "Bea", TITLE, INK);
    for (int row = 0; row < 10; ++row) {
        const Rect rect{22, 142.0 + row * 25, 224, 22};
        graphics.fill(Path::rectangle(rect, 4), Color{row < 5 ? CARD : 0xF2EBDD});
        if (row < 5) {
            text(*list, {rect.x + 34, rect.y, 100, 22}, rows[row].first, SENTENCE, INK);
            text(*list, {rect.x + 140, rect.y, 70, 22}, rows[row].second, SENTENCE, INK);
        }
    }
    button(stage, {22, 396, 224, 36}, SKY, "Invite friends");
}

void chat(Container& stage)
{
    panel(stage, {14, 462, 240, 290});
    auto lines = add(stage);
    Graphics& graphics = art(*lines);
    graphics.fill(Path::rectangle({22, 470, 224, 218}, 10), Color{CARD});
    graphics.stroke(Path::rectangle({22, 470, 224, 218}, 10), {.width = 2, .color = Color{RULE}});
    const char* said[] = {"Lin: a rocket?", "Noor: tower", "Bea: candle", "Lin: oh wait, the sea", "Noor: island!"};
    for (int line = 0; line < 5; ++line)
        text(*lines, {32, 478.0 + line * 24, 204, 24}, said[line], SENTENCE, INK);
    graphics.fill(Path::rectangle({22, 696, 150, 42}, 10), Color{CARD});
    graphics.stroke(Path::rectangle({22, 696, 150, 42}, 10), {.width = 2, .color = Color{RULE}});
    auto guess = text(*lines, {30, 696, 140, 42}, "Click here to guess!", {"Quicksand", 14, 700}, MUTED);
    guess->setEditable(true);
    button(stage, {178, 696, 68, 42}, GO, "GUESS");
}

std::shared_ptr<Surface> canvas(Container& stage, std::shared_ptr<TextField>& clock)
{
    panel(stage, {270, 82, 740, 570});
    auto picture = std::make_shared<Surface>(716, 500, 0xFFFFFFFF, 2);
    auto bitmap = std::make_shared<Bitmap>(picture);
    bitmap->setPosition({282, 140});
    stage.addChild(bitmap);

    auto header = add(stage);
    Graphics& graphics = art(*header);
    graphics.write({.text = "Wild Safari",
                    .font = TITLE,
                    .color = Color{INK},
                    .box = {290, 92, 180, 40},
                    .align = Lettering::Align::Left});
    graphics.fill(Path::rectangle({486, 90, 410, 40}, 20), Color{0xE2DBFF});
    graphics.write(
        {.text = "YOU ARE DRAWING: lighthouse", .font = TITLE, .color = Color{VIOLET}, .box = {486, 90, 410, 40}});
    graphics.fill(Path::ellipse({918, 86, 80, 80}), Color{GOLD});
    graphics.stroke(Path::ellipse({918, 86, 80, 80}), {.width = 4, .color = Color{INK}});
    clock = text(*header, {918, 106, 80, 40}, "42", {"Dosis", 34, 800}, INK);
    clock->setDefaultTextFormat({.font = {"Dosis", 34, 800}, .color = INK, .align = Lettering::Align::Center});
    button(stage, {910, 176, 88, 40}, PAPER, "+10s");
    return picture;
}

void tools(Container& stage)
{
    panel(stage, {270, 668, 740, 84});
    for (int tool = 0; tool < 7; ++tool)
        button(stage, {284.0 + tool * 67, 682, 56, 52}, tool == 0 ? GOLD : PAPER, "*");
    button(stage, {762, 682, 124, 52}, SKY, "Hint 100");
    button(stage, {896, 682, 100, 52}, CORAL, "Give up");
}

} // namespace

MatchScene::MatchScene()
{
    background(*stage);
    topBar(*stage);
    players(*stage);
    chat(*stage);
    canvas = bench::canvas(*stage, clock);
    tools(*stage);
}

} // namespace bench

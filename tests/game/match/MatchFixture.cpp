/*
 * Sets up a match screen bound to an in-memory room and gives tests short calls for the server's
 * messages, the passing of time and the local player's input. The constructor wires the toolkit,
 * registers the services globally and then starts the manager on the room; the destructor takes
 * this down again. Messages reach the game through room->receive, and what the game sends is read
 * back from room->sent. Tests move time on with frame and frames, which drive clips, timers and
 * frame listeners together.
 */
#include "game/match/MatchFixture.h"

#include "game/GameWiring.h"
#include "vantorix/util/XmlElement.h"

#include "runtime/display/Clip.h"
#include "vantorix/ioc/IOCManager.h"
#include "vantorix/ui/components/UIComponent.h"
#include "vantorix/util/ProcessManager.h"

namespace game::testing {

using vantorix::MessageValues;

MatchFixture::MatchFixture()
{
    GameWiring::addClasses(ioc->classes());
    ioc->initWithXML(vantorix::XmlElement::parse(GameWiring::configuration(), "the game's wiring"));
    ui = std::make_shared<vantorix::UIManager>();
    ui->setFactory(ioc->instantiateObject<vantorix::UIFactory>("UIFactory"));
    ui->setLayerManager(layers);
    services = std::make_shared<MatchServices>(ui);
    vantorix::ServiceResolver::initialize(services, stage.get(), true);
    popups = std::make_unique<PopupLayoutManager>(*ioc, *layers);
    vantorix::ProcessManager::i().start();
    // The frame loop measures from its first frame.
    runtime::Node::broadcast(runtime::Event::ENTER_FRAME);
    room->setData(runtime::Record{{"gameRoomId", "3"}});
    manager = std::make_shared<GameplayManager>();
    manager->setLobby(&lobby);
    manager->init(room, asset);
}

MatchFixture::~MatchFixture()
{
    // A test may have ended the match itself, so exitGame runs only while one is active.
    if (manager->isActive())
        manager->exitGame();
    manager = nullptr;
    popups = nullptr;
    // The resolver is global and was given the stage as a bare pointer, so the registration must
    // not outlive this fixture.
    vantorix::ServiceResolver::initialize(nullptr, nullptr, true);
}

void MatchFixture::enter(int myId, const std::vector<Seat>& seats, int gold)
{
    // The user id is built from the player id, so 4 gives "u4", the same form that welcome gives a
    // seat.
    room->receive("init", myId, std::string("me"), 0, 1, 100, 0, std::string("u") + std::to_string(myId), gold);
    welcome(seats);
}

void MatchFixture::welcome(const std::vector<Seat>& seats, int clockId)
{
    MessageValues values{true, false, 2.0, clockId};
    // The message is one flat list: four leading values, ten for each seat, then seven prices. Two
    // seats make 4 + 20 + 7 = 31 values, so a value added or dropped here shifts all that follow.
    for (const auto& seat : seats)
        for (auto value : MessageValues{seat.id, seat.name, seat.score, 1, 0.0, 0, 0, 3, "u" + std::to_string(seat.id),
                                        seat.waiting})
            values.push_back(std::move(value));
    for (const int price : {10, 20, 30, 40, 50, 25, 60})
        values.emplace_back(price);
    room->receive(support::ValuesMessage("welcome", std::move(values)));
}

void MatchFixture::draw(const std::string& easy, const std::string& medium, const std::string& hard,
                        double timeToChoose, int drawerId)
{
    room->receive("draw", easy, std::string("e"), medium, std::string("m"), hard, std::string("h"), timeToChoose,
                  std::string(), 0, drawerId, 0);
}

void MatchFixture::turn(int drawerId, double timeToChoose)
{
    room->receive("turn", drawerId, timeToChoose, std::string(), 0, std::string("u"), 0);
}

void MatchFixture::start(double roundDuration)
{
    room->receive("start", roundDuration, 15.0);
}

void MatchFixture::frame(runtime::Milliseconds length)
{
    // Timers are advanced before ENTER_FRAME goes out, so frame listeners run after them. A length
    // of 0 still steps the clips and broadcasts the event, but adds no time.
    runtime::Clip::advanceAll();
    runtime::Scheduler::instance().advance(length);
    runtime::Node::broadcast(runtime::Event::ENTER_FRAME);
}

void MatchFixture::frames(int count, runtime::Milliseconds length)
{
    for (int index = 0; index < count; ++index)
        frame(length);
}

void MatchFixture::clickOn(const vantorix::UIComponent& widget)
{
    const auto rect = widget.globalRectangle();
    click({rect.x + rect.width / 2, rect.y + rect.height / 2});
}

void MatchFixture::typeGuess(const std::string& text)
{
    // The text goes to the stage and not to a named field, so the chat input must already have the
    // focus.
    stage->commitText(text);
    stage->keyDown(runtime::Key::Enter);
}

std::vector<MessageValues> MatchFixture::sentOf(std::string_view type) const
{
    std::vector<MessageValues> found;
    // Nothing is removed from room->sent, so a later call finds the earlier messages again. A type
    // that was never sent gives an empty list.
    for (const auto& message : room->sent)
        if (message.type() == type)
            found.push_back(message.values());
    return found;
}

std::vector<std::string> MatchFixture::sentTypes() const
{
    std::vector<std::string> types;
    for (const auto& message : room->sent)
        types.emplace_back(message.type());
    return types;
}

} // namespace game::testing

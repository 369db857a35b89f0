#include "support/Newcomer.h"

namespace support {

void enterFirstRoom(DrivenClient& client, const std::string& name)
{
    client.click("textInput");
    client.type("dog");
    client.click("guessBtn");
    client.click("continueBtn");
    client.click("notNow_btn");
    client.waitForText("Play as a guest");
    client.click("typeUsername_label");
    client.type(name);
    client.click("checks_2");
    client.click("playBtn");

    // The first challenge counts as sent; the teacher's two advices over the home screen follow.
    client.waitForText("Got it!");
    client.click("continueBtn");
    client.waitForText("Let's go!");
    client.click("continueBtn");
    client.click("playOnline_btn");
    client.waitForText("Prev room");
    client.click("rooms.centerRoom.roomAnim1.room.imageHolder.roomMc1.playBtn");
    client.waitForText("Let's play!");
    client.click("continueBtn");
}

} // namespace support

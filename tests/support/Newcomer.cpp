#include "support/Newcomer.h"

namespace support {

void signInAsANewGuest(DrivenClient& client, const std::string& name)
{
    client.waitForPath("guessBtn");
    client.typeInto("textInput", "dog");
    client.click("guessBtn");
    client.click("continueBtn");
    client.click("notNow_btn");
    client.click("typeUsername_label");
    client.type(name);
    client.click("checks_2");
    client.click("playBtn");
}

void comeHomeAsANewGuest(DrivenClient& client, const std::string& name)
{
    signInAsANewGuest(client, name);
    client.waitForPath("slot1.check");
    client.click("close_btn");
    client.waitForPath("playOnline_btn");
}

void enterFirstRoom(DrivenClient& client, const std::string& name)
{
    comeHomeAsANewGuest(client, name);
    client.click("playOnline_btn");
    client.waitForText("Prev room");
    client.click("rooms.centerRoom.roomAnim1.room.imageHolder.roomMc1.playBtn");
    client.waitForText("Let's play!");
    client.click("continueBtn");
}

} // namespace support

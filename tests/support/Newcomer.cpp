/*
 * Steers a client through the first-use screens to the home screen, and from there to a seat in
 * the first room. The guest route and the social route both start at the guess screen and end
 * where playOnline_btn shows, which is where sitDownInFirstRoom takes over. The steps depend on
 * their order, since one screen leads to the next.
 */
#include "support/Newcomer.h"

#include <chrono>
#include <stdexcept>
#include <thread>

namespace support {

void signInAsANewGuest(DrivenClient& client, const std::string& name)
{
    client.waitForPath("guessBtn");
    client.typeInto("textInput", "dog");
    client.click("guessBtn");
    client.click("continueBtn");
    client.click("notNow_btn");
    client.click("typeUsername_label");
    // Typing names no field, so the click on the label has to come first.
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

void comeHomeSocially(DrivenClient& client, int index)
{
    client.waitForPath("guessBtn");
    client.typeInto("textInput", "dog");
    client.clickUntil("guessBtn", "continueBtn");
    client.clickUntil("continueBtn", "signInBtn");
    // The chooser opens once the accounts have come from the server: a second click meanwhile would land on it.
    const auto account = "standInDialogs.accountChooser.account" + std::to_string(index);
    // Clicks up to five times and polls up to four seconds after each click, so a chooser that
    // stays away is given up after some twenty seconds. A chooser that is open already gets no
    // click.
    for (int attempt = 0; !client.shows(account); ++attempt) {
        if (attempt == 5)
            throw std::runtime_error("the account chooser did not open");
        client.click("signInBtn");
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(4);
        while (!client.shows(account) && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    client.click(account);
    client.waitForPath("slot1.check");
    client.clickUntil("close_btn", "playOnline_btn");
}

void enterFirstRoom(DrivenClient& client, const std::string& name)
{
    comeHomeAsANewGuest(client, name);
    sitDownInFirstRoom(client);
}

void sitDownInFirstRoom(DrivenClient& client)
{
    client.click("playOnline_btn");
    client.waitForText("Prev room");
    client.click("rooms.centerRoom.roomAnim1.room.imageHolder.roomMc1.playBtn");
    client.waitForText("Let's play!");
    client.click("continueBtn");
}

// Asks the players in the order of the list, so the earlier one wins if two show the button. The
// deadline is looked at between rounds: a round begun in time is finished.
DrivenClient& chooser(const std::vector<DrivenClient*>& players, int seconds)
{
    const auto deadline = secondsFromNow(seconds);
    while (std::chrono::steady_clock::now() < deadline) {
        for (DrivenClient* client : players) {
            if (client->shows("easyBtn"))
                return *client;
        }
    }
    throw std::runtime_error("Nobody was offered the words");
}

} // namespace support

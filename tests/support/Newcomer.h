#pragma once

#include "support/DrivenClient.h"

namespace support {

/// A client on its first start, as a new guest of this name: the first-use steps (the dog to guess, the doodle, the
/// choice of login) and the guest sign-in.
void signInAsANewGuest(DrivenClient& client, const std::string& name);
/// Then closes the first challenge unsent, which brings the home screen.
void comeHomeAsANewGuest(DrivenClient& client, const std::string& name);
/// A client on its first start, signed in through the social network as the sandbox's account at `index`: the
/// first-use steps and the first challenge closed unsent, which brings the home screen.
void comeHomeSocially(DrivenClient& client, int index);
/// Then sits down in the first room of the carousel, past the help before the first match.
void enterFirstRoom(DrivenClient& client, const std::string& name);
/// From the home screen, the same for a player who has come home already.
void sitDownInFirstRoom(DrivenClient& client);
/// Of the players at one match, the one who is offered the words first, within the seconds.
DrivenClient& chooser(const std::vector<DrivenClient*>& players, int seconds = 30);

} // namespace support

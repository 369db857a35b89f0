#pragma once

#include "support/DrivenClient.h"

namespace support {

/// Takes a client on its first start, as a new guest of this name, through the first-use steps (the dog to guess, the
/// doodle, the choice of login), the guest sign-in, the teacher's advices and the help before the first match, until
/// it sits in the first room of the carousel.
void enterFirstRoom(DrivenClient& client, const std::string& name);

} // namespace support

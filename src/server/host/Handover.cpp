/*
 * Gives each thread its own current loop, 0 until enter().
 */
#include "server/host/Handover.h"

namespace server {

thread_local unsigned Handover::s_current = 0;

} // namespace server

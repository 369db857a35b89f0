#pragma once

#include "server/host/Web.h"

namespace server {

/// The game's own pages: a front page, and the object pages under /actions/ that social posts link to.
class WebRoot {
public:
    WebResponse answer(const WebRequest& request) const;
};

} // namespace server

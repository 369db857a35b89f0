#pragma once

#include "server/host/Web.h"

#include <map>

namespace server {

/// The game's own pages: a front page, the object pages under /actions/ that social posts link to, and the pictures
/// that the posts show.
class WebRoot {
public:
    /// Reads every JPEG and PNG below `pictures` once, each served at its path below it: "actions/brag/levelup.jpg"
    /// as "/actions/brag/levelup.jpg". A folder that is not there serves none.
    explicit WebRoot(const std::string& pictures);

    WebResponse answer(const WebRequest& request) const;

private:
    std::map<std::string, WebResponse, std::less<>> m_pictures;
};

} // namespace server

#pragma once

#include "server/host/Web.h"

#include <string>

namespace server {

/// The game's own pages: a front page, the object pages under /actions/ that social posts link to, and the pictures
/// that those posts show, read from a folder below the same paths.
class WebRoot {
public:
    explicit WebRoot(std::string pictureFolder);

    WebResponse answer(const WebRequest& request) const;

private:
    std::optional<WebResponse> picture(const std::string& path) const;

    std::string m_pictureFolder;
};

} // namespace server

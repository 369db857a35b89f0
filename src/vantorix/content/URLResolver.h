#pragma once

#include "runtime/core/Object.h"

namespace runtime {
class Stage;
}

namespace vantorix {

/// Turns a content path into a full address.
class URLResolver : public runtime::Object {
public:
    /// `applicationUrl` is the address that the game itself was loaded from.
    static void init(std::shared_ptr<URLResolver> resolver, runtime::Stage* stage, const std::string& applicationUrl);
    static URLResolver* current();

    /// Such as "https://"; empty before `init`.
    const std::string& loaderProtocol() const { return m_protocol; }
    std::string httpProtocol() const { return isSecure() ? m_protocol : "http://"; }
    bool isSecure() const { return m_protocol == "https://"; }
    virtual std::string getURL(const std::string& path) const;

protected:
    runtime::Stage* m_stage = nullptr;

private:
    std::string m_protocol;
};

/// The address of a path through `getURL` of the current locator's resolver; the path itself while there is none.
std::string resolveURL(const std::string& path);
/// Whether the current locator's resolver serves a secure page; false while there is none.
bool isSecureURLResolver();
/// A path of the content folder (`applicationData()["contentRoot"]`), such as "/avatar/male.jpg", as an address.
std::string contentURL(const std::string& path);

} // namespace vantorix

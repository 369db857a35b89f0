/*
 * Passes web addresses to a browser and function calls to a hosting page, using the callbacks in
 * Environment when they are set.
 */
#include "runtime/services/Links.h"

#include "runtime/services/Environment.h"

#include <QDesktopServices>
#include <QUrl>

namespace runtime {

bool openLink(const std::string& url)
{
    const QUrl address(QString::fromStdString(url));
    if (!address.isValid() || address.host().isEmpty() || (address.scheme() != "http" && address.scheme() != "https"))
        return false;
    const auto& opener = Environment::current().linkOpener;
    if (!opener)
        return QDesktopServices::openUrl(address);
    // The opener returns nothing, so true means only that it was called.
    opener(url);
    return true;
}

bool callHostPage(const std::string& function, const Value& argument)
{
    const auto& page = Environment::current().hostPage;
    if (!page)
        return false;
    page(function, argument);
    return true;
}

} // namespace runtime

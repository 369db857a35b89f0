/*
 * Keeps the one shared content manager that the rest of the program reaches through a static
 * pointer; both loading methods throw here, so a manager that loads has to override them.
 */
#include "vantorix/content/ContentManager.h"

#include "vantorix/util/Description.h"

namespace vantorix {

namespace {

std::shared_ptr<ContentManager> s_current;

} // namespace

void ContentManager::init(std::shared_ptr<ContentManager> manager)
{
    // Replacing the manager drops this reference to the old one, and pointers from `i()` keep
    // nothing alive.
    s_current = std::move(manager);
}

ContentManager* ContentManager::i()
{
    return s_current.get();
}

void ContentManager::loadAssets(const std::vector<std::string>&, AssetListCallback, ProgressCallback, ErrorCallback)
{
    throwUnimplemented(typeid(*this), " must override method loadAssets");
}

void ContentManager::loadAsset(const std::string&, AssetCallback, ProgressCallback, ErrorCallback)
{
    throwUnimplemented(typeid(*this), " must override method loadAsset");
}

} // namespace vantorix

/*
 * Holds one process-wide list of bundles, which is replaced whole and read by slot; callers reach
 * it by pointer, which is null until the list is first filled and again after a reset.
 */
#include "game/AssetManager.h"

namespace game {

namespace {

std::unique_ptr<AssetManager> s_instance;

} // namespace

void AssetManager::init(vantorix::ContentAssets bundles)
{
    if (!s_instance)
        s_instance = std::make_unique<AssetManager>();
    s_instance->m_assets = std::move(bundles);
}

AssetManager* AssetManager::instance()
{
    return s_instance.get();
}

void AssetManager::reset()
{
    s_instance.reset();
}

std::shared_ptr<vantorix::ContentAsset> AssetManager::getAsset(int slot) const
{
    // The bound is the list's real length, not the highest named slot: with 14 bundles,
    // `COMPLETE_TRANSACTION` (14) gives null.
    if (slot < 0 || slot >= static_cast<int>(m_assets.size()))
        return nullptr;
    return m_assets[static_cast<std::size_t>(slot)];
}

} // namespace game

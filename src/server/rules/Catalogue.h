#pragma once

#include "server/rules/AchievementList.h"
#include "server/rules/WordList.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace server {

class DataNode;

namespace ProductType {
inline constexpr std::string_view BRUSH = "BRSH";
inline constexpr std::string_view STROKE_ITEM = "ISTK";
inline constexpr std::string_view ALL_STROKE = "STK";
inline constexpr std::string_view CANVAS = "BG";
inline constexpr std::string_view STENCIL = "STENCIL";
inline constexpr std::string_view COLOR = "CLR";
inline constexpr std::string_view AVATAR = "AVATAR";
inline constexpr std::string_view CLOCK = "CLOCK";
} // namespace ProductType

/// A drawing tool, avatar or clock.
struct Product {
    std::string key;
    std::string_view type;
    std::string name;
    /// The number under which messages name it: the row in its list, for avatars counted from 1.
    int orderId = 0;
    /// 0 where it is not sold that way.
    int goldPrice = 0;
    double storePrice = 0;
    std::vector<int> colors;

    bool isFree() const { return goldPrice == 0 && storePrice == 0; }
};

/// A themed room of the lobby, in which any number of matches run.
struct LobbyRoom {
    int index = 0;
    std::string name;
    int level = 1;
    int tickets = 0;
    double payout = 1;
    /// What unlocking the room costs in gold, shown on its buy button.
    int goldPrice = 0;
    WordList words;

    /// What a player who bought the room owns.
    std::string itemKey() const;
    /// The store's product by which the player confirms buying the room.
    std::string storeId() const;
};

/// What one purchase in the store delivers.
struct StoreOffer {
    /// The store's product id without the bundle id, such as "coins5000" or "itemroom2".
    std::string id;
    std::string title;
    double price = 0;
    int gold = 0;
    int tickets = 0;
    std::vector<std::string> itemKeys;
};

/// Everything that a player can own or win, as data/catalogue.toml and data/achievements.toml list it.
class Catalogue {
public:
    /// Throws DataError.
    static Catalogue load(const std::string& dataFolder);

    const AchievementList& achievements() const { return m_achievements; }

    const std::vector<LobbyRoom>& rooms() const { return m_rooms; }
    const LobbyRoom* room(int index) const;
    /// By the id that clients use: the index as text.
    const LobbyRoom* room(std::string_view id) const;

    std::vector<const Product*> products(std::string_view type) const;
    const Product* product(std::string_view key) const;
    const Product* product(std::string_view type, int orderId) const;

    const std::vector<StoreOffer>& offers() const { return m_offers; }
    const StoreOffer* offer(std::string_view id) const;

private:
    void readRooms(const DataNode& list, const std::string& dataFolder);
    void readProducts(const DataNode& lists);
    void readPacks(const DataNode& packs);
    void checkKey(const DataNode& key) const;
    void offerProduct(const Product& product, const DataNode& source);
    void addOffer(StoreOffer offer, const DataNode& source);

    std::vector<LobbyRoom> m_rooms;
    std::vector<Product> m_products;
    std::vector<StoreOffer> m_offers;
    AchievementList m_achievements;
};

} // namespace server

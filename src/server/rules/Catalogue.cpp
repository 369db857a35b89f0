/*
 * Reads the catalogue file once into rooms, products and store offers, and answers lookups on them
 * by a plain search from the front. Loading runs in a fixed order: rooms, products, packs, and
 * then the achievements, which need the number of rooms. Every entry that the store offers passes
 * through one check that keeps store ids unique. The lookups for a single entry return a pointer
 * into the catalogue's own vectors, or null when nothing matches, so such a pointer must not
 * outlive the catalogue.
 */
#include "server/rules/Catalogue.h"

#include "server/rules/DataNode.h"
#include "server/rules/Text.h"

#include <algorithm>
#include <fmt/format.h>

namespace server {
namespace {

/// A list of the file, and how many rows the client has room for.
struct ProductList {
    std::string_view key;
    std::string_view type;
    std::size_t leastRows, mostRows;
    int firstOrderId;
};

// The sizes stand before the set that grants them.
constexpr std::array PRODUCT_LISTS{
    ProductList{"brushes", ProductType::BRUSH, 4, 4, 0},
    ProductList{"sizes", ProductType::STROKE_ITEM, 5, 5, 0},
    ProductList{"size_sets", ProductType::ALL_STROKE, 1, 1, 0},
    ProductList{"backgrounds", ProductType::CANVAS, 1, 100, 0},
    ProductList{"stencils", ProductType::STENCIL, 0, 100, 0},
    ProductList{"colors", ProductType::COLOR, 1, 5, 0},
    ProductList{"avatars", ProductType::AVATAR, 0, 100, 1},
    ProductList{"clocks", ProductType::CLOCK, 1, 10, 0},
};
constexpr std::size_t COLORS_PER_SET = 4;

// Gold and store price are optional, and a missing one leaves 0, which means not sold that way. A
// written 0 is refused, as the least values are 1 and 0.01.
Product readProduct(const DataNode& node, std::string_view type, int orderId)
{
    node.allowOnly({"key", "name", "gold", "store", "colors"});
    Product product{node["key"].text(), type, node["name"].text(), orderId};
    if (const DataNode* gold = node.find("gold"))
        product.goldPrice = gold->integer(1);
    if (const DataNode* store = node.find("store"))
        product.storePrice = store->number(0.01);
    if (type == ProductType::COLOR)
        product.colors = node["colors"].integers(COLORS_PER_SET, COLORS_PER_SET);

    if (product.key.find(',') != std::string::npos)
        node["key"].fail("must hold no comma");
    // Clocks are numbered from 0 and there are at most 10, so the number is one digit and
    // comparing the last character is enough: the third clock, order id 2, may be "clock2". A
    // longer list would break this test. The key is not empty here, because text() refuses that.
    if (type == ProductType::CLOCK && product.key.back() != '0' + orderId)
        node["key"].fail(fmt::format("must end in {}", orderId));
    return product;
}

/// The store's item ids are built from keys in lower case, beside those of gold, rooms and ticket packs.
bool isReserved(std::string_view lowerKey)
{
    // A stem counts only with digits and nothing else behind it: "room2" is reserved, while "room"
    // and "room2b" are free.
    const auto numbered = [&](std::string_view stem) {
        return lowerKey.starts_with(stem) && lowerKey.size() > stem.size() &&
               std::ranges::all_of(lowerKey.substr(stem.size()), [](char c) { return c >= '0' && c <= '9'; });
    };
    return lowerKey == "gold" || numbered("room") || numbered("tickets_combo");
}

template <typename Item, typename Test>
const Item* findIn(const std::vector<Item>& items, Test test)
{
    const auto item = std::ranges::find_if(items, test);
    return item == items.end() ? nullptr : &*item;
}

} // namespace

std::string LobbyRoom::itemKey() const
{
    // The index counts from 0 and the key from 1, so index 1 gives "Room2" and the store id
    // "itemroom2".
    return fmt::format("Room{}", index + 1);
}

std::string LobbyRoom::storeId() const
{
    return "item" + lowerCase(itemKey());
}

Catalogue Catalogue::load(const std::string& dataFolder)
{
    const DataNode root = DataNode::load(dataFolder + "/catalogue.toml");
    Catalogue catalogue;
    catalogue.readRooms(root["rooms"], dataFolder);
    catalogue.readProducts(root["products"]);
    catalogue.readPacks(root["packs"]);
    catalogue.m_achievements =
        AchievementList::load(dataFolder + "/achievements.toml", static_cast<int>(catalogue.m_rooms.size()));
    return catalogue;
}

const LobbyRoom* Catalogue::room(int index) const
{
    return findIn(m_rooms, [&](const LobbyRoom& room) { return room.index == index; });
}

const LobbyRoom* Catalogue::room(std::string_view id) const
{
    // Comparing as text means no parsing that could fail: "01" or "1x" simply finds no room.
    return findIn(m_rooms, [&](const LobbyRoom& room) { return std::to_string(room.index) == id; });
}

std::vector<const Product*> Catalogue::products(std::string_view type) const
{
    std::vector<const Product*> found;
    for (const Product& product : m_products) {
        if (product.type == type)
            found.push_back(&product);
    }
    return found;
}

const Product* Catalogue::product(std::string_view key) const
{
    return findIn(m_products, [&](const Product& product) { return product.key == key; });
}

const Product* Catalogue::product(std::string_view type, int orderId) const
{
    return findIn(m_products, [&](const Product& row) { return row.orderId == orderId && row.type == type; });
}

const StoreOffer* Catalogue::offer(std::string_view id) const
{
    return findIn(m_offers, [&](const StoreOffer& offer) { return offer.id == id; });
}

void Catalogue::readRooms(const DataNode& list, const std::string& dataFolder)
{
    for (const DataNode& node : list.items()) {
        // The first room is open and free, so that nobody is ever locked out.
        const bool first = m_rooms.empty();
        // The limits for the first room leave level 1 and 0 tickets as the only values it can
        // have.
        LobbyRoom room{.index = static_cast<int>(m_rooms.size()),
                       .name = node["name"].text(),
                       .level = node["level"].integer(1, first ? 1 : 1000),
                       .tickets = node["tickets"].integer(0, first ? 0 : 1000),
                       .payout = node["payout"].number(0, 10),
                       .goldPrice = node["gold"].integer(first ? 0 : 1),
                       .words = WordList::load(fmt::format("{}/words/{}.toml", dataFolder, node["words"].text()))};
        // The store only confirms that the player wants the room; the service room then takes its gold.
        if (!first)
            addOffer({room.storeId(), room.name, 0, 0, 0, {}}, node);
        // Moved only now, since the offer above still reads the room's name and index.
        m_rooms.push_back(std::move(room));
    }
}

void Catalogue::readProducts(const DataNode& lists)
{
    for (const ProductList& list : PRODUCT_LISTS) {
        int orderId = list.firstOrderId;
        for (const DataNode& node : lists[list.key].items(list.leastRows, list.mostRows)) {
            // Must run before the product is added, or the key would be found as its own
            // duplicate.
            checkKey(node["key"]);
            m_products.push_back(readProduct(node, list.type, orderId++));
            if (m_products.back().storePrice > 0)
                offerProduct(m_products.back(), node);
        }
    }
}

void Catalogue::checkKey(const DataNode& key) const
{
    // Store ids are in lower case, so "Pen" and "pen" would both become "itempen".
    const auto lower = lowerCase(key.text());
    if (isReserved(lower))
        key.fail("is the name of a pack or a room");
    if (std::ranges::any_of(m_products, [&](const Product& other) { return lowerCase(other.key) == lower; }))
        key.fail("is used twice, in lower case");
}

void Catalogue::readPacks(const DataNode& packs)
{
    // The amount makes the id, so two gold packs of the same amount are refused as duplicates.
    for (const DataNode& node : packs["gold"].items()) {
        const int gold = node["amount"].integer(1);
        addOffer({fmt::format("coins{}", gold), fmt::format("{} Gold", gold), node["store"].number(), gold}, node);
    }
    // Ticket packs are numbered by their place, from 1, so equal amounts may stand side by side,
    // but reordering the file changes which pack an id means.
    int number = 0;
    for (const DataNode& node : packs["tickets"].items()) {
        const int tickets = node["amount"].integer(1);
        addOffer({fmt::format("itemtickets_combo{}", ++number), fmt::format("{} Tickets", tickets),
                  node["store"].number(), 0, tickets},
                 node);
    }
}

void Catalogue::offerProduct(const Product& product, const DataNode& source)
{
    StoreOffer offer{"item" + lowerCase(product.key), product.name, product.storePrice};
    // The set delivers the keys of all sizes instead of its own. It finds them among the products
    // read so far, so PRODUCT_LISTS must keep the sizes ahead of it.
    if (product.type == ProductType::ALL_STROKE) {
        for (const Product* size : products(ProductType::STROKE_ITEM))
            offer.itemKeys.push_back(size->key);
    } else {
        offer.itemKeys.push_back(product.key);
    }
    addOffer(std::move(offer), source);
}

void Catalogue::addOffer(StoreOffer added, const DataNode& source)
{
    if (offer(added.id))
        source.fail(fmt::format("has the same store id as another entry: {}", added.id));
    m_offers.push_back(std::move(added));
}

} // namespace server

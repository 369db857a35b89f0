/*
 * Answers what a player may see, choose and buy for gold, from the catalogue, the rules' prices
 * and the player's wallet. One ownership test, isOwned, serves the listings, the purchases and the
 * choice of avatar or clock. A purchase first collects the keys that the player lacks and then
 * asks the wallet to take the gold; an empty result from the wallet becomes a NoMoney answer.
 * Hints are paid from the same wallet, but what was bought is remembered in a set that the caller
 * owns.
 */
#include "server/rooms/GoodsDesk.h"

#include "protocol/messages/Goods.h"
#include "server/rooms/RoomContext.h"
#include "server/rules/Catalogue.h"
#include "server/rules/WordList.h"
#include "server/storage/Database.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <array>

namespace server {
namespace {

// Both products() and buy() check against this list, so a type added here is shown at either till
// and also opens to purchase for gold.
constexpr std::array LISTED_TYPES{ProductType::BRUSH,  ProductType::STROKE_ITEM, ProductType::ALL_STROKE,
                                  ProductType::CANVAS, ProductType::STENCIL,     ProductType::COLOR};
// buy() does not consult this list, so the key of an avatar or a clock is answered with NoMoney
// there, however much gold the player has.
constexpr std::array SHOP_ONLY_TYPES{ProductType::AVATAR, ProductType::CLOCK};

template <std::size_t Size>
bool isAmong(const std::array<std::string_view, Size>& types, std::string_view type)
{
    return std::ranges::find(types, type) != types.end();
}

bool isOwned(const Product& product, const std::set<std::string>& goods)
{
    return product.isFree() || goods.contains(product.key);
}

} // namespace

protocol::Message GoodsDesk::products(const std::string& player, std::string_view type, Till till) const
{
    protocol::goods::Products list;
    const bool shop = till == Till::Shop;
    if (!isAmong(LISTED_TYPES, type) && !(shop && isAmong(SHOP_ONLY_TYPES, type)))
        return protocol::toMessage(list);
    const auto goods = m_context.wallet.goods(player);
    const auto& catalogue = m_context.catalogue();
    const auto state = m_context.wallet.state(player);
    // Avatars and clocks have a current choice, held as an order id, and the row with the same
    // order id is marked as chosen. For the other types -1 stands for no choice.
    const int chosen = type == ProductType::AVATAR ? avatarOf(player) : type == ProductType::CLOCK ? state.clock : -1;
    for (const Product* product : catalogue.products(type)) {
        bool owned = isOwned(*product, goods);
        int price = product->goldPrice;
        if (type == ProductType::ALL_STROKE) {
            const auto sizes = catalogue.products(ProductType::STROKE_ITEM);
            // This row has no ownership of its own: it counts as owned once every single size is.
            // With two sizes of which one is owned, it is still offered, at the price of the full
            // set.
            owned = std::ranges::all_of(sizes, [&](const Product* size) { return isOwned(*size, goods); });
            price = m_context.rules().prices.allSizes;
        }
        const auto priceText = shop ? fmt::format("{}", product->storePrice) : std::to_string(price);
        list.products.push_back({product->key, std::string(type), product->name, owned, product->orderId == chosen,
                                 priceText, product->orderId, fmt::format("{}", fmt::join(product->colors, ";"))});
    }
    return protocol::toMessage(list);
}

int GoodsDesk::avatarOf(const std::string& player) const
{
    auto row = m_context.services.database.query("SELECT avatar FROM players WHERE id = ?", player);
    // A player without a row gets the same 0 as one who has chosen nothing.
    return row.executeStep() ? row.getColumn(0).getInt() : 0;
}

bool GoodsDesk::choose(const std::string& player, std::string_view type, const std::string& key) const
{
    const Product* product = m_context.catalogue().product(key);
    // The null test must come first, as the other two read the product. The type test keeps an
    // owned brush, say, from being stored as an avatar.
    if (!product || product->type != type || !isOwned(*product, m_context.wallet.goods(player)))
        return false;
    // Every type but the avatar ends in the clock branch, so callers must pass one of these two
    // types.
    if (type == ProductType::AVATAR)
        m_context.services.database.run("UPDATE players SET avatar = ? WHERE id = ?", product->orderId, player);
    else
        m_context.wallet.setClock(player, product->orderId);
    return true;
}

protocol::Message GoodsDesk::colors(const std::string& player) const
{
    const auto goods = m_context.wallet.goods(player);
    std::vector<std::string> sets;
    for (const Product* set : m_context.catalogue().products(ProductType::COLOR)) {
        // Semicolons part the colours of a set and bars part the sets: a set of red and blue and a
        // set of green give "red;blue|green".
        if (isOwned(*set, goods))
            sets.push_back(fmt::format("{}", fmt::join(set->colors, ";")));
    }
    return protocol::toMessage(protocol::goods::Colors{fmt::format("{}", fmt::join(sets, "|"))});
}

protocol::Message GoodsDesk::buy(const std::string& player, const std::string& key) const
{
    const auto& catalogue = m_context.catalogue();
    std::vector<std::string> wanted;
    // The answer names all of these keys, while only those in wanted are handed to the wallet.
    std::vector<std::string> keys;
    int price = 0;
    const auto goods = m_context.wallet.goods(player);
    if (key == ALL_STROKES) {
        // The price covers the bundle and does not shrink with what is owned: with two of five
        // sizes owned, keys holds five entries, wanted three, and allSizes is due in full.
        price = m_context.rules().prices.allSizes;
        for (const Product* size : catalogue.products(ProductType::STROKE_ITEM)) {
            keys.push_back(size->key);
            if (!isOwned(*size, goods))
                wanted.push_back(size->key);
        }
    } else {
        const Product* product = catalogue.product(key);
        // A gold price of 0 on a product that is not free means that gold does not buy it. Without
        // this test it would go to the wallet at a price of 0.
        if (!product || !isAmong(LISTED_TYPES, product->type) || (product->goldPrice == 0 && !product->isFree()))
            return protocol::toMessage(protocol::goods::NoMoney{key, ""});
        price = product->goldPrice;
        keys.push_back(product->key);
        if (!isOwned(*product, goods))
            wanted.push_back(product->key);
    }

    const auto joined = fmt::format("{}", fmt::join(keys, ","));
    if (wanted.empty())
        return protocol::toMessage(protocol::goods::TransactionCompleted{joined, m_context.wallet.state(player).gold});
    if (const auto gold = m_context.wallet.buy(player, price, wanted))
        return protocol::toMessage(protocol::goods::TransactionCompleted{joined, *gold});
    return protocol::toMessage(protocol::goods::NoMoney{key, ""});
}

bool GoodsDesk::owns(const std::set<std::string>& goods, std::string_view type, int orderId) const
{
    const Product* product = m_context.catalogue().product(type, orderId);
    return product && isOwned(*product, goods);
}

std::optional<GoodsDesk::HintSale> GoodsDesk::sellHint(const std::string& player, const std::string& kind,
                                                       const std::optional<std::string>& vowel, const Word& word,
                                                       std::set<std::string>& bought) const
{
    using namespace protocol::goods;
    // Each kind maps to a field of the prices, not to an amount, so the table is built once while
    // the amount is read from the room's rules at each sale.
    static const std::map<std::string, int Rules::Prices::*, std::less<>> PRICES{
        {"HintPhrase", &Rules::Prices::phrase},
        {"HintNumberOfLetters", &Rules::Prices::wordLength},
        {"HintLetter", &Rules::Prices::firstLetter},
        {"HintVowel", &Rules::Prices::vowel},
    };
    const auto price = PRICES.find(kind);
    const bool isVowel = kind == "HintVowel";
    // The length test matters because find() looks for a substring: an empty string would be found
    // at position 0, and "ei" would pass as a vowel too.
    if (price == PRICES.end() ||
        (isVowel && (!vowel || vowel->size() != 1 || std::string_view("aeiou").find(*vowel) == std::string_view::npos)))
        return std::nullopt;
    // Each vowel is a purchase of its own: "HintVowela" and "HintVowele" can both be bought, the
    // other kinds once each.
    const auto purchase = isVowel ? kind + *vowel : kind;
    if (bought.contains(purchase))
        return std::nullopt;
    const auto gold = m_context.wallet.spend(player, m_context.rules().prices.*price->second);
    if (!gold)
        return HintSale{protocol::toMessage(NoMoney{kind, isVowel ? vowel : std::nullopt})};
    // Recorded only after the gold was taken, so that a guesser who could not pay may order the
    // same hint again.
    bought.insert(purchase);

    const auto paid = [](const auto& layout) { return HintSale{protocol::toMessage(layout), true}; };
    // "-1" is the guesser's own id, which lets the top bar follow the balance.
    const std::string yours = "-1";
    const auto& text = word.text;
    if (kind == "HintPhrase")
        return paid(HintPhrase{word.hint, *gold, yours});
    if (kind == "HintNumberOfLetters")
        return paid(HintNumberOfLetters{static_cast<int>(text.size()), *gold, yours});
    if (kind == "HintLetter")
        return paid(HintLetter{text.substr(0, 1), *gold, yours});
    std::vector<std::string> indices;
    // Positions count from 0: for the word "banana" and the vowel "a" the answer carries "1|3|5".
    for (std::size_t index = 0; index < text.size(); ++index) {
        if (text[index] == vowel->front())
            indices.push_back(std::to_string(index));
    }
    // A vowel that the word lacks is paid for as well, since its absence is the hint.
    if (indices.empty())
        return paid(HintVowelNotFound{*vowel, *gold, yours});
    return paid(HintVowel{*vowel, fmt::format("{}", fmt::join(indices, "|")), *gold, yours});
}

} // namespace server

#pragma once

#include <string>

namespace game {

/// One product row of a list selector: what the server says of it, and whether the player owns and uses it.
class ListSelectorCellData {
public:
    ListSelectorCellData(int id, std::string key, std::string type, std::string name, std::string price, int orderId,
                         bool available = false)
        : m_id(id),
          m_key(std::move(key)),
          m_type(std::move(type)),
          m_name(std::move(name)),
          m_price(std::move(price)),
          m_orderId(orderId),
          m_available(available)
    {
    }

    /// The row's index in its list, which is also the tool's item and the icon's frame less one.
    int id() const { return m_id; }
    const std::string& key() const { return m_key; }
    const std::string& type() const { return m_type; }
    const std::string& name() const { return m_name; }
    const std::string& price() const { return m_price; }
    int orderId() const { return m_orderId; }
    bool available() const { return m_available; }
    void setAvailable(bool available) { m_available = available; }
    bool selected() const { return m_selected; }
    void setSelected(bool selected) { m_selected = selected; }
    const std::string& data() const { return m_data; }
    void setData(std::string data) { m_data = std::move(data); }

private:
    int m_id;
    std::string m_key;
    std::string m_type;
    std::string m_name;
    std::string m_price;
    int m_orderId;
    bool m_available;
    bool m_selected = false;
    std::string m_data;
};

} // namespace game

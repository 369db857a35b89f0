#pragma once

#include "vantorix/multiplayer/Room.h"

#include <stdexcept>

namespace vantorix::testing {

/// A message over plain values, read by position.
class ValuesMessage : public MultiplayerMessage {
public:
    explicit ValuesMessage(std::string_view type, MessageValues values = {})
        : MultiplayerMessage(type), m_values(std::move(values))
    {
    }

    const MessageValues& values() const { return m_values; }
    int length() const override { return static_cast<int>(m_values.size()); }
    bool getBoolean(int index) const override { return get<bool>(index); }
    runtime::Bytes getByteArray(int index) const override { return get<runtime::Bytes>(index); }
    int getInt(int index) const override { return get<std::int32_t>(index); }
    double getNumber(int index) const override { return get<double>(index); }
    std::string getString(int index) const override { return get<std::string>(index); }
    std::uint32_t getUInt(int index) const override { return get<std::uint32_t>(index); }

protected:
    void addValue(MessageValue value) override { m_values.push_back(std::move(value)); }

private:
    template <class T>
    T get(int index) const
    {
        if (index < 0 || index >= length())
            throw std::out_of_range("no value at " + std::to_string(index));
        return std::get<T>(m_values[static_cast<std::size_t>(index)]);
    }

    MessageValues m_values;
};

/// A connected room that keeps what is sent and hands scripted messages to the handlers.
class FakeRoom : public Room {
public:
    explicit FakeRoom(std::string id = "room1", std::string type = "ServiceRoom9")
        : Room(std::move(id), std::move(type))
    {
    }

    bool connected() const override { return m_connected; }
    void sendValues(std::string_view type, MessageValues values) override
    {
        if (m_connected)
            sent.emplace_back(type, std::move(values));
    }
    void sendMessage(const MultiplayerMessage& message) override
    {
        sendValues(message.type(), dynamic_cast<const ValuesMessage&>(message).values());
    }
    void disconnect() override
    {
        m_connected = false;
        dropHandlers();
    }

    /// As if the server had sent it.
    void receive(std::string_view type, MessageValues values = {}) { deliver(ValuesMessage(type, std::move(values))); }
    /// As if the connection had dropped.
    void drop()
    {
        m_connected = false;
        deliverDisconnect();
    }

    std::vector<ValuesMessage> sent;

protected:
    std::shared_ptr<MultiplayerMessage> createEmptyMessage(std::string_view type) override
    {
        return m_connected ? std::make_shared<ValuesMessage>(type) : nullptr;
    }

private:
    bool m_connected = true;
};

} // namespace vantorix::testing

#pragma once

#include "vantorix/multiplayer/Room.h"

#include <cmath>
#include <stdexcept>

namespace support {

/// A message that keeps its values as they were added; numbers of one kind read as another, as on the wire.
class ValuesMessage : public vantorix::MultiplayerMessage {
public:
    explicit ValuesMessage(std::string_view type, vantorix::MessageValues values = {})
        : MultiplayerMessage(type), m_values(std::move(values))
    {
    }

    int length() const override { return static_cast<int>(m_values.size()); }
    bool getBoolean(int index) const override { return std::get<bool>(at(index)); }
    runtime::Bytes getByteArray(int index) const override { return std::get<runtime::Bytes>(at(index)); }
    int getInt(int index) const override { return static_cast<int>(std::trunc(getNumber(index))); }
    double getNumber(int index) const override
    {
        return std::visit(
            [](const auto& value) -> double {
                if constexpr (std::is_arithmetic_v<std::decay_t<decltype(value)>>)
                    return static_cast<double>(value);
                else
                    throw std::invalid_argument("not a number");
            },
            at(index));
    }
    std::string getString(int index) const override { return std::get<std::string>(at(index)); }
    std::uint32_t getUInt(int index) const override { return static_cast<std::uint32_t>(getNumber(index)); }

    const vantorix::MessageValues& values() const { return m_values; }

protected:
    void addValue(vantorix::MessageValue value) override { m_values.push_back(std::move(value)); }

private:
    const vantorix::MessageValue& at(int index) const { return m_values.at(static_cast<std::size_t>(index)); }

    vantorix::MessageValues m_values;
};

/// A connected room that keeps what is sent on it, and delivers what a test hands it.
class LoopbackRoom : public vantorix::Room {
public:
    explicit LoopbackRoom(std::string id = "loopback", std::string type = "match")
        : Room(std::move(id), std::move(type))
    {
    }

    bool connected() const override { return m_connected; }
    void sendValues(std::string_view type, vantorix::MessageValues values) override
    {
        if (m_connected)
            sent.emplace_back(type, std::move(values));
    }
    void sendMessage(const vantorix::MultiplayerMessage& message) override
    {
        if (m_connected)
            sent.push_back(dynamic_cast<const ValuesMessage&>(message));
    }
    /// Leaves the room: nothing is sent or delivered afterwards.
    void disconnect() override
    {
        m_connected = false;
        dropHandlers();
    }

    void receive(const vantorix::MultiplayerMessage& message) { deliver(message); }
    /// As when the server closes the connection.
    void disconnectFromFarSide() { deliverDisconnect(); }
    template <class... Values>
    void receive(std::string_view type, const Values&... values)
    {
        deliver(ValuesMessage(type, {vantorix::toMessageValue(values)...}));
    }
    /// As if the server had dropped the connection.
    void drop()
    {
        m_connected = false;
        deliverDisconnect();
    }

    std::vector<ValuesMessage> sent;

protected:
    std::shared_ptr<vantorix::MultiplayerMessage> createEmptyMessage(std::string_view type) override
    {
        return m_connected ? std::make_shared<ValuesMessage>(type) : nullptr;
    }

private:
    bool m_connected = true;
};

} // namespace support

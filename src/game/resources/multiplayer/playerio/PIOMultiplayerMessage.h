#pragma once

#include "protocol/Message.h"
#include "vantorix/multiplayer/MultiplayerMessage.h"

namespace game {

/// A message of the game server read through the framework's typed reads by position.
class PIOMultiplayerMessage : public vantorix::MultiplayerMessage {
public:
    explicit PIOMultiplayerMessage(protocol::Message message);

    int length() const override;
    bool getBoolean(int index) const override;
    runtime::Bytes getByteArray(int index) const override;
    int getInt(int index) const override;
    double getNumber(int index) const override;
    std::string getString(int index) const override;
    std::uint32_t getUInt(int index) const override;

    const protocol::Message& playerioMessage() const { return m_message; }
    /// "(type: v1|v2)"
    std::string toString() const;

protected:
    void addValue(vantorix::MessageValue value) override;

private:
    protocol::Message m_message;
};

/// The wire's form of a value of the framework.
protocol::Value toWireValue(vantorix::MessageValue value);

} // namespace game

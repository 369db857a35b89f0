/*
 * Adapts a wire message to the game's message interface: values are read by position, and added
 * ones are first converted to the protocol's own type. Signed indexes pass through position(), so
 * a negative one counts as past the end.
 */
#include "game/resources/multiplayer/playerio/PIOMultiplayerMessage.h"

#include "runtime/core/Strings.h"

#include <fmt/format.h>

#include <limits>

namespace game {

namespace {

std::size_t position(int index)
{
    // A negative position lies past the end, like any other missing value.
    return index < 0 ? std::numeric_limits<std::size_t>::max() : static_cast<std::size_t>(index);
}

} // namespace

// Moves whichever alternative is held into a protocol::Value. Each alternative must convert
// implicitly, so a new one without a conversion fails to compile.
protocol::Value toWireValue(vantorix::MessageValue value)
{
    return std::visit([](auto&& kind) -> protocol::Value { return std::forward<decltype(kind)>(kind); },
                      std::move(value));
}

// The base is initialised first, so the type is read before the message is moved away.
PIOMultiplayerMessage::PIOMultiplayerMessage(protocol::Message message)
    : MultiplayerMessage(message.type()), m_message(std::move(message))
{
}

int PIOMultiplayerMessage::length() const
{
    return static_cast<int>(m_message.size());
}

// Unlike getString(), makes no range check here and leaves a position past the end to the wire
// message.
bool PIOMultiplayerMessage::getBoolean(int index) const
{
    return m_message.getBoolean(position(index));
}

runtime::Bytes PIOMultiplayerMessage::getByteArray(int index) const
{
    return m_message.getByteArray(position(index));
}

int PIOMultiplayerMessage::getInt(int index) const
{
    return m_message.getInt(position(index));
}

double PIOMultiplayerMessage::getNumber(int index) const
{
    return m_message.getNumber(position(index));
}

// With three values, index 2 reads the last, while 3 and -1 both throw.
std::string PIOMultiplayerMessage::getString(int index) const
{
    // Past the end there is no text to give: the room drops the handler's reading, not the game.
    if (position(index) >= m_message.size())
        throw vantorix::MessageReadError(fmt::format("{} has no value {}", type(), index));
    return m_message.getString(position(index));
}

std::uint32_t PIOMultiplayerMessage::getUInt(int index) const
{
    return m_message.getUInt(position(index));
}

void PIOMultiplayerMessage::addValue(vantorix::MessageValue value)
{
    m_message.add(toWireValue(std::move(value)));
}

// A message of type "move" whose values read 3 and 4 gives "(move: 3|4)".
std::string PIOMultiplayerMessage::toString() const
{
    std::vector<std::string> texts;
    for (const auto& value : m_message.values())
        texts.push_back(protocol::toText(value));
    return "(" + m_message.type() + ": " + runtime::join(texts, "|") + ")";
}

} // namespace game

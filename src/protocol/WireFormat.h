#pragma once

// Private to the protocol.

#include "protocol/Frames.h"

/// The schema of wire.proto, written and read without its generated classes: a relayed line is read once and written
/// once, and the generated classes cost more than the rest of the server's work on it. What is read here is only the
/// common case; anything else goes to the generated parser, which has the last word.
namespace protocol::wire_format {

/// Every field in the order of its number, as the schema's own serializer writes it; pairs in the order of the map.
std::string write(const Frame& frame);
/// Appends the rooms of a listing as they lie inside a frame.
void writeRooms(std::string& out, const std::vector<RoomInfo>& rooms);
/// Appends the channel and the message: what a room message holds.
void writeMessage(std::string& out, std::uint32_t channel, const Message& message);
/// Appends the fields that come before any room: kind, request, channel, message and the rest up to the rooms.
void writeHead(std::string& out, const Frame& frame);

/// A frame that holds a kind, a request, a channel and a message and nothing else, each field read as the schema's
/// parser reads it. Nothing when the bytes hold anything else, or anything that the parser might judge otherwise:
/// other fields, unknown ones, numbers longer than 32 bits, texts that are not UTF-8, lengths that run past the end.
std::optional<Frame> readPlain(std::string_view bytes);
/// The same into a frame as its default constructor makes it, which is left unspecified when this returns false: a
/// frame is large, and each message of a drawing is read this way.
bool readPlain(std::string_view bytes, Frame& into);

} // namespace protocol::wire_format

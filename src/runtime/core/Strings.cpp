/*
 * Works on UTF-8 text by way of Qt's byte arrays and strings, and hands back standard ones that
 * own their data. Counting goes through toCharacters(), so it counts code points, not bytes.
 */
#include "runtime/core/Strings.h"

#include <QString>

#include <fmt/format.h>

namespace runtime {
namespace {

QByteArray bytesOf(std::string_view text)
{
    return {text.data(), static_cast<qsizetype>(text.size())};
}

} // namespace

std::u32string toCharacters(std::string_view text)
{
    // QString holds UTF-16; the last step joins surrogate pairs, so an emoji of four bytes becomes
    // one character.
    return QString::fromUtf8(bytesOf(text)).toStdU32String();
}

std::string toUtf8(std::u32string_view characters)
{
    return QString::fromUcs4(characters.data(), static_cast<qsizetype>(characters.size())).toStdString();
}

int characterCount(std::string_view text)
{
    return static_cast<int>(toCharacters(text).size());
}

std::string trimmed(std::string_view text)
{
    return bytesOf(text).trimmed().toStdString();
}

std::vector<std::string> split(std::string_view text, std::string_view separator)
{
    std::vector<std::string> pieces;
    // An empty separator is found at 0 every time and would never end the loop, so the text stays
    // whole. Splitting "a,,b" at "," gives "a", "" and "b".
    for (auto end = text.find(separator); !separator.empty() && end != text.npos; end = text.find(separator)) {
        pieces.emplace_back(text.substr(0, end));
        text.remove_prefix(end + separator.size());
    }
    pieces.emplace_back(text);
    return pieces;
}

std::string join(const std::vector<std::string>& pieces, std::string_view separator)
{
    return fmt::format("{}", fmt::join(pieces, separator));
}

std::string toLower(std::string_view text)
{
    return bytesOf(text).toLower().toStdString();
}

std::string toUpper(std::string_view text)
{
    return bytesOf(text).toUpper().toStdString();
}

std::string percentEncoded(std::string_view text)
{
    // Encodes the slash too: "a/b c" gives "a%2Fb%20c".
    return bytesOf(text).toPercentEncoding().toStdString();
}

std::string percentDecoded(std::string_view text)
{
    return QByteArray::fromPercentEncoding(bytesOf(text)).toStdString();
}

} // namespace runtime

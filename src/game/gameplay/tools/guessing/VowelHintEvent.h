/*
 * Carries a chosen vowel both as the letter, which goes into the request to the server, and as the
 * index by which the bar finds its button.
 */
#pragma once

#include "runtime/core/Event.h"

#include <fmt/format.h>

#include <string>

namespace game {

/// A vowel that the guesser chose to buy, with its place among "a", "e", "i", "o", "u".
class VowelHintEvent : public runtime::Event {
public:
    static constexpr std::string_view VOWEL_SELECTED = "vowelSelected";
    // These follow the order of `GuessingToolsView::VOWELS`, whose index is sent as the id, so the
    // two must change together.
    static constexpr int VOWEL_A = 0;
    static constexpr int VOWEL_E = 1;
    static constexpr int VOWEL_I = 2;
    static constexpr int VOWEL_O = 3;
    static constexpr int VOWEL_U = 4;

    // Letter and id are not checked against each other; the caller passes a matching pair, such as
    // "i" with 2.
    VowelHintEvent(std::string_view type, std::string vowel, int vowelId)
        : Event(type), m_vowel(std::move(vowel)), m_vowelId(vowelId)
    {
    }

    const std::string& vowel() const { return m_vowel; }
    int vowelId() const { return m_vowelId; }
    VowelHintEvent clone() const { return VowelHintEvent(type(), m_vowel, m_vowelId); }
    std::string toString() const
    {
        return fmt::format(R"([VowelHintEvent type="{}" vowel="{}" vowelId={}])", type(), m_vowel, m_vowelId);
    }

private:
    std::string m_vowel;
    int m_vowelId;
};

} // namespace game

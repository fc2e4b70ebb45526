#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace tavlo {

// The host's house rules and card decks: one bit of the option mask per row of the check list.
// A mask is kept as it arrived, bits beyond the known rows included; only the known rows are
// drawn and clicked.
inline constexpr int kLarkspurRowCount = 26;
// Rows from here on choose card decks; a game needs at least one.
inline constexpr int kFirstCardDeckRow = 17;

// Check-list marks drawn before a row's text.
inline constexpr int kRowSetBitmap = 344;
inline constexpr int kRowClearBitmap = 345;

constexpr bool isLarkspurRow(int row) { return row >= 0 && row < kLarkspurRowCount; }
constexpr bool rowIsSet(std::uint32_t mask, int row) { return isLarkspurRow(row) && (mask >> row & 1u); }
constexpr std::uint32_t withRow(std::uint32_t mask, int row, bool set)
{
    if (!isLarkspurRow(row))
        return mask;
    return set ? mask | 1u << row : mask & ~(1u << row);
}
constexpr bool hasCardDeck(std::uint32_t mask)
{
    for (int row = kFirstCardDeckRow; row < kLarkspurRowCount; ++row)
        if (rowIsSet(mask, row))
            return true;
    return false;
}

// The row's text; "" for a row the list does not have.
std::string_view larkspurRowText(int row);

// The turn timeouts the host chooses from, in seconds, in the order of the drop-down list.
inline constexpr std::array<int, 6> kLarkspurTimeouts = {15, 30, 45, 60, 90, 120};
inline constexpr int kDefaultTimeoutIndex = 5;

constexpr bool isLarkspurTimeout(int seconds)
{
    for (const int each : kLarkspurTimeouts)
        if (each == seconds)
            return true;
    return false;
}

}  // namespace tavlo

#pragma once

#include "chatui/UserEntry.h"

#include <cstddef>

namespace tavlo {

// Every player needs one of ten playing tokens before the game can start. A player's token is
// the icon of its entry in the channel's user list.
inline constexpr int kTokenCount = 10;
// The token number of a player without a token.
inline constexpr int kNoToken = 10;
// Token t shows icon kFirstTokenIcon + t in the user list.
inline constexpr int kFirstTokenIcon = 346;
// Token t's button is drawn with kFirstTokenButtonBitmap + t while enabled.
inline constexpr int kFirstTokenButtonBitmap = 356;
inline constexpr int kDisabledTokenButtonBitmap = 366;

// A site: a connected user and the further players entered at that user's computer.
inline constexpr int kMaxSitePlayers = 5;
inline constexpr std::size_t kMaxPlayerNameLength = kMaxSubEntryNameLength;
// A computer player's AI file path.
inline constexpr std::size_t kMaxAiPathLength = 254;

constexpr bool isToken(int token) { return token >= 0 && token < kTokenCount; }
// A token number or kNoToken.
constexpr bool isTokenOrNone(int token) { return token >= 0 && token <= kNoToken; }

// The token an icon shows: kNoToken for the default icon and for any icon that is not a token's
// (kFirstTokenIcon + kNoToken among them).
constexpr int tokenOfIcon(int bitmapId)
{
    const int token = bitmapId - kFirstTokenIcon;
    return isToken(token) ? token : kNoToken;
}
// A player without a token keeps the list's default icon: kFirstTokenIcon + kNoToken is the
// picture of the first token's button.
constexpr int iconOfToken(int token) { return isToken(token) ? kFirstTokenIcon + token : kDefaultUserBitmap; }

}  // namespace tavlo

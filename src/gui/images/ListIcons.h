#pragma once

#include <QPixmap>

namespace tavlo {

inline constexpr int kListIconSize = 16;
inline constexpr int kTokenButtonSize = 24;

// The pictures drawn in list rows (users, lobby players, channels, rule check marks) and the
// board game's token buttons; null for an id that is none of them.
QPixmap listIcon(int id);

}  // namespace tavlo

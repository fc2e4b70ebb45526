#pragma once

#include <QPainter>

namespace tavlo {

enum class Emblem { Chat, Ironvale, Duskfall, Larkspur };

// The sign of a game (or of the chat), drawn in a 24 × 24 unit square at the painter's origin;
// the tool bar, the channel list and the banners all show the same sign for a game.
void drawEmblem(QPainter& painter, Emblem emblem);

}  // namespace tavlo

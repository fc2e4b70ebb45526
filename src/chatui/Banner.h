#pragma once

#include <string_view>

namespace tavlo {

// The banner bitmap that reply 380 selects: its text read as a decimal number, 1 to 4 giving
// bitmaps 340 to 343; 0 for any other number (the reply is then ignored).
int bannerBitmap(std::string_view text);

}  // namespace tavlo

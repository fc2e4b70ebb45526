#pragma once

#include <string>

namespace tavlo {

// The texts of "Register now?", the start-up offer to run the account program, as every front
// end shows them: the caption and message come from the string table, the two buttons are fixed.
namespace RegisterNowText {
inline constexpr const char* RunApplet = "Run Internet Registration applet";
inline constexpr const char* ContinueLoading = "Continue loading Quorvane Chat";
std::string caption();
std::string message();
}  // namespace RegisterNowText

}  // namespace tavlo

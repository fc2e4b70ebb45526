/*
 * Formats one lobby option item; for example, optionItem("SIDE", 1) gives "SIDE=1".
 */
#include "LobbyOptions.h"

namespace chatd {

std::string optionItem(const char* code, int value) { return std::string(code) + "=" + std::to_string(value); }

}  // namespace chatd

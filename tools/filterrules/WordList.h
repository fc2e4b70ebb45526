#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace filterrules {

// The rules a plain word list asks for, or the first line that cannot be a rule.
//
// A word list is text, one rule per line (LF or CR LF):
//   word              a mask phrase: every chat word that contains it is blanked out
//   word replacement  a replacement: a chat word equal to `word` (in any case, with nothing
//                     attached) is overwritten by `replacement`, cut to the word's length
// Blank lines and lines starting with `#` are skipped; white space around a line is dropped.
struct WordList {
    std::vector<std::string> rules;  // each as the rules file stores it, before raising
    std::string error;               // "line N: ..." when the list is refused
};

// The client reads a rules file line by line in reads of 69 bytes with the line end, and stops
// taking rules after 4096.
constexpr std::size_t kMaxRuleBytes = 68;
constexpr std::size_t kMaxRules = 4096;

WordList readWordList(std::string_view text);

}  // namespace filterrules

#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace tavlo {

// A user-list name without its leading '@' and '+' marks, however many it carries: the server
// knows its users by the bare name, so every user action sends that.
std::string_view withoutMarks(std::string_view name);

// The names joined with ',' and each without its marks, however many there are.
std::string targetList(const std::vector<std::string>& names);

// Recipients of a private message or an address announcement, as the server takes them:
// at most kMaxRecipients names joined with ',' and each without its '@' or '+' mark.
class NicknameList {
public:
    static constexpr std::size_t kMaxRecipients = 5;
    enum class Result { ok, none, tooMany };

    // Joins `selected` into `out` (left empty unless the result is ok).
    static Result join(const std::vector<std::string>& selected, std::string& out);
    // "Too many people selected.  Maximum is 5."; false when the text is missing.
    static bool tooManyMessage(std::string& out);
};

}  // namespace tavlo

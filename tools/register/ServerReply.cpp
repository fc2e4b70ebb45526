/*
 * Splits one server line into a command and its parameters, and reads a numeric command as a
 * number.
 */
#include "ServerReply.h"

namespace tavlo::account {
namespace {

void skipSpaces(std::string_view& rest)
{
    const std::size_t start = rest.find_first_not_of(' ');
    rest.remove_prefix(start == std::string_view::npos ? rest.size() : start);
}

// Returns the text up to the next space and leaves rest at the following word, with any run of
// spaces skipped.
std::string_view takeWord(std::string_view& rest)
{
    const std::size_t end = rest.find(' ');
    const std::string_view word = rest.substr(0, end);
    rest.remove_prefix(end == std::string_view::npos ? rest.size() : end);
    skipSpaces(rest);
    return word;
}

}  // namespace

const std::string& ServerReply::param(std::size_t index) const
{
    // A static empty string keeps the returned reference valid for a missing parameter.
    static const std::string none;
    return index < params.size() ? params[index] : none;
}

int ServerReply::numeric() const
{
    if (command.size() != 3)
        return -1;
    int value = 0;
    for (char c : command) {
        if (c < '0' || c > '9')
            return -1;
        // "433" builds 4, then 43, then 433; any non-digit gives -1.
        value = value * 10 + (c - '0');
    }
    return value;
}

ServerReply parseServerReply(std::string_view line)
{
    ServerReply reply;
    std::string_view rest = line;
    skipSpaces(rest);
    // The prefix is dropped unread.
    if (!rest.empty() && rest.front() == ':')
        takeWord(rest);
    reply.command = takeWord(rest);
    while (!rest.empty()) {
        // A trailing parameter keeps its inner spaces: ":srv 432 * x :bad nick" gives command
        // "432" and params "*", "x" and "bad nick".
        if (rest.front() == ':') {
            reply.params.emplace_back(rest.substr(1));
            break;
        }
        reply.params.emplace_back(takeWord(rest));
    }
    return reply;
}

}  // namespace tavlo::account

/*
 * Splits one client line into an upper-cased command and its parameters. Two helpers consume a
 * string_view in place, so each step sees only the text that is left.
 */
#include "ClientMessage.h"

#include <cctype>

namespace chatd {
namespace {

void skipSpaces(std::string_view& text)
{
    while (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);
}

std::string_view takeWord(std::string_view& text)
{
    std::size_t end = text.find(' ');
    std::string_view word = text.substr(0, end);
    // When no space remains, find gives npos, and the whole rest becomes the word, leaving text
    // empty.
    text.remove_prefix(end == std::string_view::npos ? text.size() : end);
    return word;
}

}  // namespace

std::optional<ClientMessage> ClientMessage::parse(std::string_view line)
{
    // A line holding a NUL byte is rejected before any parsing.
    if (line.find('\0') != std::string_view::npos)
        return std::nullopt;
    skipSpaces(line);
    if (!line.empty() && line.front() == ':') {
        takeWord(line);
        skipSpaces(line);
    }
    std::string_view command = takeWord(line);
    if (command.empty())
        return std::nullopt;
    ClientMessage message;
    for (char c : command)
        message.command += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    skipSpaces(line);
    while (!line.empty()) {
        // A leading ':' makes the rest of the line one parameter, spaces and all. Once 14
        // parameters are taken, the fifteenth also swallows the rest. For example, "MSG a :b c"
        // gives {"a", "b c"}.
        if (line.front() == ':' || message.params.size() + 1 == kMaxParams) {
            if (line.front() == ':')
                line.remove_prefix(1);
            message.params.emplace_back(line);
            break;
        }
        message.params.emplace_back(takeWord(line));
        skipSpaces(line);
    }
    return message;
}

const std::string& ClientMessage::param(std::size_t index) const
{
    static const std::string empty;
    return index < params.size() ? params[index] : empty;
}

}  // namespace chatd

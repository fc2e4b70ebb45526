#include "WordList.h"

namespace filterrules {
namespace {

bool isBlank(char c) { return c == ' ' || c == '\t'; }

std::string_view trimmed(std::string_view line)
{
    while (!line.empty() && isBlank(line.front()))
        line.remove_prefix(1);
    while (!line.empty() && isBlank(line.back()))
        line.remove_suffix(1);
    return line;
}

// Why `rule` cannot be stored, or "" when it can.
std::string fault(std::string_view rule)
{
    for (char c : rule) {
        const auto byte = static_cast<unsigned char>(c);
        // A raised control byte could read back as a line end; a tab would split a word.
        if (byte < 0x20 || byte == 0x7f)
            return "holds a control character or a tab";
    }
    if (rule.size() > kMaxRuleBytes)
        return "is longer than " + std::to_string(kMaxRuleBytes) + " bytes";
    return {};
}

}  // namespace

WordList readWordList(std::string_view text)
{
    WordList list;
    std::size_t number = 0;
    while (!text.empty()) {
        ++number;
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        line = trimmed(line);
        if (line.empty() || line.front() == '#')
            continue;
        std::string rule(line);
        // The client takes everything after the first space as the replacement.
        if (const std::size_t space = rule.find(' '); space != std::string::npos)
            rule.erase(space + 1, rule.find_first_not_of(' ', space) - space - 1);
        if (std::string why = fault(rule); !why.empty()) {
            list.error = "line " + std::to_string(number) + ": the rule " + why;
            list.rules.clear();
            return list;
        }
        if (list.rules.size() == kMaxRules) {
            list.error = "line " + std::to_string(number) + ": more than " + std::to_string(kMaxRules) + " rules";
            list.rules.clear();
            return list;
        }
        list.rules.push_back(std::move(rule));
    }
    return list;
}

}  // namespace filterrules

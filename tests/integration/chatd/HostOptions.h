#pragma once

#include <algorithm>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace chatd::test {

// Reads what a game host sends in its lobby, the way a joiner would, so that tests can check the
// demo host's strings against the rules of the options rather than against its own code.
using OptionItem = std::pair<std::string, std::string>;
using HostSettings = std::map<std::string, std::string>;

// Codes of a host's full string, in their order.
inline const std::vector<std::string> kHostCodes = {"PNAM", "SIDE", "COLR", "UCNT", "TLVL", "CRED",
                                                    "BASE", "CRAT", "VRDT", "ARTI", "SCEN", "TYPE"};

// "CODE=VALUE" with a four-letter code and a value without spaces.
inline std::optional<OptionItem> optionItem(const std::string& text)
{
    const std::size_t equals = text.find('=');
    if (equals != 4 || text.find(' ') != std::string::npos || text.find('=', equals + 1) != std::string::npos)
        return std::nullopt;
    return OptionItem{text.substr(0, 4), text.substr(5)};
}

// The items of a full string in order; none unless every item is followed by exactly one space.
inline std::optional<std::vector<OptionItem>> fullItems(const std::string& text)
{
    std::vector<OptionItem> items;
    for (std::size_t start = 0; start < text.size();) {
        const std::size_t space = text.find(' ', start);
        if (space == std::string::npos)
            return std::nullopt;
        auto item = optionItem(text.substr(start, space - start));
        if (!item)
            return std::nullopt;
        items.push_back(*item);
        start = space + 1;
    }
    return items;
}

inline std::vector<std::string> codesOf(const std::vector<OptionItem>& items)
{
    std::vector<std::string> codes;
    for (const auto& [code, value] : items)
        codes.push_back(code);
    return codes;
}

// Each numeric setting that is missing, not plain digits, or outside its range, for a host
// without the expansion (standard scenarios only).
inline std::vector<std::string> hostProblems(const HostSettings& settings)
{
    struct Range {
        const char* code;
        int low, high;
    };
    static const std::vector<int> standardScenarios = {1, 2, 3, 4, 5, 6, 7, 8, 9, 70, 71, 72, 73, 74, 77, 96};
    auto number = [&settings](const std::string& code) -> std::optional<int> {
        auto found = settings.find(code);
        if (found == settings.end() || found->second.empty() || found->second.size() > 5 ||
            found->second.find_first_not_of("0123456789") != std::string::npos)
            return std::nullopt;
        return std::stoi(found->second);
    };
    const bool bases = number("BASE") == 1;
    std::vector<std::string> problems;
    for (const Range& range : {Range{"SIDE", 0, 1}, Range{"COLR", 0, 5}, Range{"UCNT", bases ? 0 : 1, bases ? 12 : 50},
                               Range{"TLVL", 1, 7}, Range{"CRED", 0, 9999}, Range{"BASE", 0, 1}, Range{"CRAT", 0, 1},
                               Range{"VRDT", 0, 1}, Range{"ARTI", 0, 2}, Range{"TYPE", 0, 0}}) {
        auto value = number(range.code);
        if (!value || *value < range.low || *value > range.high)
            problems.push_back(std::string(range.code) + "=" + (settings.count(range.code) ? settings.at(range.code) : "?"));
    }
    auto scenario = number("SCEN");
    if (!scenario || std::find(standardScenarios.begin(), standardScenarios.end(), *scenario) == standardScenarios.end())
        problems.push_back("SCEN=" + (settings.count("SCEN") ? settings.at("SCEN") : "?"));
    return problems;
}

// Duskfall's host codes in the order of the full string. AI and ORE are shorter than four letters,
// and the scenario's value is a quoted name that may hold spaces.
inline const std::vector<std::string> kDuskfallHostCodes = {"PNAM", "SIDE", "COLR", "UCNT", "TLVL", "CRED", "AI",
                                                            "BASE", "CRAT", "ORE",  "FLAG", "SHAD", "SCEN"};

// Reads Duskfall items as a joiner does: "CODE=VALUE", a value in single quotes running to its
// closing quote. A full string has one space after every item; a single message is one item
// without it. None for anything else.
inline std::optional<std::vector<OptionItem>> duskfallItems(const std::string& text, bool full)
{
    std::vector<OptionItem> items;
    for (std::size_t start = 0; start < text.size();) {
        const std::size_t equals = text.find('=', start);
        if (equals == std::string::npos || equals == start ||
            text.substr(start, equals - start).find_first_of(" '") != std::string::npos)
            return std::nullopt;
        std::size_t end = std::min(text.find(' ', equals), text.size());
        if (equals + 1 < text.size() && text[equals + 1] == '\'') {
            const std::size_t close = text.find('\'', equals + 2);
            if (close == std::string::npos)
                return std::nullopt;
            end = close + 1;
        }
        if (end == equals + 1)
            return std::nullopt;
        items.emplace_back(text.substr(start, equals - start), text.substr(equals + 1, end - equals - 1));
        if (full && (end == text.size() || text[end] != ' '))
            return std::nullopt;
        start = full ? end + 1 : end;
        if (!full && start != text.size())
            return std::nullopt;
    }
    if (items.empty())
        return std::nullopt;
    return items;
}

// Each Duskfall host setting that is missing or outside its range; the scenario must be a
// quoted name that a lobby can carry (at most 40 characters, no quote, colon or equals sign).
inline std::vector<std::string> duskfallProblems(const HostSettings& settings)
{
    struct Range {
        const char* code;
        int low, high;
    };
    auto number = [&settings](const std::string& code) -> std::optional<int> {
        auto found = settings.find(code);
        if (found == settings.end() || found->second.empty() || found->second.size() > 5 ||
            found->second.find_first_not_of("0123456789") != std::string::npos)
            return std::nullopt;
        return std::stoi(found->second);
    };
    const bool bases = number("BASE") == 1;
    std::vector<std::string> problems;
    for (const Range& range :
         {Range{"SIDE", 0, 4}, Range{"COLR", 8, 15}, Range{"UCNT", bases ? 0 : 1, bases ? 12 : 50}, Range{"TLVL", 1, 10},
          Range{"CRED", 0, 10000}, Range{"AI", 0, 6}, Range{"BASE", 0, 1}, Range{"CRAT", 0, 1}, Range{"ORE", 0, 1},
          Range{"FLAG", 0, 1}, Range{"SHAD", 0, 1}}) {
        auto value = number(range.code);
        if (!value || *value < range.low || *value > range.high)
            problems.push_back(std::string(range.code) + "=" + (settings.count(range.code) ? settings.at(range.code) : "?"));
    }
    auto scenario = settings.find("SCEN");
    const std::string name = scenario == settings.end() || scenario->second.size() < 2 ||
                                     scenario->second.front() != '\'' || scenario->second.back() != '\''
                                 ? std::string()
                                 : scenario->second.substr(1, scenario->second.size() - 2);
    if (name.empty() || name.size() > 40 || name.find_first_of("':=") != std::string::npos)
        problems.push_back("SCEN=" + (scenario == settings.end() ? "?" : scenario->second));
    return problems;
}

}  // namespace chatd::test

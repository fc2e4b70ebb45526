// Option strings as they arrive: every item the reader hands out lies inside the text and is
// well formed, reading by position ends, and items written back read back the same.
#include "lobby/OptionString.h"

#include <array>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

namespace {

void require(bool condition)
{
    if (!condition)
        std::abort();
}

bool inside(std::string_view part, std::string_view text)
{
    return part.data() >= text.data() && part.data() + part.size() <= text.data() + text.size();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    constexpr std::array<std::string_view, 1> quoted = {"SCEN"};

    tavlo::OptionReader quotedReader(text, quoted);
    tavlo::OptionItem item;
    std::size_t count = 0;
    while (quotedReader.next(item)) {
        require(++count <= size);
        require(inside(item.key, text) && inside(item.value, text));
        require(!item.key.empty() && !item.value.empty());
        require(item.key.find_first_of(" =") == std::string_view::npos);
        require(item.value.front() != '\'' || !tavlo::keyMatches(item.key, "SCEN"));
        if (const auto number = tavlo::optionNumber(item.value))
            require(*number >= 0);
    }

    tavlo::OptionReader words(text);
    count = 0;
    while (words.nextWord(item)) {
        require(++count <= size);
        require(inside(item.key, text) && inside(item.value, text));
    }

    // Plain items written again read back as they were, up to where the writer stopped.
    tavlo::OptionReader plain(text);
    tavlo::OptionWriter writer;
    std::vector<std::string> written;
    while (plain.next(item)) {
        require(item.value.find(' ') == std::string_view::npos);
        if (item.key.find('\0') != std::string_view::npos || item.value.find('\0') != std::string_view::npos)
            continue;
        const std::size_t before = writer.text().size();
        writer.addText(item.key, item.value);
        if (writer.text().size() == before)
            break;
        written.push_back(std::string(item.key) + "=" + std::string(item.value));
    }
    require(writer.text().size() <= tavlo::kMaxOptionStringLength);
    tavlo::OptionReader again(writer.text());
    std::size_t index = 0;
    while (again.next(item)) {
        require(index < written.size());
        require(written[index++] == std::string(item.key) + "=" + std::string(item.value));
    }
    require(index == written.size());
    return 0;
}

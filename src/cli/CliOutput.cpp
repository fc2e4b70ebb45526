#include "cli/CliOutput.h"

#include <cstdio>

namespace tavlo {

void CliOutput::line(std::string_view text)
{
    std::string shown = escape(text);
    shown.push_back('\n');
    std::fwrite(shown.data(), 1, shown.size(), stdout);
    std::fflush(stdout);
    if (observer_) {
        shown.pop_back();
        observer_(shown);
    }
}

std::string CliOutput::escape(std::string_view text)
{
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r'))
        text.remove_suffix(1);
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\r' || c == '\n') {
            out += "\\n";
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
                ++i;
        } else {
            out.push_back(c);
        }
    }
    return out;
}

}  // namespace tavlo

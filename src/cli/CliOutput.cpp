/*
 * Writes each text to standard output as one escaped line and flushes it, then hands the same
 * line, without its newline, to the observer if one is set.
 */
#include "cli/CliOutput.h"

#include <algorithm>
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
    // For the input a, CR LF, b, CR, c, LF, the trailing LF is dropped and both the pair and the
    // lone CR become the two characters backslash and n, giving a\nb\nc.
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r'))
        text.remove_suffix(1);
    std::string out;
    out.reserve(text.size());
    while (!text.empty()) {
        const auto stop = std::find_if(text.begin(), text.end(), [](char c) { return c == '\r' || c == '\n'; });
        const auto end = static_cast<std::size_t>(stop - text.begin());
        out.append(text.substr(0, end));
        if (end == text.size())
            break;
        out += "\\n";
        const bool pair = text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n';
        text.remove_prefix(end + (pair ? 2 : 1));
    }
    return out;
}

}  // namespace tavlo

// The word filter on an arbitrary rules file: loading and filtering must never crash or hang,
// and filtering must keep the length of the text.
#include "chatui/WordFilter.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    tavlo::WordFilter filter;
    filter.loadRules(std::string_view(reinterpret_cast<const char*>(data), size));
    // The rules' own bytes, lowered as the loader lowers them, make a text that they match.
    std::string text(reinterpret_cast<const char*>(data), size);
    for (char& c : text)
        c = static_cast<char>(static_cast<unsigned char>(c) - 10);
    text += " plain words @%#!&*{!/^\r\n";
    const std::size_t length = text.size();
    filter.apply(text, tavlo::WordFilter::kMaskPass | tavlo::WordFilter::kReplacePass);
    if (text.size() != length)
        std::abort();
    return 0;
}

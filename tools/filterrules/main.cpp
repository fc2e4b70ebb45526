// tavlo-filterrules: writes the client's word filter rules file from a plain word list.
//
//   tavlo-filterrules WORD_LIST RULES_FILE
//
// The word list's format is described in WordList.h. A list with a faulty line is refused as a
// whole (exit 1, nothing written), so a typing error never ships half a filter.
#include "RulesFile.h"
#include "WordList.h"

#include <fstream>
#include <iostream>
#include <string>

namespace {

constexpr const char* kUsage = "usage: tavlo-filterrules WORD_LIST RULES_FILE\n";
// A word list is a short hand-written file; anything bigger is a mistaken argument.
constexpr std::streamsize kMaxListBytes = 1 << 20;

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::cerr << kUsage;
        return 2;
    }
    const std::string listPath = argv[1];
    std::ifstream in(listPath, std::ios::binary);
    if (!in) {
        std::cerr << "tavlo-filterrules: cannot read \"" << listPath << "\"\n";
        return 1;
    }
    std::string text(static_cast<std::size_t>(kMaxListBytes) + 1, '\0');
    in.read(text.data(), kMaxListBytes + 1);
    text.resize(static_cast<std::size_t>(in.gcount()));
    if (text.size() > static_cast<std::size_t>(kMaxListBytes)) {
        std::cerr << "tavlo-filterrules: \"" << listPath << "\" is larger than " << kMaxListBytes << " bytes\n";
        return 1;
    }
    const filterrules::WordList list = filterrules::readWordList(text);
    if (!list.error.empty()) {
        std::cerr << "tavlo-filterrules: " << listPath << ": " << list.error << '\n';
        return 1;
    }
    std::string error;
    if (!filterrules::writeRulesFile(argv[2], filterrules::encodeRules(list.rules), error)) {
        std::cerr << "tavlo-filterrules: " << error << '\n';
        return 1;
    }
    return 0;
}

#pragma once

#include "chatui/TextSearch.h"

#include <array>
#include <bitset>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace tavlo {

// Cleans incoming text of bad language without changing its length. Its rules come from a file
// whose bytes are stored raised by 10: a line with a space replaces the word before the space by
// the text after it, a line without one blanks out every word that contains it.
class WordFilter {
public:
    static constexpr unsigned kReplacePass = 1;
    static constexpr unsigned kMaskPass = 2;
    static constexpr const char* kFileName = "nl.cfg";
    static constexpr std::size_t kBuckets = 101;
    // Bounds that keep a damaged or huge rules file from costing memory or start-up time.
    static constexpr std::size_t kRuleLimit = 4096;
    static constexpr std::size_t kFileByteLimit = 1 << 20;

    // Replaces the rules by those of `path`; false (and no rules) when it cannot be opened.
    bool load(const std::string& path);
    bool loadFromDirectory(const std::string& directory);
    // Replaces the rules by those stored in `content`, the bytes of a rules file.
    void loadRules(std::string_view content);

    // Runs the passes named in `passes` (mask before replace) over `text`, which ends at its
    // first NUL; returns whether anything changed.
    bool apply(std::string& text, unsigned passes) const;

    std::size_t replacementCount() const { return replacementCount_; }
    std::size_t maskCount() const { return masks_.size(); }

private:
    struct Replacement {
        SearchPattern key;
        std::string replacement;
    };
    using ByteSet = std::bitset<256>;
    struct Mask {
        SearchPattern phrase;
        // The bytes of the phrase: a text that lacks one of them cannot hold it.
        ByteSet bytes;
    };

    static ByteSet bytesOf(std::string_view text);

    void addRule(const std::string& line);
    const Replacement* lookup(std::string_view lowerWord) const;
    bool maskPass(std::string& text, std::size_t length) const;
    bool replacePass(std::string& text, std::size_t length) const;

    std::array<std::vector<Replacement>, kBuckets> buckets_;
    std::size_t replacementCount_ = 0;
    // In file order; the pass tries them newest first.
    std::vector<Mask> masks_;
};

}  // namespace tavlo

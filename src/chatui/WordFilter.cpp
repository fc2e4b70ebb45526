#include "chatui/WordFilter.h"

#include "platform/Paths.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <memory>

namespace tavlo {

namespace {

// The mask pattern is this unit repeated; word character i gets unit[i % 10], so a word longer
// than the 200-character pattern keeps the same sequence and nothing is read beyond it.
constexpr std::string_view kMaskUnit = "@%#!&*{!/^";
constexpr std::size_t kRuleTextLimit = 70;
// A read takes at most 69 bytes, the line end included, so that a rule and its terminator fit the
// 70-byte rule text; a longer line is read as several rules.
constexpr std::size_t kReadLimit = 69;
constexpr unsigned char kStoredOffset = 10;

bool isWhite(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }

std::size_t bucketOf(std::string_view lowerWord)
{
    std::uint32_t sum = 0;
    for (std::size_t i = 0; i < lowerWord.size(); ++i)
        sum += static_cast<std::uint32_t>(static_cast<unsigned char>(lowerWord[i])) << (8 * (i % 4));
    return sum % WordFilter::kBuckets;
}

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

}  // namespace

bool WordFilter::loadFromDirectory(const std::string& directory) { return load(joinPath(directory, kFileName)); }

bool WordFilter::load(const std::string& path)
{
    std::unique_ptr<std::FILE, FileCloser> file(std::fopen(path.c_str(), "rb"));
    std::string content;
    char chunk[4096];
    while (file && content.size() < kFileByteLimit) {
        const std::size_t read = std::fread(chunk, 1, std::min(sizeof chunk, kFileByteLimit - content.size()), file.get());
        if (read == 0)
            break;
        content.append(chunk, read);
    }
    loadRules(content);
    return file != nullptr;
}

void WordFilter::loadRules(std::string_view content)
{
    buckets_ = {};
    replacementCount_ = 0;
    masks_.clear();
    std::string line;
    std::size_t at = 0;
    while (replacementCount_ + masks_.size() < kRuleLimit) {
        // One read: up to the line end or kReadLimit bytes. A read that runs into the end of the
        // content ends the loading, so a last line without its line end is not used.
        std::size_t end = content.find('\n', at);
        const bool lineEnd = end != std::string_view::npos && end - at < kReadLimit;
        if (!lineEnd)
            end = at + kReadLimit;
        if (end > content.size())
            break;
        line.assign(content.substr(at, end - at));
        at = lineEnd ? end + 1 : end;
        // A CR before the LF is part of the line end, not of the rule (a stored rule byte is
        // never a CR: it would be a control character raised by 10).
        if (!line.empty() && line.back() == '\r' && end < content.size() && content[end] == '\n') {
            line.pop_back();
            at = end + 1;
        }
        for (char& c : line)
            c = lowerAscii(static_cast<char>(static_cast<unsigned char>(c) - kStoredOffset));
        if (!line.empty())
            addRule(line);
    }
}

void WordFilter::addRule(const std::string& line)
{
    std::size_t space = line.find(' ');
    if (space == std::string::npos) {
        std::string_view phrase = std::string_view(line).substr(0, kRuleTextLimit);
        masks_.push_back(Mask{SearchPattern(phrase), bytesOf(phrase)});
        return;
    }
    std::string_view key = std::string_view(line).substr(0, std::min(space, kRuleTextLimit));
    // An empty key would be found inside every word of its bucket.
    if (key.empty() || lookup(key))
        return;
    buckets_[bucketOf(key)].push_back(Replacement{SearchPattern(key), line.substr(space + 1, kRuleTextLimit)});
    ++replacementCount_;
}

WordFilter::ByteSet WordFilter::bytesOf(std::string_view text)
{
    ByteSet bytes;
    for (char c : text)
        bytes.set(static_cast<unsigned char>(c));
    return bytes;
}

const WordFilter::Replacement* WordFilter::lookup(std::string_view lowerWord) const
{
    for (const Replacement& entry : buckets_[bucketOf(lowerWord)])
        if (entry.key.find(lowerWord) != std::string_view::npos)
            return &entry;
    return nullptr;
}

bool WordFilter::apply(std::string& text, unsigned passes) const
{
    if (replacementCount_ == 0 && masks_.empty())
        return false;
    std::size_t length = std::min(text.find('\0'), text.size());
    bool changed = false;
    if (passes & kMaskPass)
        changed = maskPass(text, length);
    if (passes & kReplacePass)
        changed = replacePass(text, length) || changed;
    return changed;
}

bool WordFilter::maskPass(std::string& text, std::size_t length) const
{
    bool changed = false;
    std::string lower = text.substr(0, length);
    lowerAsciiInPlace(lower);
    const ByteSet present = bytesOf(lower);
    // Masked bytes become NUL in the copy, which no phrase holds: a masked word is never found
    // again, so the pass ends even for a phrase made of mask characters. Masking only removes
    // matches, so each phrase is searched once from left to right.
    for (auto mask = masks_.rbegin(); mask != masks_.rend(); ++mask) {
        if ((mask->bytes & ~present).any())
            continue;
        const SearchPattern& phrase = mask->phrase;
        for (std::size_t match = phrase.find(lower); match != std::string::npos;
             match = phrase.find(lower, match + 1)) {
            std::size_t start = match;
            while (start > 0 && !isWhite(text[start - 1]))
                --start;
            std::size_t end = start;
            while (end < length && !isWhite(text[end]))
                ++end;
            end = std::max(end, start + 1);
            for (std::size_t i = start; i < end; ++i) {
                char masked = kMaskUnit[(i - start) % kMaskUnit.size()];
                changed = changed || text[i] != masked;
                text[i] = masked;
                lower[i] = '\0';
            }
            lower[match] = '\0';
        }
    }
    return changed;
}

bool WordFilter::replacePass(std::string& text, std::size_t length) const
{
    bool changed = false;
    std::size_t end = std::min(text.find('\n'), length);
    std::string lower = text.substr(0, end);
    lowerAsciiInPlace(lower);
    std::size_t at = 0;
    while (at < end) {
        while (at < end && isWhite(text[at]))
            ++at;
        std::size_t start = at;
        while (at < end && !isWhite(text[at]))
            ++at;
        if (at == start)
            break;
        const Replacement* entry = lookup(std::string_view(lower).substr(start, at - start));
        if (!entry)
            continue;
        // A replacement longer than its word is cut to the word, so the text keeps its length.
        std::size_t count = std::min(entry->replacement.size(), at - start);
        for (std::size_t i = 0; i < count; ++i) {
            changed = changed || text[start + i] != entry->replacement[i];
            text[start + i] = entry->replacement[i];
        }
    }
    return changed;
}

}  // namespace tavlo

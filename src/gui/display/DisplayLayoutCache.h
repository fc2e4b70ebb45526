#pragma once

#include <QFont>
#include <QString>
#include <QTextLayout>

#include <cstdint>
#include <memory>
#include <unordered_map>

namespace tavlo {

// One display line wrapped to the current width.
struct LaidOutLine {
    QTextLayout layout;
    int height = 0;
};

// The wrapped lines of the message display, made only for lines that are drawn and kept for
// the current width. Lines are named by their serial number, which never changes while the
// display drops its oldest lines.
class DisplayLayoutCache {
public:
    // Lines kept before the ones far from the view are dropped again.
    static constexpr std::size_t kKeptLines = 1024;

    // Width of the text and indent of the continuation lines; a change drops every layout.
    void setGeometry(int width, int hangingIndent);
    int width() const { return width_; }
    int hangingIndent() const { return hangingIndent_; }

    const LaidOutLine* find(std::uint64_t serial) const;
    const LaidOutLine& layout(std::uint64_t serial, const QString& text, const QFont& font, bool indent);

    // Keeps the memory bounded: past kKeptLines, drops the layouts outside [first, last].
    void trim(std::uint64_t first, std::uint64_t last);
    void dropBefore(std::uint64_t serial);
    void clear() { lines_.clear(); }
    std::size_t size() const { return lines_.size(); }

private:
    std::unordered_map<std::uint64_t, std::unique_ptr<LaidOutLine>> lines_;
    int width_ = 0;
    int hangingIndent_ = 0;
};

}  // namespace tavlo

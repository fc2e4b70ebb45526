/*
 * Tests ReceiveBuffer, which collects received bytes and hands out complete lines ending in CR LF,
 * with the terminator included. linesFrom appends each chunk and then drains every complete line,
 * and size reports the bytes still held. The cases cover terminators split across chunks, large
 * bursts, lines piling up while nothing drains, and the bound on one unterminated line.
 */
#include "net/ReceiveBuffer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tavlo::test {
namespace {

using Lines = std::vector<std::string>;

// Feeds the chunks one by one and takes out every complete line after each.
Lines linesFrom(ReceiveBuffer& buffer, const std::vector<std::string>& chunks)
{
    Lines lines;
    for (const std::string& chunk : chunks) {
        // appendReceived returns whether the bytes were taken; each chunk here must be.
        EXPECT_TRUE(buffer.appendReceived(chunk.data(), chunk.size()));
        std::string_view line;
        // Drains every complete line now; an unfinished tail stays for the next chunk.
        while (buffer.nextLine(line))
            lines.emplace_back(line);
    }
    return lines;
}

TEST(ReceiveBufferTest, LinesEndOnlyAtCrLf)
{
    struct Case {
        const char* name;
        std::vector<std::string> chunks;
        Lines lines;
        std::size_t leftOver;
    };
    // leftOver counts the bytes of an unfinished last line; for example "rest" is 4. Only a CR
    // directly followed by an LF ends a line, even when the pair is split across chunks.
    const Case cases[] = {
        {"one line", {"PING :a\r\n"}, {"PING :a\r\n"}, 0},
        {"several in one chunk", {"a\r\nb\r\nc\r\nrest"}, {"a\r\n", "b\r\n", "c\r\n"}, 4},
        {"CR ends one chunk, LF starts the next", {"abc\r", "\ndef\r\n"}, {"abc\r\n", "def\r\n"}, 0},
        {"CR alone in a chunk", {"abc", "\r", "\n"}, {"abc\r\n"}, 0},
        {"lone CR and lone LF stay in the line", {"a\rb\nc\r\n"}, {"a\rb\nc\r\n"}, 0},
        {"LF before CR is no line end", {"a\n\rb"}, {}, 4},
        {"empty line is two bytes", {"\r\n\r\nx\r\n"}, {"\r\n", "\r\n", "x\r\n"}, 0},
        {"line split over many chunks", {"PRI", "VMSG #a", " :hi", "\r", "\n"}, {"PRIVMSG #a :hi\r\n"}, 0},
        {"NUL bytes are data", {std::string("a\0b\r\n", 5)}, {std::string("a\0b\r\n", 5)}, 0},
    };
    for (const Case& c : cases) {
        ReceiveBuffer buffer;
        EXPECT_EQ(linesFrom(buffer, c.chunks), c.lines) << c.name;
        EXPECT_EQ(buffer.size(), c.leftOver) << c.name;
    }
}

TEST(ReceiveBufferTest, BurstOfManyLinesComesOutWholeAndInOrder)
{
    ReceiveBuffer buffer;
    std::string burst;
    for (int i = 0; i < 100000; ++i)
        burst += ":srv 322 anna #c" + std::to_string(i) + " 3 :t\r\n";
    // Delivered in receive-sized chunks, with lines taken out now and then, as the window does.
    Lines lines;
    std::string_view line;
    // 2049-byte chunks cut lines at shifting points, and lines are drained after only every third
    // chunk, so several chunks pile up between drains.
    for (std::size_t at = 0; at < burst.size(); at += 2049) {
        const std::string_view chunk = std::string_view(burst).substr(at, 2049);
        ASSERT_TRUE(buffer.appendReceived(chunk.data(), chunk.size()));
        if ((at / 2049) % 3 == 0)
            while (buffer.nextLine(line))
                lines.emplace_back(line);
    }
    while (buffer.nextLine(line))
        lines.emplace_back(line);
    // Checks at the start, middle and end show no line was lost, merged or reordered.
    ASSERT_EQ(lines.size(), 100000u);
    EXPECT_EQ(lines.front(), ":srv 322 anna #c0 3 :t\r\n");
    EXPECT_EQ(lines[54321], ":srv 322 anna #c54321 3 :t\r\n");
    EXPECT_EQ(lines.back(), ":srv 322 anna #c99999 3 :t\r\n");
    EXPECT_EQ(buffer.size(), 0u);
}

TEST(ReceiveBufferTest, CompleteLinesAreKeptWhileNobodyTakesThemOut)
{
    // While the dispatcher is suspended lines pile up; they are all kept, far beyond the bound
    // for an unterminated line.
    ReceiveBuffer buffer;
    // Each line is 1000 bytes with its CR LF, so 200 of them hold 200000 bytes, beyond the bound
    // on an unterminated line, and all must still be kept.
    const std::string line(998, 'x');
    for (int i = 0; i < 200; ++i) {
        const std::string withEnd = line + "\r\n";
        ASSERT_TRUE(buffer.appendReceived(withEnd.data(), withEnd.size()));
    }
    EXPECT_EQ(buffer.size(), 200u * 1000u);
    std::string_view taken;
    int count = 0;
    while (buffer.nextLine(taken))
        ++count;
    EXPECT_EQ(count, 200);
}

TEST(ReceiveBufferTest, PeerThatNeverEndsALineCannotGrowTheBufferWithoutLimit)
{
    ReceiveBuffer buffer;
    const std::string before = "kept\r\n";
    buffer.appendReceived(before.data(), before.size());
    const std::string junk(1000, 'j');
    for (int i = 0; i < 1000; ++i) {
        ASSERT_TRUE(buffer.appendReceived(junk.data(), junk.size()));
        // The held size never exceeds the bound plus the one complete line and one chunk, so the
        // overlong tail is being discarded as it grows.
        ASSERT_LE(buffer.size(), ReceiveBuffer::kMaxUnterminated + before.size() + junk.size());
    }
    // The overlong line is dropped up to its end, which arrives split; what follows is whole.
    const std::vector<std::string> rest = {"jjj\r", "\nnext\r\n"};
    // The CR and LF split across chunks still end the discarded line, so "next" arrives whole
    // after the earlier complete line.
    EXPECT_EQ(linesFrom(buffer, rest), (Lines{"kept\r\n", "next\r\n"}));
    EXPECT_EQ(buffer.size(), 0u);
}

TEST(ReceiveBufferTest, LineJustBelowTheBoundIsDelivered)
{
    ReceiveBuffer buffer;
    // With its CR LF the line totals exactly kMaxUnterminated bytes; the split at 40000 leaves it
    // unfinished after the first append.
    const std::string longLine = std::string(ReceiveBuffer::kMaxUnterminated - 2, 'y') + "\r\n";
    const std::vector<std::string> chunks = {longLine.substr(0, 40000), longLine.substr(40000)};
    const Lines lines = linesFrom(buffer, chunks);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0], longLine);
}

}  // namespace
}  // namespace tavlo::test

/*
 * Checks the text form used to save registry content, where formatRegistryFile writes a
 * RegistryFileContent as export text and parseRegistryFile reads it back, reporting failure
 * through a bool and an error string. Most tests go through roundTrip, which formats, reparses and
 * compares, so every byte sequence a text value can hold must survive both directions. Other tests
 * pin the exact written form and accept the variants other writers produce. They also require that
 * a failed parse names its line and leaves the caller's content untouched.
 */
#include "platform/RegistryFile.h"

#include <gtest/gtest.h>

#include <random>

namespace tavlo {
namespace {

// A parse failure is recorded with its error text, and parsed is still returned as it stands, so
// the caller's equality check reports the mismatch too.
RegistryFileContent roundTrip(const RegistryFileContent& content)
{
    RegistryFileContent parsed;
    std::string error;
    EXPECT_TRUE(parseRegistryFile(formatRegistryFile(content), parsed, error)) << error;
    return parsed;
}

// Wraps one text as a value named "Value" under a single key, the shape every byte-level test
// uses.
RegistryFileContent oneText(const std::string& text)
{
    return {{{"HKEY_LOCAL_MACHINE\\SOFTWARE\\Quorvane", {{"Value", RegistryValue::ofText(text)}}}}};
}

TEST(RegistryFileTest, WritesTheExportForm)
{
    RegistryFileContent content{{
        {"HKEY_LOCAL_MACHINE\\SOFTWARE\\Quorvane\\Tavlo",
         {{"FontName", RegistryValue::ofText("MS Serif")},
          {"FontPoint", RegistryValue::ofNumber(12)},
          {"", RegistryValue::ofText("C:\\Games \"Ironvale\"")}}},
        {"HKEY_CLASSES_ROOT\\Tavlo\\bt", {{"", RegistryValue::ofNumber(0xdeadbeef)}}},
    }};
    // Values keep their insertion order. An empty name is written as @, and numbers as eight
    // lowercase hex digits, so 12 becomes 0000000c. Backslashes and quotes in text are escaped.
    // Keys are separated by one blank line, with none after the last.
    EXPECT_EQ(formatRegistryFile(content),
              "Windows Registry Editor Version 5.00\n"
              "\n"
              "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Quorvane\\Tavlo]\n"
              "\"FontName\"=\"MS Serif\"\n"
              "\"FontPoint\"=dword:0000000c\n"
              "@=\"C:\\\\Games \\\"Ironvale\\\"\"\n"
              "\n"
              "[HKEY_CLASSES_ROOT\\Tavlo\\bt]\n"
              "@=dword:deadbeef\n");
    EXPECT_EQ(roundTrip(content), content);
}

TEST(RegistryFileTest, TextsWithControlBytesUseLittleEndianUtf16)
{
    // Text that cannot sit between quotes, here because of a line break, is written as hex(1)
    // instead. Each character becomes a little-endian UTF-16 unit, so the UTF-8 é (C3 A9) becomes
    // e9,00, and 00,00 closes the list.
    const std::string text = formatRegistryFile(oneText("a\nb\xC3\xA9"));
    EXPECT_NE(text.find("\"Value\"=hex(1):61,00,0a,00,62,00,e9,00,00,00\n"), std::string::npos) << text;
}

TEST(RegistryFileTest, AwkwardTextsComeBackExactly)
{
    // Bytes that are not valid UTF-8 must still come back exactly, so the format needs a way to
    // carry them through UTF-16. The last entry checks that real text already using that range is
    // not mistaken for such bytes.
    const std::string texts[] = {
        "",
        "back\\slash \"quoted\" \\\"",
        "line\nbreak\r\nand\ttab",
        std::string("embedded\0zero", 13),
        std::string("trailing zero\0", 14),
        "\x7f delete",
        "caf\xC3\xA9 \xF0\x9F\x8E\xB2",           // valid UTF-8 incl. a four-byte sequence
        "caf\xE9 in the ANSI code page",           // a lone high byte
        "\xFF\xFE\x80\xBF",                        // bytes that never start UTF-8
        "\xC3",                                    // cut-off sequence at the end
        "\xC0\xAF overlong",                       // overlong form of '/'
        "\xED\xA0\x80 surrogate",                  // an encoded surrogate
        "\xF4\x90\x80\x80 beyond U+10FFFF",
        "\xF0\x9F\x8E\xB2\xDC\n",                  // a pair followed by a raw byte and a break
        "\xED\xB3\x80",                            // UTF-8 of U+DCC0, the range raw bytes use
    };
    // The formatted text is printed on failure to show which encoding was chosen for the case.
    for (const auto& text : texts) {
        const RegistryFileContent content = oneText(text);
        EXPECT_EQ(roundTrip(content), content) << formatRegistryFile(content);
    }
}

TEST(RegistryFileTest, EveryByteTextComesBackExactly)
{
    std::string allBytes;
    // All 256 byte values in one text hit every escape, every control byte, the zero byte and
    // every non-UTF-8 path at once.
    for (int byte = 0; byte < 256; ++byte)
        allBytes += static_cast<char>(byte);
    EXPECT_EQ(roundTrip(oneText(allBytes)), oneText(allBytes));

    // The fixed seed makes the 500 random texts of 0 to 23 bytes the same on every run. ASSERT
    // stops at the first bad one, so one broken encoding does not flood the log.
    std::mt19937 random(20240611);
    for (int round = 0; round < 500; ++round) {
        std::string text(random() % 24, '\0');
        for (char& c : text)
            c = static_cast<char>(random() % 256);
        const RegistryFileContent content = oneText(text);
        ASSERT_EQ(roundTrip(content), content) << formatRegistryFile(content);
    }
}

TEST(RegistryFileTest, ReadsWhatOtherWritersProduce)
{
    // The input is the form a hand editor or another tool might write. It has a UTF-8 byte-order
    // mark, CRLF endings and a ; comment line. It uses uppercase DWORD with one unpadded digit,
    // and a hex list continued by a trailing backslash onto an indented line. It also has spaces
    // around a value line and no final line end.
    const std::string text =
        "\xEF\xBB\xBF"
        "Windows Registry Editor Version 5.00\r\n"
        "\r\n"
        "; kept by hand\r\n"
        "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Quorvane\\Tavlo]\r\n"
        "\"Count\"=DWORD:C\r\n"
        "\"Greeting\"=hex(1):48,00,69,00,0d,00,0a,\\\r\n"
        "  00,00,00\r\n"
        "  \"Padded\"=\"x\"   \r\n"
        "[hkey_local_machine\\software\\quorvane\\tavlo]\r\n"
        "\"COUNT\"=dword:0000000d\r\n"
        "\"Extra\"=\"\"";
    RegistryFileContent content;
    std::string error;
    ASSERT_TRUE(parseRegistryFile(text, content, error)) << error;
    // The second header differs only in case, so it reopens the first key rather than adding one.
    // COUNT replaces Count's number (0xd = 13) while keeping the first spelling, and Extra is
    // appended. Greeting's bytes decode to "Hi\r\n", with the 00,00 terminator dropped.
    const RegistryFileContent expected{{
        {"HKEY_LOCAL_MACHINE\\SOFTWARE\\Quorvane\\Tavlo",
         {{"Count", RegistryValue::ofNumber(13)},
          {"Greeting", RegistryValue::ofText("Hi\r\n")},
          {"Padded", RegistryValue::ofText("x")},
          {"Extra", RegistryValue::ofText("")}}},
    }};
    EXPECT_EQ(content, expected);
}

TEST(RegistryFileTest, EmptyTextIsAnEmptyRegistry)
{
    // content starts non-empty to show that the parse replaces it rather than appending. Empty
    // input has no header, yet still succeeds.
    RegistryFileContent content = oneText("left over");
    std::string error;
    ASSERT_TRUE(parseRegistryFile("", content, error));
    EXPECT_TRUE(content.keys.empty());
}

TEST(RegistryFileTest, MalformedInputNamesItsLine)
{
    const std::string header = "Windows Registry Editor Version 5.00\n[HKEY_LOCAL_MACHINE\\A]\n";
    struct Case {
        std::string text;
        const char* line;
    } cases[] = {
        {"REGEDIT4\n", "line 1:"},
        {"\n" + header, "line 1:"},
        {"Windows Registry Editor Version 5.00\n\"a\"=\"b\"\n", "line 2:"},
        {header + "\"a\"=\"unterminated\n", "line 3:"},
        {header + "\"a\"=\"bad \\n escape\"\n", "line 3:"},
        {header + "\"a\"=\"text\" junk\n", "line 3:"},
        {header + "\"name\n", "line 3:"},
        {header + "\"a\" = \"spaced\"\n", "line 3:"},
        {header + "a=\"unquoted name\"\n", "line 3:"},
        {header + "\"a\"=dword:123456789\n", "line 3:"},
        {header + "\"a\"=dword:\n", "line 3:"},
        {header + "\"a\"=dword:12g4\n", "line 3:"},
        {header + "\"a\"=hex(1):41,00,4\n", "line 3:"},
        {header + "\"a\"=hex(1):41,00,42\n", "line 3:"},
        {header + "\"a\"=hex(1):41,00,\n", "line 3:"},
        {header + "\"a\"=hex(1):00,dc,00,00\n", "line 3:"},   // a lone surrogate outside the byte range
        {header + "\"a\"=hex(1):00,d8,41,00\n", "line 3:"},   // a high surrogate without its pair
        {header + "\"a\"=hex(1):41,00,\\\n", "line 3:"},      // continued past the end
        {header + "\"a\"=hex:01,02\n", "line 3:"},
        {header + "\"a\"=hex(2):41,00\n", "line 3:"},
        {header + "\"a\"=-\n", "line 3:"},
        {header + "\"a\"=\n", "line 3:"},
        {header + "\"a\x01\"=\"control in a name\"\n", "line 3:"},
        {header + "\n[HKEY_LOCAL_MACHINE\\B\n", "line 4:"},
        {header + "[]\n", "line 3:"},
        {header + "[HKEY_LOCAL_MACHINE\\\\B]\n", "line 3:"},
        {header + "[HKEY_LOCAL_MACHINE\\B\\]\n", "line 3:"},
        {header + "[-HKEY_LOCAL_MACHINE\\B]\n", "line 3:"},
    };
    // Every case must fail with an error starting with its line, and content must still equal its
    // starting value rather than a partly filled one. The cases include a REGEDIT4 header, a blank
    // line before the header, and a value before any key. A hex list continued past the end fails
    // on the line where it began.
    for (const auto& c : cases) {
        RegistryFileContent content = oneText("untouched");
        std::string error;
        EXPECT_FALSE(parseRegistryFile(c.text, content, error)) << c.text;
        EXPECT_EQ(error.rfind(c.line, 0), 0u) << c.text << " gave: " << error;
        EXPECT_EQ(content, oneText("untouched"));
    }
}

}  // namespace
}  // namespace tavlo

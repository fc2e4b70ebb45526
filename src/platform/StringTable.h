#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_map>

namespace tavlo {

// Texts of the program's string table, compiled in from the resource file of the program
// (tavlo_string_table in CMake). Returns false when the id has no text.
bool loadString(int id, std::string& out);

// The stand-in texts the message operations and the reporters use when a text is missing.
inline constexpr const char* kInvalidStringText = "Invalid string in string table";
inline constexpr const char* kStringResourcesMissingText = "String Resources not available";
// The caption of the missing-resources box: it cannot come from the table it reports on.
inline constexpr const char* kStringResourcesMissingCaption = "Error";

// The text of id, or kInvalidStringText when the table has none.
std::string stringOrStandIn(int id);

// The longest text the table hands out: the client reads its texts into 255-byte buffers.
inline constexpr std::size_t kMaxStringLength = 254;

// A parsed string table. Lines are "id<TAB>text"; blank lines and lines starting with '#' are
// skipped, and so is a line whose id is not a number from 0 to 65535. In the text, \n, \r, \t
// and \\ stand for their bytes (any other backslash stays as it is). A text is cut to
// kMaxStringLength bytes without splitting a UTF-8 sequence. The first line of an id wins; an
// empty text counts as missing.
class StringTable {
public:
    void parse(std::string_view source);
    bool find(int id, std::string& out) const;
    std::size_t size() const { return texts_.size(); }

private:
    std::unordered_map<int, std::string> texts_;
};

}  // namespace tavlo

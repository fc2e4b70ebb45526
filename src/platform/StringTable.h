#pragma once

#include <string>

namespace tavlo {

// Texts of the program's string table, compiled in from the resource file of the program
// (tavlo_string_table in CMake). Returns false when the id has no text.
bool loadString(int id, std::string& out);

// The stand-in texts the message operations and the reporters use when a text is missing.
inline constexpr const char* kInvalidStringText = "Invalid string in string table";
inline constexpr const char* kStringResourcesMissingText = "String Resources not available";

}  // namespace tavlo

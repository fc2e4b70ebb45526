#pragma once

#include "platform/RegistryStore.h"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tavlo {

// The parsed content of a registry file: keys in file order with their values in file order.
// Key paths are full, root included ("HKEY_LOCAL_MACHINE\SOFTWARE\Quorvane"). A key listed twice
// in a file is merged into its first entry, and a value set twice keeps the later data.
struct RegistryFileKey {
    std::string path;
    std::vector<std::pair<std::string, RegistryValue>> values;
    bool operator==(const RegistryFileKey&) const = default;
};

struct RegistryFileContent {
    std::vector<RegistryFileKey> keys;
    bool operator==(const RegistryFileContent&) const = default;
};

// Parses the ".reg" text. Returns false with a message naming the line on malformed input.
//
//   file   := ["\xEF\xBB\xBF"] "Windows Registry Editor Version 5.00" line*   (or no bytes at all)
//   line   := blank | ";" comment | "[" path "]" | name "=" data
//   name   := "@" | quoted
//   data   := quoted | "dword:" 1*8hex | "hex(1):" hexbytes
//   quoted := '"' (byte | "\\" | "\"")* '"'
//
// A text that holds control bytes, or bytes that are not UTF-8, is written as "hex(1):", the
// little-endian UTF-16 form of the export format with its terminating zero; bytes that are not
// part of valid UTF-8 travel as the lone surrogates U+DC80..U+DCFF, so any byte text comes back
// exactly. Long "hex(1):" lines may be continued with a backslash at the end of the line.
// Lines end with LF or CR LF.
bool parseRegistryFile(std::string_view text, RegistryFileContent& out, std::string& error);
std::string formatRegistryFile(const RegistryFileContent& content);

// Key paths and value names compare without regard to ASCII case.
bool registryNamesEqual(std::string_view a, std::string_view b);
// A value name holds no control bytes; the empty name is the default value.
bool isValidRegistryName(std::string_view name);
// A key path is one or more backslash-separated components, none empty, without control bytes.
bool isValidRegistryKeyPath(std::string_view path);

}  // namespace tavlo

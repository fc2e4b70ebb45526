#pragma once

#include <QString>

#include <string>

namespace tavlo {

// A file pattern of the client ("*.mpr", "*.a;*.b", or "AI Files (*.AI) | *.AI" with its
// description before the bar) as a Qt name filter, "AI Files (*.AI *.ai)". Each pattern is
// offered in both cases: the files come from systems whose names ignore case, and a Linux folder
// tells "X.AI" from "x.ai".
QString fileNameFilter(const std::string& pattern);

}  // namespace tavlo

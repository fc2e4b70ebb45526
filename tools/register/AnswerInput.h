#pragma once

#include <cstdio>
#include <string>

namespace tavlo::account {

// Longer answers are cut here; a nickname or password that long is refused anyway, and the cut
// keeps an endless line from filling memory.
inline constexpr std::size_t kMaxAnswerLength = 200;

// Whether standard input is a terminal, where the password is read without echo.
bool answersFromTerminal();

// Reads one line from standard input without its line end. On a terminal `prompt` is shown
// first, and with `hidden` the typed text is not echoed. False at the end of input.
bool askAnswer(const char* prompt, bool hidden, std::string& out);

// One line from `in` without its line end (LF or CR LF), at most kMaxAnswerLength bytes kept.
// False when the input ends before any byte of the line.
bool readAnswerLine(std::FILE* in, std::string& out);

}  // namespace tavlo::account

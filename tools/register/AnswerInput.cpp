#include "AnswerInput.h"

#include <csignal>
#include <termios.h>
#include <unistd.h>

namespace tavlo::account {
namespace {

termios savedTerminal;
volatile std::sig_atomic_t echoOff = 0;

void restoreEcho()
{
    if (echoOff) {
        ::tcsetattr(STDIN_FILENO, TCSANOW, &savedTerminal);
        echoOff = 0;
    }
}

// Ctrl-C while the password is typed must not leave the terminal silent.
void restoreEchoAndStop(int signal)
{
    restoreEcho();
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

bool hideTyping()
{
    if (::tcgetattr(STDIN_FILENO, &savedTerminal) != 0)
        return false;
    termios silent = savedTerminal;
    silent.c_lflag &= ~static_cast<tcflag_t>(ECHO);
    echoOff = 1;
    std::signal(SIGINT, restoreEchoAndStop);
    std::signal(SIGTERM, restoreEchoAndStop);
    std::signal(SIGHUP, restoreEchoAndStop);
    return ::tcsetattr(STDIN_FILENO, TCSANOW, &silent) == 0;
}

void showTyping()
{
    restoreEcho();
    std::signal(SIGINT, SIG_DFL);
    std::signal(SIGTERM, SIG_DFL);
    std::signal(SIGHUP, SIG_DFL);
}

}  // namespace

bool answersFromTerminal()
{
    return ::isatty(STDIN_FILENO) == 1;
}

bool readAnswerLine(std::FILE* in, std::string& out)
{
    out.clear();
    bool any = false;
    for (int c = std::fgetc(in); c != EOF; c = std::fgetc(in)) {
        any = true;
        if (c == '\n')
            break;
        if (out.size() <= kMaxAnswerLength)
            out.push_back(static_cast<char>(c));
    }
    if (!out.empty() && out.back() == '\r')
        out.pop_back();
    return any;
}

bool askAnswer(const char* prompt, bool hidden, std::string& out)
{
    // Answers piped in by a script need no prompts between them.
    const bool terminal = answersFromTerminal();
    // Echo goes off before the prompt shows, so nothing typed after the prompt is echoed.
    const bool silent = hidden && terminal && hideTyping();
    if (terminal) {
        std::fputs(prompt, stdout);
        std::fflush(stdout);
    }
    const bool answered = readAnswerLine(stdin, out);
    if (silent) {
        showTyping();
        // The user's Enter was not echoed either.
        std::fputc('\n', stdout);
    }
    return answered;
}

}  // namespace tavlo::account

/*
 * Writes each event as one line on standard error, stamped with the local time, and flushes it at
 * once so it appears even when the stream is buffered.
 */
#include "Log.h"

#include <cstdio>
#include <ctime>

namespace chatd {

void logEvent(const std::string& text)
{
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char stamp[32];
    // Hours to seconds only, with no date.
    std::strftime(stamp, sizeof stamp, "%H:%M:%S", &local);
    std::fprintf(stderr, "%s tavlo-chatd: %s\n", stamp, text.c_str());
    std::fflush(stderr);
}

}  // namespace chatd

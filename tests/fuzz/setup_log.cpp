// The installation log reader on arbitrary bytes: it must never crash, and a log it accepts must
// come back unchanged through the writer whenever the writer can record it.
#include "SetupLog.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::string error;
    const auto log = tavlo::setup::parseSetupLog(text, error);
    if (!log) {
        if (error.empty())
            std::abort();
        return 0;
    }
    std::string written;
    if (!tavlo::setup::formatSetupLog(*log, written, error))
        return 0;
    const auto again = tavlo::setup::parseSetupLog(written, error);
    if (!again || !(*again == *log))
        std::abort();
    return 0;
}

// The registry file parser on arbitrary bytes: it must never crash, and whatever it accepts
// must come back unchanged through the writer.
#include "platform/RegistryFile.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    tavlo::RegistryFileContent content;
    std::string error;
    if (!tavlo::parseRegistryFile(text, content, error)) {
        if (error.rfind("line ", 0) != 0)
            std::abort();
        return 0;
    }
    const std::string written = tavlo::formatRegistryFile(content);
    tavlo::RegistryFileContent again;
    if (!tavlo::parseRegistryFile(written, again, error) || !(again == content) ||
        tavlo::formatRegistryFile(again) != written)
        std::abort();
    return 0;
}

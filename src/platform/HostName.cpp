/*
 * Reads the machine name into a zeroed buffer one byte longer than gethostname may fill, so it
 * stays terminated.
 */
#include "platform/HostName.h"

#include <cstddef>
#include <unistd.h>

namespace tavlo {
namespace {

constexpr std::size_t kMaxHostNameLength = 64;

}  // namespace

std::string localHostName()
{
    char name[kMaxHostNameLength + 1] = {};
    if (::gethostname(name, kMaxHostNameLength) != 0)
        return {};
    return name;
}

}  // namespace tavlo

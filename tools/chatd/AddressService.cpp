#include "AddressService.h"

#include "Log.h"
#include "SocketUtil.h"

#include <sys/socket.h>
#include <unistd.h>

namespace chatd {

void AddressService::serve()
{
    std::uint32_t address = 0;
    std::string text;
    for (int fd; (fd = acceptClient(listener_, address, text)) >= 0;) {
        // Four bytes always fit in a fresh socket's send buffer.
        bool sent = ::send(fd, &address, sizeof address, MSG_NOSIGNAL) == static_cast<ssize_t>(sizeof address);
        ::close(fd);
        logEvent("address " + text + (sent ? " told" : " not told"));
    }
}

}  // namespace chatd

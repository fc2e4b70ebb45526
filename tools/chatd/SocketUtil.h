#pragma once

#include <cstdint>
#include <string>

namespace chatd {

// A non-blocking TCP socket listening on an IPv4 address; -1 with a message on failure.
int openListener(const std::string& address, int port, std::string& error);
// Accepts one pending connection as a non-blocking socket, or returns -1. The caller's IPv4
// address is stored in network order and as dotted text.
int acceptClient(int listener, std::uint32_t& address, std::string& addressText);

}  // namespace chatd

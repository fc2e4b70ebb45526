#pragma once

#include "platform/EventLoop.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace tavlo {

// The port of the address-detection server; its host is configuration.
inline constexpr std::uint16_t kAddressDetectionPort = 4849;
// Neither the connect nor the answer may keep the dialog busy for longer than this.
inline constexpr Millis kAddressDetectionTimeoutMs = 10000;
// A dotted-decimal IPv4 address: "255.255.255.255".
inline constexpr std::size_t kMaxAddressLength = 15;

// 7 to 15 characters, each a digit or a point.
bool isValidAddress(std::string_view text);

// Asks the detection server for the address it sees us connect from: it answers with exactly
// the 4 address bytes in network order. The fourth byte completes the answer: a server that
// keeps its end open after it costs no wait. The connect and the wait for the answer are each
// bounded by timeoutMs; the loop keeps running while the answer is awaited. Fewer bytes before
// the close or the time-out, or more than 4 arriving together, is a failure. On success
// `address` gets the dotted form.
bool detectPublicAddress(EventLoop& loop, const std::string& host, std::uint16_t port, std::string& address,
                         Millis timeoutMs = kAddressDetectionTimeoutMs);

// The first IPv4 address of `hostName`, dotted.
bool addressOfHost(const std::string& hostName, std::string& address);
// The first IPv4 address of this machine's host name, dotted.
bool detectLocalAddress(std::string& address);

// Where the two auto-detect buttons of the address dialog get an address from.
struct AddressDetectors {
    std::function<bool(std::string& address)> publicAddress;
    std::function<bool(std::string& address)> localAddress;
};

// The detectors of a running client: the detection server at `host`, port 4849, and the host
// name of this machine.
AddressDetectors networkDetectors(EventLoop& loop, std::string host);

}  // namespace tavlo

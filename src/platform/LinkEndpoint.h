#pragma once

#include <string>

namespace tavlo {

// Where the services of the local link live: <runtime>/tavlo/<NAME>.sock, with <NAME>.lock
// held by the process that serves the name.
std::string linkDirectory();
// Creates the folder (0700) when missing; false when it cannot be made or is not ours alone.
bool ensureLinkDirectory();
// A service name is a plain file name of at most 64 printable bytes.
bool isValidServiceName(const std::string& name);
std::string serviceSocketPath(const std::string& name);
std::string serviceLockPath(const std::string& name);

enum class DialResult { Connected, NoService, Failed };

// Opens a non-blocking connection to the named service's socket; fdOut is set when Connected.
// A socket file whose listener died refuses the connection, which counts as NoService.
DialResult dialService(const std::string& name, int& fdOut);
// A non-blocking listening socket at the service path, replacing whatever file is there;
// -1 on failure. The caller holds the service's lock.
int listenOnService(const std::string& name);

}  // namespace tavlo

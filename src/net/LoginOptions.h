#pragma once

#include "net/ServerSettings.h"

#include <cstdint>

namespace tavlo {

class RegistryStore;

// The client's own product record (product 1016) as far as the login needs it; the caller
// reads it from the installed-product list.
struct ClientProduct {
    bool present = false;
    std::uint32_t version = 0;
    bool versionConfirmed = false;
};

// Everything the login needs besides the identity.
struct LoginOptions {
    ServerSettings server;
    ClientProduct product;
    // Where the ban time is kept; null means RegistryStore::instance().
    RegistryStore* registry = nullptr;
};

}  // namespace tavlo

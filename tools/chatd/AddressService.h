#pragma once

namespace chatd {

// Tells each caller its own IPv4 address: 4 bytes in network order, then the connection closes.
class AddressService {
public:
    explicit AddressService(int listener) : listener_(listener) {}

    int fd() const { return listener_; }
    // Answers every caller that is waiting.
    void serve();

private:
    int listener_;
};

}  // namespace chatd

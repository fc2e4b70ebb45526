// Game-link frames on arbitrary bytes, fed in two pieces: the reader must never crash or hold
// more than the bound, and every decoded poke must encode back to the same body.
#include "platform/LinkFrame.h"
#include "platform/LinkFrameReader.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

// A frame the encoder accepts must carry exactly the body it was decoded from.
void checkReencoded(const std::string& encoded, std::string_view body)
{
    if (!encoded.empty() && std::string_view(encoded).substr(tavlo::kLinkHeaderBytes) != body)
        std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace tavlo;
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const std::size_t split = size == 0 ? 0 : data[0] % (size + 1);

    LinkFrameReader reader;
    reader.append(bytes.substr(0, split));
    reader.append(bytes.substr(split));
    LinkFrame frame;
    for (;;) {
        const LinkFrameReader::Status status = reader.next(frame);
        if (status != LinkFrameReader::Status::Frame)
            break;
        if (frame.body.size() > kMaxLinkBodyBytes)
            std::abort();
        std::string_view topic;
        bool accepted = false;
        LinkPokeMessage poke;
        LinkPokeReply reply;
        switch (frame.kind) {
        case LinkFrameKind::Connect:
            if (decodeConnect(frame.body, topic))
                checkReencoded(encodeConnect(topic), frame.body);
            break;
        case LinkFrameKind::ConnectReply:
            decodeConnectReply(frame.body, accepted);
            break;
        case LinkFrameKind::Poke:
            if (decodePoke(frame.body, poke))
                checkReencoded(encodePoke(poke), frame.body);
            break;
        case LinkFrameKind::PokeReply:
            decodePokeReply(frame.body, reply);
            break;
        }
    }
    return 0;
}

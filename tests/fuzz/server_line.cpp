// Server lines as they come off the wire: the bytes go through the receive buffer in two
// chunks, every line that comes out is parsed, and the whole input is parsed once as a line.
#include "net/ErrorReporter.h"
#include "net/ReceiveBuffer.h"
#include "net/ServerLineParser.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

class QuietHost : public tavlo::ReporterHost {
public:
    void setQuitting() override {}
    void showMessageBox(const std::string&, const std::string&, tavlo::MessageIcon) override {}
    void stopConnectionTimers() override {}
    void connectionFailed() override {}
    void closeMainWindow(int) override {}
    void postQuit(int) override {}
};

void parse(tavlo::ServerLineParser& parser, std::string_view line, std::string& eventText)
{
    const auto event = static_cast<int>(parser.parseLine(nullptr, line, eventText));
    if (event < 0 || event > static_cast<int>(tavlo::kLastServerEvent) || eventText.size() > 2047)
        std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static QuietHost host;
    static tavlo::ErrorReporter reporter(host);
    static tavlo::ServerLineParser parser(reporter, [](std::string_view nick) { return nick == "squelched"; });
    std::string eventText;
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);

    parse(parser, bytes, eventText);

    tavlo::ReceiveBuffer buffer;
    const std::size_t half = size / 2;
    buffer.appendReceived(bytes.data(), half);
    buffer.appendReceived(bytes.data() + half, size - half);
    std::string_view line;
    std::size_t taken = 0;
    while (buffer.nextLine(line)) {
        if (line.size() < 2 || line.substr(line.size() - 2) != "\r\n")
            std::abort();
        taken += line.size();
        parse(parser, line, eventText);
    }
    if (taken + buffer.size() != size)
        std::abort();
    return 0;
}

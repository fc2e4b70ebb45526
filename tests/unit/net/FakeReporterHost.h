#pragma once

#include "net/ReporterHost.h"

#include <string>
#include <vector>

namespace tavlo::test {

// Records what the reporters asked the application to do, in order, one word per call:
// "latch", "box:<text>|<caption>", "timers", "disconnect", "close:<status>", "quit:<code>".
class FakeReporterHost : public ReporterHost {
public:
    void setQuitting() override { calls.push_back("latch"); }
    void showMessageBox(const std::string& text, const std::string& caption, MessageIcon icon) override
    {
        calls.push_back("box:" + text + "|" + caption);
        icons.push_back(icon);
    }
    void stopConnectionTimers() override { calls.push_back("timers"); }
    void connectionFailed() override { calls.push_back("disconnect"); }
    void closeMainWindow(int exitStatus) override { calls.push_back("close:" + std::to_string(exitStatus)); }
    void postQuit(int exitCode) override { calls.push_back("quit:" + std::to_string(exitCode)); }

    std::vector<std::string> calls;
    std::vector<MessageIcon> icons;
};

}  // namespace tavlo::test

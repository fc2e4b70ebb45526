#pragma once

#include "ChatdServer.h"
#include "support/TestEnvironment.h"

namespace chatd::test {

// A test with its own folder and its own running server.
class ChatdFixture : public tavlo::test::TestEnvironment {
protected:
    void TearDown() override
    {
        server.stop();
        TestEnvironment::TearDown();
    }

    void startServer(const std::string& config = "", const std::vector<std::string>& extra = {})
    {
        ASSERT_TRUE(server.start(root(), config, extra)) << readFile(path("chatd.log"));
    }

    ChatdServer server;
};

}  // namespace chatd::test

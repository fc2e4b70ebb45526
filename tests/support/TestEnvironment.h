#pragma once

#include <gtest/gtest.h>

#include <string>

namespace tavlo::test {

// Gives a test its own HOME, registry file, config and runtime folders under a fresh temporary
// folder, so that no test touches the user's files or another test's. Removed afterwards.
class TestEnvironment : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // A path inside the test's folder.
    std::string path(const std::string& name) const;
    const std::string& root() const { return root_; }
    const std::string& registryPath() const { return registryPath_; }

    // Enters the client's own product record, which the login needs, as its installation does.
    bool storeClientProduct(const std::string& installPath) const;

    static std::string readFile(const std::string& path);
    static void writeFile(const std::string& path, const std::string& content);

private:
    std::string root_;
    std::string registryPath_;
    std::string savedHome_, savedRegistry_, savedConfig_, savedRuntime_;
};

}  // namespace tavlo::test

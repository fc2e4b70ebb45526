#pragma once

#include "RegisterRun.h"
#include "settings/NicknameStore.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tavlo::test {

struct RegisterResult {
    int exitCode = -1;
    std::string output;
    std::string errors;
};

// Runs the account program inside a test of its own folder and registry (Base is
// TestEnvironment or a fixture built on it).
template <class Base>
class RegisterFixture : public Base {
protected:
    // Starts the program; the caller may serve its connection before finish().
    void start(RegisterRun& run, const std::vector<std::string>& arguments, const std::string& answers)
    {
        ASSERT_TRUE(run.start(this->root(), arguments, answers));
    }

    RegisterResult finish(RegisterRun& run)
    {
        RegisterResult result;
        result.exitCode = run.finish();
        result.output = this->readFile(run.outputPath());
        result.errors = this->readFile(run.errorPath());
        return result;
    }

    RegisterResult runRegister(const std::vector<std::string>& arguments, const std::string& answers = "")
    {
        RegisterRun run;
        start(run, arguments, answers);
        return finish(run);
    }

    static NicknameSlot storedSlot(int slot)
    {
        NicknameSlot values;
        EXPECT_TRUE(NicknameStore().readSlot(slot, values));
        return values;
    }
};

}  // namespace tavlo::test

#pragma once

#include "Hub.h"
#include "LineSplitter.h"

#include <string>
#include <string_view>

namespace chatd {

// Operator commands, one a line, from standard input; one answer line each on standard output
// ("ok ..." or "error ..."; listings put their rows before the "ok" line).
class Console {
public:
    explicit Console(Hub& hub) : hub_(hub) {}

    void feed(std::string_view bytes);
    void execute(const std::string& line);

private:
    void help();
    void users();
    void broadcast(const std::string& text);
    void kill(const std::string& arguments);
    void kick(const std::string& arguments);
    void raw(const std::string& arguments);
    User* registeredUser(const std::string& nick);

    Hub& hub_;
    LineSplitter splitter_;
};

}  // namespace chatd

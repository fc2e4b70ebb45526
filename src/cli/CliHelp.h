#pragma once

#include "app/menu/HelpCommands.h"

namespace tavlo {

class CliOutput;

// Help in line mode: the page that would open is named on a line.
class CliHelp : public HelpEngine {
public:
    explicit CliHelp(CliOutput& out) : out_(out) {}
    bool open(const std::string& file, HelpRequest request, const std::string& key) override;
    void quit(const std::string& file) override;

private:
    CliOutput& out_;
};

}  // namespace tavlo

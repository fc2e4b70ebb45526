/*
 * Serves help requests in line mode by printing the help file and the kind of page asked for, plus
 * the key for a partial-key search; opening always reports success.
 */
#include "cli/CliHelp.h"

#include "cli/CliOutput.h"

namespace tavlo {

bool CliHelp::open(const std::string& file, HelpRequest request, const std::string& key)
{
    switch (request) {
    case HelpRequest::Contents:
        out_.line("help: " + file + " contents");
        break;
    case HelpRequest::HelpOnHelp:
        out_.line("help: " + file + " using help");
        break;
    case HelpRequest::PartialKey:
        out_.line("help: " + file + " search " + key);
        break;
    }
    return true;
}

void CliHelp::quit(const std::string& file) { out_.line("help closed: " + file); }

}  // namespace tavlo

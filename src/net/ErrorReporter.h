#pragma once

#include "net/ReporterHost.h"

namespace tavlo {

namespace StringId {
constexpr int ErrorCaption = 302;
constexpr int FatalErrorCaption = 308;
constexpr int ServerDown = 320;
constexpr int UnableToConnect = 321;
constexpr int Disconnected = 322;
constexpr int FatalSocketError = 323;
constexpr int OutOfMemory = 32761;
}  // namespace StringId

// The two reporters every network and fatal failure goes through, and the box for a missing
// string-table text.
class ErrorReporter {
public:
    explicit ErrorReporter(ReporterHost& host) : host_(host) {}

    // A socket call failed with `code` (socket error numbering).
    void reportSocketError(int code);
    // Ends the program with the text of stringId in a "Fatal Error" box and exit status 1.
    void fatalError(int stringId);
    // The box shown when a text the caller formats itself is missing from the string table.
    void stringResourcesMissing();
    // The text of stringId in an "Error" box, then a quit message with exitCode; sets the latch.
    void errorAndQuit(int stringId, int exitCode);

private:
    // A box with text and the "Error" caption of the table.
    void showError(const std::string& text);

    ReporterHost& host_;
};

}  // namespace tavlo

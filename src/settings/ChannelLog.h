#pragma once

#include "platform/Ui.h"

#include <fstream>
#include <string>
#include <string_view>

namespace tavlo {

// The copy of the channel message display in "tavlo.log": each logging period starts and ends
// with a dated line, and holds every text shown in between.
class ChannelLog {
public:
    static constexpr const char* kFileName = "tavlo.log";

    enum class Result {
        Done,
        // A text of the string table is missing: the caller shows "String Resources not available".
        StringMissing,
        // The file cannot be opened for writing; logging stays off.
        OpenFailed,
    };

    // `caption` titles the append-or-overwrite question.
    ChannelLog(Ui& ui, std::string caption);

    // The program's own folder; empty means the working folder.
    void setDirectory(std::string directory) { directory_ = std::move(directory); }
    std::string path() const;

    bool logging() const { return logging_; }
    // Opens the log, asking whether an existing file is appended to or overwritten, and writes
    // the start line. Does nothing while logging.
    Result start();
    // Writes the end line and closes the log. Does nothing while not logging.
    Result stop();
    // Adds a shown text while logging; buffered until the end line.
    void write(std::string_view text);

private:
    bool writeDatedLine(int stringId);

    Ui& ui_;
    std::string caption_;
    std::string directory_;
    std::ofstream stream_;
    bool logging_ = false;
};

}  // namespace tavlo

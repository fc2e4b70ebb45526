#include "settings/ChannelLog.h"

#include "platform/Paths.h"
#include "platform/StringTable.h"
#include "platform/TextBounds.h"

#include <ctime>

namespace tavlo {

namespace {

constexpr int kStartedTextId = 462;
constexpr int kEndedTextId = 492;
constexpr int kAppendQuestionId = 449;

}  // namespace

ChannelLog::ChannelLog(Ui& ui, std::string caption) : ui_(ui), caption_(std::move(caption)) {}

std::string ChannelLog::path() const { return directory_.empty() ? kFileName : joinPath(directory_, kFileName); }

ChannelLog::Result ChannelLog::start()
{
    if (logging_)
        return Result::Done;
    const std::string file = path();
    std::ios::openmode mode = std::ios::out | std::ios::trunc;
    if (fileExists(file)) {
        std::string format;
        if (!loadString(kAppendQuestionId, format))
            return Result::StringMissing;
        std::string question(format.size() + file.size() + 1, '\0');
        question.resize(formatBounded(question.data(), question.size(), format.c_str(), file.c_str()));
        if (ui_.messageBox(question, caption_, MessageIcon::Question, MessageButtons::YesNo) ==
            DialogAnswer::Yes)
            mode = std::ios::out | std::ios::app;
    }
    stream_.open(file, mode);
    // Logging into a file that is not open would only pretend to keep the messages.
    if (!stream_.is_open()) {
        stream_.clear();
        return Result::OpenFailed;
    }
    logging_ = true;
    return writeDatedLine(kStartedTextId) ? Result::Done : Result::StringMissing;
}

ChannelLog::Result ChannelLog::stop()
{
    if (!logging_)
        return Result::Done;
    const bool written = writeDatedLine(kEndedTextId);
    // The log closes even without its end line, so that nothing more goes into it once the user
    // has switched logging off.
    stream_.close();
    stream_.clear();
    logging_ = false;
    return written ? Result::Done : Result::StringMissing;
}

void ChannelLog::write(std::string_view text)
{
    if (logging_)
        stream_.write(text.data(), static_cast<std::streamsize>(text.size()));
}

bool ChannelLog::writeDatedLine(int stringId)
{
    std::string line;
    if (!loadString(stringId, line))
        return false;
    const std::time_t now = std::time(nullptr);
    char date[32] = {};
    // The 24-character form ("Wed Jun 30 21:49:08 1993") with its line end.
    if (ctime_r(&now, date))
        line += date;
    stream_ << line;
    stream_.flush();
    return true;
}

}  // namespace tavlo

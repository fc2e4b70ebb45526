#pragma once

#include "app/MainWindowListener.h"
#include "chatui/MessageDisplay.h"
#include "chatui/RowListener.h"
#include "chatui/TopicPane.h"

#include <string>
#include <string_view>
#include <vector>

namespace tavlo {

class CliOutput;
class MainContext;

// Prints what the main window would show as it changes: each text of the message display with
// its colour slot, the topic pane's lines, the status bar, the title, the progress window and
// the channel counters.
class CliPrinter : public MainWindowListener, public MessageDisplayListener, public TopicPaneListener,
                   public RowListener {
public:
    CliPrinter(MainContext& context, CliOutput& out);
    ~CliPrinter() override;
    CliPrinter(const CliPrinter&) = delete;
    CliPrinter& operator=(const CliPrinter&) = delete;

    static std::string_view slotName(ColourSlot slot);

    // MainWindowListener.
    void statusChanged(const std::string& text) override;
    void titleChanged(const std::string& title) override;
    void waitCursorChanged(bool) override {}
    void progressChanged() override;
    void bannerChanged(int bitmapId) override;

    // MessageDisplayListener.
    void linesAppended(std::size_t count) override;
    void oldestLinesRemoved(std::size_t) override {}
    void cleared() override;

    // TopicPaneListener.
    void topicPaneChanged() override;

    // RowListener of the channel list: only the counters beside it are printed as they change.
    void beginInsertRows(int, int) override {}
    void endInsertRows() override { countersChanged(); }
    void beginRemoveRows(int, int) override {}
    void endRemoveRows() override { countersChanged(); }
    void rowsChanged(int, int) override { countersChanged(); }
    void beginReset() override {}
    void endReset() override { countersChanged(); }

private:
    void countersChanged();

    MainContext& context_;
    CliOutput& out_;
    std::vector<std::string> topic_;
    std::string title_;
    std::string progress_;
    std::string counters_;
};

}  // namespace tavlo

#pragma once

#include "app/frontend/MainWindowListener.h"
#include "chatui/MessageDisplay.h"
#include "chatui/RowListener.h"
#include "chatui/TopicPane.h"
#include "chatui/UserList.h"

#include <string>
#include <string_view>
#include <utility>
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

    // Prints the counters when they changed; the loop calls it after handling events, since a
    // count can change without a row of the current view changing.
    void refresh() { countersChanged(); }

    // MainWindowListener.
    void statusChanged(const std::string& text) override;
    void titleChanged(const std::string& title) override;
    void waitCursorChanged(bool) override {}
    void progressChanged() override;
    void bannerChanged(int bitmapId) override;
    void chatControlsChanged(bool enabled) override;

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
    // The user list's rows as they change: a mode given or taken shows in the row's mark.
    class UserRows : public RowListener {
    public:
        UserRows(const UserList& users, CliOutput& out) : users_(users), out_(out) {}
        void beginInsertRows(int first, int last) override { pending_ = {first, last}; }
        void endInsertRows() override { print(pending_.first, pending_.second); }
        void beginRemoveRows(int first, int last) override;
        void endRemoveRows() override {}
        void rowsChanged(int first, int last) override { print(first, last); }
        void beginReset() override {}
        void endReset() override;

    private:
        void print(int first, int last);

        const UserList& users_;
        CliOutput& out_;
        std::pair<int, int> pending_{0, -1};
    };

    void countersChanged();

    MainContext& context_;
    CliOutput& out_;
    UserRows userRows_;
    std::vector<std::string> topic_;
    std::string title_;
    std::string progress_;
    std::string counters_;
};

}  // namespace tavlo

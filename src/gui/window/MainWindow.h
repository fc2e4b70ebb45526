#pragma once

#include "app/frontend/LobbyViews.h"
#include "app/frontend/MainWindowListener.h"
#include "gui/lobby/LobbyViewSwitch.h"
#include "settings/WindowPlacement.h"

#include <QMainWindow>

#include <memory>

class QLabel;

namespace tavlo {

class ChatToolBar;
class CommandActions;
class MainContext;
class MainWindowPanes;
class ProgressWindowView;

// The main frame: title, icon, menu, tool bar, status bar and the panes, all drawn from the
// main context, and the open lobby panel beside the chat. Closing it runs the core's shutdown and ends the loop's run; a run the core
// ends (Exit, a fatal error) closes it too, through the program's entry.
class MainWindow : public QMainWindow, public MainWindowListener, public LobbyViews {
    Q_OBJECT

public:
    explicit MainWindow(MainContext& context, QWidget* parent = nullptr);
    ~MainWindow() override;
    MainWindow(const MainWindow&) = delete;
    MainWindow& operator=(const MainWindow&) = delete;

    // Moves and sizes the window from the stored edges and the primary screen's desktop.
    void placeFromPreferences();
    // The window's rectangle on the screen, as the shutdown stores it.
    WindowRect windowRect() const;
    bool shutDownDone() const { return shutDown_; }

    MainWindowPanes& panes() { return *panes_; }
    ChatToolBar& toolBar() { return *toolBar_; }
    CommandActions& commands() { return *actions_; }
    const QLabel& statusText() const { return *status_; }
    ProgressWindowView* progressView() const { return progressView_.get(); }

    void statusChanged(const std::string& text) override;
    void titleChanged(const std::string& title) override;
    void waitCursorChanged(bool wait) override;
    void progressChanged() override;
    void bannerChanged(int bitmapId) override;
    void chatControlsChanged(bool enabled) override;
    void lobbyChanged() override;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    // What may have changed in a turn of the loop without anyone telling: the buttons'
    // states and the channel counters.
    void afterLoopTurn();
    void cancelProgress();

    MainContext& context_;
    CommandActions* actions_;
    MainWindowPanes* panes_;
    ChatToolBar* toolBar_;
    QLabel* status_;
    std::unique_ptr<ProgressWindowView> progressView_;
    LobbyViewSwitch lobbyViews_;
    bool shutDown_ = false;
};

}  // namespace tavlo

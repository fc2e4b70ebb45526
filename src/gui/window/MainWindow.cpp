/*
 * Builds the main frame from the main context and keeps it in step with the core. The constructor
 * fills the title, icon, menus, tool bar, status line and panes, then registers the window as the
 * context's listener and the lobby's views; the destructor undoes both. Each listener callback
 * updates its own widgets, while afterLoopTurn runs whenever the event dispatcher is about to
 * block and refreshes state that no callback reports. Closing the window runs the core's shutdown
 * once and quits the loop.
 */
#include "gui/window/MainWindow.h"

#include "app/MainContext.h"
#include "app/Startup.h"
#include "gui/dialogs/ProgressWindowView.h"
#include "gui/display/ByteText.h"
#include "gui/images/BitmapStore.h"
#include "gui/lists/ChannelListView.h"
#include "gui/lists/UserListView.h"
#include "gui/window/ChatToolBar.h"
#include "gui/window/CommandActions.h"
#include "gui/window/InputLine.h"
#include "gui/window/MainWindowPanes.h"
#include "gui/window/MenuBarBuilder.h"
#include "platform/StringTable.h"
#include "settings/PreferencesRecord.h"

#include <QAbstractEventDispatcher>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QMenuBar>
#include <QScreen>
#include <QStatusBar>

namespace tavlo {
namespace {

constexpr int kIconSizes[] = {16, 32, 48, 256};

// Adds one pixmap for each size in kIconSizes, so the platform can pick the nearest size.
QIcon applicationIcon()
{
    QIcon icon;
    for (int size : kIconSizes)
        icon.addPixmap(BitmapStore::appIcon(size));
    return icon;
}

// Falls back to kInvalidStringText when the id cannot be loaded.
QString stringText(int id)
{
    std::string text;
    if (!loadString(id, text))
        text = kInvalidStringText;
    return fromByteText(text);
}

// QRect's right and bottom are inclusive and WindowRect's are exclusive, so a rect from 0,0 to
// 99,49 becomes {0, 0, 100, 50}.
WindowRect toWindowRect(const QRect& rect) { return {rect.left(), rect.top(), rect.right() + 1, rect.bottom() + 1}; }

}  // namespace

MainWindow::MainWindow(MainContext& context, QWidget* parent)
    : QMainWindow(parent),
      context_(context),
      actions_(new CommandActions(context, this)),
      panes_(new MainWindowPanes(context)),
      toolBar_(nullptr),
      status_(new QLabel),
      lobbyViews_(context.lobby())
{
    setWindowIcon(applicationIcon());
    setWindowTitle(fromByteText(context_.chrome().title()));
    buildMenuBar(*menuBar(), context_.mainMenu(), *actions_);
    toolBar_ = new ChatToolBar(stringText(kToolBarTitleId), context_.toolBar(), *actions_, this);
    addToolBar(Qt::TopToolBarArea, toolBar_);
    statusBar()->addWidget(status_, 1);
    status_->setText(fromByteText(context_.messages().statusText()));
    setCentralWidget(panes_);
    // A lobby panel hands the keys back to the window when a choice is made: they belong to the
    // chat's typing line.
    setFocusProxy(&panes_->inputLine());
    panes_->showBanner(context_.chrome().banner());

    context_.setListener(this);
    context_.lobby().setViews(this);
    // Picks up a lobby panel that may already be open before any change notice arrives.
    lobbyChanged();
    // With no dispatcher, afterLoopTurn runs only once, from the next line.
    if (QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance())
        connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, this, &MainWindow::afterLoopTurn);
    afterLoopTurn();
}

MainWindow::~MainWindow()
{
    // Unregistering first means the core stops calling into this window before its members are
    // destroyed.
    context_.lobby().setViews(nullptr);
    context_.setListener(nullptr);
}

void MainWindow::placeFromPreferences()
{
    const PreferencesRecord& stored = context_.preferences();
    // Without a primary screen, the desktop is taken to be the window's own size at 0,0.
    WindowRect desktop{0, 0, width(), height()};
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        desktop = toWindowRect(screen->availableGeometry());
    const QSize own = sizeHint();
    const WindowRect placed = placeStartupRect({stored.left, stored.top, stored.right, stored.bottom}, own.width(),
                                               own.height(), desktop);
    setGeometry(placed.left, placed.top, placed.right - placed.left, placed.bottom - placed.top);
}

WindowRect MainWindow::windowRect() const { return toWindowRect(geometry()); }

void MainWindow::statusChanged(const std::string& text) { status_->setText(fromByteText(text)); }

void MainWindow::titleChanged(const std::string& title) { setWindowTitle(fromByteText(title)); }

void MainWindow::waitCursorChanged(bool wait)
{
    if (wait)
        setCursor(Qt::WaitCursor);
    else
        unsetCursor();
}

void MainWindow::progressChanged()
{
    const ProgressWindow* progress = context_.chrome().progress();
    if (!progress) {
        // Cancel closes the window from inside the view's own handler: it goes once that ends.
        if (progressView_) {
            progressView_->hide();
            // Releasing the view leaves progressView_ null, so a later report with a progress
            // builds a fresh view.
            progressView_.release()->deleteLater();
        }
        return;
    }
    if (!progressView_) {
        // The view is built only on the first report that has a progress; later reports only
        // refresh it.
        progressView_ = std::make_unique<ProgressWindowView>(*progress, [this] { cancelProgress(); }, this);
        // It narrates; the keyboard stays with the main window.
        progressView_->setAttribute(Qt::WA_ShowWithoutActivating);
        progressView_->show();
    }
    progressView_->refresh();
}

void MainWindow::cancelProgress()
{
    const ProgressWindow* progress = context_.chrome().progress();
    // Once the progress is gone, a repeated cancel posts no second message.
    if (!progress)
        return;
    context_.loop().post(progress->cancelMessage());
    context_.chrome().closeProgress();
}

void MainWindow::bannerChanged(int bitmapId) { panes_->showBanner(bitmapId); }

void MainWindow::chatControlsChanged(bool enabled)
{
    toolBar_->setEnabled(enabled);
    panes_->inputLine().setEnabled(enabled);
    panes_->channelList().setEnabled(enabled);
    panes_->userList().setEnabled(enabled);
}

void MainWindow::lobbyChanged()
{
    QWidget* view = nullptr;
    // The panel changes only when follow returns true; a null view there brings back the channel
    // list.
    if (lobbyViews_.follow(view))
        panes_->showLobby(view);
}

void MainWindow::afterLoopTurn()
{
    toolBar_->refreshEnabled();
    panes_->channelList().refreshLabels();
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    // shutDown_ makes a repeated close event skip the shutdown, but every close event is still
    // accepted.
    if (!shutDown_) {
        shutDown_ = true;
        QSize screen = size();
        // The full geometry of the primary screen is passed on, or the window's own size when
        // there is no screen.
        if (const QScreen* primary = QGuiApplication::primaryScreen())
            screen = primary->geometry().size();
        shutDown(context_, windowRect(), screen.width(), screen.height());
        EventLoop& loop = context_.loop();
        // When the core has already asked the loop to quit, this close does not ask again.
        if (!loop.quitRequested())
            loop.quit(0);
    }
    event->accept();
}

}  // namespace tavlo

#include "app/frontend/AppServices.h"
#include "app/MainContext.h"
#include "app/Startup.h"
#include "gui/QtUi.h"
#include "gui/dialogs/QtDialogRunner.h"
#include "gui/help/HelpViewer.h"
#include "gui/window/MainWindow.h"
#include "gui/window/RefusingUpdateInstaller.h"
#include "platform/qt/QtEventLoop.h"
#include "settings/Configuration.h"
#include "settings/PreferencesRecord.h"

#include <QApplication>

#include <algorithm>
#include <csignal>
#include <cstdio>

namespace {

constexpr const char* kUsage =
    "usage: tavlo [--server HOST[:PORT]] [--registry FILE] [--results-host HOST] [--address-host HOST]\n"
    "             [--update-user NAME] [--update-password TEXT] [--support TEXT] [--account-page TEXT]\n"
    "             [--server-password TEXT] [--user-domain NAME]\n";

}  // namespace

int main(int argc, char** argv)
{
    using namespace tavlo;
    // A peer that went away must not end the run in the middle of a send.
    std::signal(SIGPIPE, SIG_IGN);
    // Asking for the usage needs no display.
    const std::vector<std::string> given(argv + 1, argv + argc);
    if (std::find(given.begin(), given.end(), "--help") != given.end()) {
        std::fputs(kUsage, stdout);
        return 0;
    }
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("tavlo"));
    QGuiApplication::setDesktopFileName(QStringLiteral("tavlo"));

    // Qt has taken its own options out of argv by now.
    const QStringList arguments = QCoreApplication::arguments();
    std::vector<std::string> options;
    for (qsizetype i = 1; i < arguments.size(); ++i)
        options.push_back(arguments[i].toStdString());
    std::string error;
    ConfigurationOptions parsed;
    if (!parseConfigurationOptions(options, parsed, error) || !parsed.remaining.empty()) {
        if (error.empty())
            error = "unknown argument " + parsed.remaining.front();
        std::fprintf(stderr, "tavlo: %s\n%s", error.c_str(), kUsage);
        return 2;
    }
    Configuration configuration;
    if (!configuration.load(parsed, error)) {
        std::fprintf(stderr, "tavlo: %s\n", error.c_str());
        return 2;
    }

    QtEventLoop loop;
    QtUi ui;
    QtDialogRunner dialogs;
    HelpViewer help;
    PreferencesRecord preferences;
    const StartupResult started = startUp(ui, {}, preferences);
    if (!started.proceed)
        return started.exitCode;

    RefusingUpdateInstaller installer(ui);
    MainContext context(AppServices{loop, ui, configuration, preferences, dialogs, installer, help});
    // A refused second copy ends before its window shows, and keeps nothing of its run.
    if (context.refusedAsSecondCopy())
        return -1;
    MainWindow window(context);
    ui.setMainWindow(&window);
    dialogs.setMainWindow(&window);
    window.placeFromPreferences();
    window.show();
    const int status = loop.run();
    // Exit or a fatal error ended the run: the window closes with the core's shutdown.
    window.close();
    return status;
}

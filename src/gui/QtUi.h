#pragma once

#include "platform/Ui.h"
#include "platform/qt/QtClipboard.h"
#include "platform/qt/QtSound.h"

#include <QPointer>
#include <QWidget>

#include <string>
#include <vector>

namespace tavlo {

// The desktop's modal services. Each box runs Qt's nested loop (exec), so posted messages,
// timers and sockets of the QtEventLoop keep being served while it is open. Boxes are owned by
// the main window once it is set, and centred over it.
class QtUi : public Ui {
public:
    explicit QtUi(std::vector<std::string> soundFolders = QtSound::installedFolders());

    void setMainWindow(QWidget* window) { mainWindow_ = window; }

    int messageBox(const std::string& text, const std::string& caption, MessageIcon icon,
                   MessageButtons buttons) override;
    bool askText(const std::string& caption, const std::string& prompt, std::string& text,
                 std::size_t maxLength) override;
    bool chooseFont(FontChoice& font) override;
    bool chooseFile(const std::string& caption, const std::string& directory, const std::string& pattern,
                    std::string& path) override;
    void beep() override;
    void setClipboardText(const std::string& text) override;
    void clearClipboard() override { clipboard_.clear(); }
    void playSound(const std::string& file, bool waitUntilDone) override { sound_.play(file, waitUntilDone); }

private:
    QPointer<QWidget> mainWindow_;
    QtClipboard clipboard_;
    QtSound sound_;
};

}  // namespace tavlo

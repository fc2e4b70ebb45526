#pragma once

#include "app/menu/HelpCommands.h"
#include "gui/help/HelpIndex.h"

#include <QWidget>

#include <memory>
#include <string>

class QLineEdit;
class QListWidget;
class QTextBrowser;

namespace tavlo {

// The help window: the pages of one help file, with an index of keywords beside them. Each
// request names its help file; a request for another file switches the window to that file's
// pages. A request for a file without pages opens nothing.
class HelpViewer : public QWidget, public HelpEngine {
public:
    explicit HelpViewer(QWidget* parent = nullptr);
    ~HelpViewer() override;

    bool showContents(const std::string& helpFile);
    bool showUsingHelp(const std::string& helpFile);
    // The first page whose keyword starts with `key`; without one, the contents with the index
    // showing the key, as a partial-key search does.
    bool showKey(const std::string& helpFile, const std::string& key);
    // Closes the window.
    void quit();

    bool open(const std::string& file, HelpRequest request, const std::string& key) override;
    void quit(const std::string& file) override;

    QString currentSet() const;
    QUrl currentPage() const;

private:
    bool loadSet(const std::string& helpFile);
    void showPage(const QUrl& page);
    void fillIndex(const QString& filter);
    void openSelectedKeyword();

    std::unique_ptr<HelpIndex> index_;
    QTextBrowser* browser_;
    QLineEdit* keyEdit_;
    QListWidget* keywords_;
};

}  // namespace tavlo

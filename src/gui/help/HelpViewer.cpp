/*
 * A top-level help window that pairs a QTextBrowser with a keyword list, which can be filtered,
 * built from a HelpIndex. Every public request first goes through loadSet. loadSet builds an index
 * for the named file and gives up if that index is empty. It replaces the current index only when
 * the set name differs, and then brings the window forward. showPage is the one place that
 * navigates, and it ignores invalid URLs. Each list item carries its page URL under kPageRole, so
 * opening a keyword needs no second lookup.
 */
#include "gui/help/HelpViewer.h"

#include "gui/display/ByteText.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QSplitter>
#include <QTextBrowser>
#include <QToolBar>
#include <QVBoxLayout>

namespace tavlo {
namespace {

constexpr const char* kWindowTitle = "Quorvane Chat Help";
constexpr int kPageRole = Qt::UserRole;

}  // namespace

HelpViewer::HelpViewer(QWidget* parent)
    : QWidget(parent, Qt::Window),
      browser_(new QTextBrowser),
      keyEdit_(new QLineEdit),
      keywords_(new QListWidget)
{
    setWindowTitle(QLatin1String(kWindowTitle));
    resize(720, 520);

    auto* tools = new QToolBar;
    // With no set loaded, or an empty one, contentsPage is invalid and showPage does nothing.
    tools->addAction(tr("Contents"), this, [this] { showPage(index_ ? index_->contentsPage() : QUrl()); });
    QAction* back = tools->addAction(tr("Back"), browser_, &QTextBrowser::backward);
    QAction* forward = tools->addAction(tr("Forward"), browser_, &QTextBrowser::forward);
    tools->addAction(tr("Using Help"), this, [this] { showPage(HelpIndex::usingHelpPage()); });
    // Both buttons stay disabled until the browser reports history through backwardAvailable and
    // forwardAvailable.
    back->setEnabled(false);
    forward->setEnabled(false);
    connect(browser_, &QTextBrowser::backwardAvailable, back, &QAction::setEnabled);
    connect(browser_, &QTextBrowser::forwardAvailable, forward, &QAction::setEnabled);

    // The title follows the page's own title. A page without one leaves just the fixed window
    // title.
    connect(browser_, &QTextBrowser::sourceChanged, this, [this] {
        const QString title = browser_->documentTitle();
        setWindowTitle(title.isEmpty() ? QLatin1String(kWindowTitle)
                                       : QLatin1String(kWindowTitle) + QStringLiteral(" - ") + title);
    });

    keyEdit_->setPlaceholderText(tr("Type a keyword"));
    // textEdited fires only when the user types, not on setText, so showKey refills the list
    // itself.
    connect(keyEdit_, &QLineEdit::textEdited, this, &HelpViewer::fillIndex);
    connect(keyEdit_, &QLineEdit::returnPressed, this, &HelpViewer::openSelectedKeyword);
    connect(keywords_, &QListWidget::itemActivated, this, &HelpViewer::openSelectedKeyword);

    auto* indexPane = new QWidget;
    auto* indexLayout = new QVBoxLayout(indexPane);
    indexLayout->setContentsMargins(0, 0, 0, 0);
    indexLayout->addWidget(new QLabel(tr("Index")));
    indexLayout->addWidget(keyEdit_);
    indexLayout->addWidget(keywords_);

    auto* split = new QSplitter;
    split->addWidget(indexPane);
    split->addWidget(browser_);
    // Extra width on resizing goes to the browser; the keyword pane keeps its starting 200 pixels.
    split->setStretchFactor(1, 1);
    split->setSizes({200, 520});

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tools);
    layout->addWidget(split);
}

HelpViewer::~HelpViewer() = default;

bool HelpViewer::loadSet(const std::string& helpFile)
{
    // A fresh index is built on every request. It is simply dropped when the set is already shown.
    auto index = std::make_unique<HelpIndex>(helpFile);
    if (index->empty())
        return false;
    // For the same set, the browser history and whatever is typed in the filter are kept.
    if (!index_ || index_->setName() != index->setName()) {
        index_ = std::move(index);
        // The old set's pages would otherwise stay reachable through Back.
        browser_->clearHistory();
        keyEdit_->clear();
        fillIndex({});
    }
    show();
    raise();
    activateWindow();
    return true;
}

bool HelpViewer::showContents(const std::string& helpFile)
{
    if (!loadSet(helpFile))
        return false;
    showPage(index_->contentsPage());
    return true;
}

bool HelpViewer::showUsingHelp(const std::string& helpFile)
{
    if (!loadSet(helpFile))
        return false;
    showPage(HelpIndex::usingHelpPage());
    return true;
}

bool HelpViewer::showKey(const std::string& helpFile, const std::string& key)
{
    if (!loadSet(helpFile))
        return false;
    const QString wanted = fromByteText(key);
    keyEdit_->setText(wanted);
    fillIndex(wanted);
    const QUrl page = index_->find(wanted);
    // When no keyword matches, the contents page is shown while the list still shows the filtered
    // keywords.
    showPage(page.isValid() ? page : index_->contentsPage());
    return true;
}

void HelpViewer::quit()
{
    close();
}

bool HelpViewer::open(const std::string& file, HelpRequest request, const std::string& key)
{
    switch (request) {
    case HelpRequest::Contents:
        return showContents(file);
    case HelpRequest::HelpOnHelp:
        return showUsingHelp(file);
    case HelpRequest::PartialKey:
        return showKey(file, key);
    }
    // Reached only for a HelpRequest value that none of the cases names.
    return false;
}

// One window serves every help file, so quitting any of them closes it.
void HelpViewer::quit(const std::string&)
{
    quit();
}

QString HelpViewer::currentSet() const
{
    return index_ ? index_->setName() : QString();
}

QUrl HelpViewer::currentPage() const
{
    return browser_->source();
}

void HelpViewer::showPage(const QUrl& page)
{
    if (!page.isValid())
        return;
    browser_->setSource(page);
}

void HelpViewer::fillIndex(const QString& filter)
{
    keywords_->clear();
    if (!index_)
        return;
    for (const HelpIndex::Entry& entry : index_->entries()) {
        // The filter is trimmed so stray spaces hide nothing. Unlike find, the list shows every
        // keyword that contains the text, whether or not it is a prefix.
        if (!filter.isEmpty() && !entry.keyword.contains(filter.trimmed(), Qt::CaseInsensitive))
            continue;
        auto* item = new QListWidgetItem(entry.keyword, keywords_);
        item->setData(kPageRole, entry.page);
    }
    // Selecting the first row lets Return in the key field open it straight away.
    if (keywords_->count() > 0)
        keywords_->setCurrentRow(0);
}

void HelpViewer::openSelectedKeyword()
{
    // With no current item, as after a filter that matches nothing, the request is ignored.
    if (const QListWidgetItem* item = keywords_->currentItem())
        showPage(item->data(kPageRole).toUrl());
}

}  // namespace tavlo

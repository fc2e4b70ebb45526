#pragma once

#include <QString>
#include <QUrl>
#include <QVector>

#include <string>

namespace tavlo {

// The pages of one help file and their keywords. The pages are compiled in under
// ":/help/<name>/", named after the help file without its ".hlp"; each page lists its keywords
// in a "keywords" meta element, separated by semicolons, and starts with "index.html".
class HelpIndex {
public:
    struct Entry {
        QString keyword;
        QUrl page;
    };

    // Loads the set of `helpFile` ("tavlo.hlp", also with a folder in front); empty when the
    // program has no pages for it.
    explicit HelpIndex(const std::string& helpFile);

    bool empty() const { return entries_.isEmpty(); }
    const QString& setName() const { return setName_; }
    QUrl contentsPage() const;
    static QUrl usingHelpPage();

    // Keywords in alphabetical order.
    const QVector<Entry>& entries() const { return entries_; }
    // The first keyword that starts with `key`, ignoring case; failing that, the first one that
    // contains it. An invalid URL when none does.
    QUrl find(const QString& key) const;

private:
    void addPage(const QString& fileName);

    QString setName_;
    QVector<Entry> entries_;
};

}  // namespace tavlo

/*
 * Builds a keyword index for one set of help pages compiled into the program's resources, and
 * turns resource paths into URLs the help window can load. The constructor derives a set name from
 * the help file's path, registers the resource pages once per process, and then reads every HTML
 * page in the set's folder, collecting the keywords from its "keywords" meta element. The entries
 * are sorted by keyword, ignoring case. find walks that sorted list and prefers a keyword that
 * starts with the key over one that only contains it.
 */
#include "gui/help/HelpIndex.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include <algorithm>

// The pages sit in a static library, where nothing else would pull their registration in.
static void registerHelpPages()
{
    // Kept outside the namespace, because Q_INIT_RESOURCE must not be used inside one.
    Q_INIT_RESOURCE(HelpPages);
}

namespace tavlo {
namespace {

constexpr const char* kPagesRoot = ":/help/";
constexpr const char* kContentsFile = "index.html";
constexpr const char* kUsingHelpFile = "usinghelp.html";

QUrl resourceUrl(const QString& path)
{
    // Resource paths begin with ':', so ":/help/x/index.html" becomes "qrc:/help/x/index.html", a
    // URL that QTextBrowser loads from the resources.
    return QUrl(QStringLiteral("qrc") + path);
}

// "C:\\Games\\TAVLO.HLP" and "tavlo.hlp" both name the set "tavlo".
QString setNameOf(const std::string& helpFile)
{
    QString name = QString::fromStdString(helpFile).toLower();
    // lastIndexOf gives -1 when neither separator occurs, so mid(0) keeps the whole name. For
    // example, "c:\\games\\help.hlp" becomes "help.hlp".
    name = name.mid(static_cast<int>(std::max(name.lastIndexOf(QLatin1Char('/')), name.lastIndexOf(QLatin1Char('\\')))) + 1);
    // The name was lower-cased first, so ".HLP" is removed as well.
    if (name.endsWith(QLatin1String(".hlp")))
        name.chop(4);
    return name;
}

}  // namespace

HelpIndex::HelpIndex(const std::string& helpFile) : setName_(setNameOf(helpFile))
{
    // The function-local static makes the registration run only once, however many indexes are
    // built; the comma expression gives the static a value to hold.
    static const bool registered = (registerHelpPages(), true);
    (void)registered;
    if (setName_.isEmpty())
        return;
    const QDir folder(QLatin1String(kPagesRoot) + setName_);
    // A folder without the contents page counts as no set, so the index stays empty.
    if (!folder.exists(QLatin1String(kContentsFile)))
        return;
    for (const QString& file : folder.entryList({QStringLiteral("*.html")}, QDir::Files))
        addPage(folder.filePath(file));
    // A stable sort, so keywords that compare equal keep the order in which their pages were read.
    std::stable_sort(entries_.begin(), entries_.end(), [](const Entry& a, const Entry& b) {
        return a.keyword.compare(b.keyword, Qt::CaseInsensitive) < 0;
    });
}

void HelpIndex::addPage(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return;
    // The pattern needs the attributes in exactly this order and in double quotes; a page written
    // any other way adds no keywords.
    static const QRegularExpression keywords(QStringLiteral("<meta name=\"keywords\" content=\"([^\"]*)\""));
    const QRegularExpressionMatch match = keywords.match(QString::fromUtf8(file.readAll()));
    if (!match.hasMatch())
        return;
    for (const QString& keyword : match.captured(1).split(QLatin1Char(';'), Qt::SkipEmptyParts))
        entries_.append({keyword.trimmed(), resourceUrl(path)});
}

QUrl HelpIndex::contentsPage() const
{
    // This is also empty when the folder exists but no page lists any keywords.
    if (empty())
        return {};
    return resourceUrl(QLatin1String(kPagesRoot) + setName_ + QLatin1Char('/') + QLatin1String(kContentsFile));
}

QUrl HelpIndex::usingHelpPage()
{
    return resourceUrl(QLatin1String(kPagesRoot) + QLatin1String(kUsingHelpFile));
}

QUrl HelpIndex::find(const QString& key) const
{
    const QString wanted = key.trimmed();
    if (wanted.isEmpty())
        return {};
    for (const Entry& entry : entries_) {
        // The list is sorted, so "save" matches "Saving" by prefix before "Autosave" by
        // containment, and among several prefix matches the alphabetically first one wins.
        if (entry.keyword.startsWith(wanted, Qt::CaseInsensitive))
            return entry.page;
    }
    for (const Entry& entry : entries_) {
        if (entry.keyword.contains(wanted, Qt::CaseInsensitive))
            return entry.page;
    }
    return {};
}

}  // namespace tavlo

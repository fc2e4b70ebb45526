/*
 * Turns the client's file pattern into a Qt name filter "Description (patterns)". The text is
 * split at a bar into a description and patterns, or else read as "Text (patterns)". Each pattern
 * is then listed as written and in lower and upper case. Without a description, the patterns name
 * themselves.
 */
#include "gui/FileNameFilter.h"

#include "gui/display/ByteText.h"

#include <QRegularExpression>
#include <QStringList>

namespace tavlo {
namespace {

// "Text (patterns)": the form Qt takes, and the description the client writes before a bar.
const QRegularExpression& describedPatterns()
{
    // Group 1 is the text before the final bracket group and group 2 is its contents: "AI Files
    // (*.AI)" gives "AI Files" and "*.AI".
    static const QRegularExpression form(QStringLiteral(R"(^(.*?)\s*\(([^()]*)\)\s*$)"));
    return form;
}

QStringList inBothCases(const QString& patterns)
{
    static const QRegularExpression separators(QStringLiteral("[;\\s]+"));
    QStringList all;
    // Splits at semicolons and spaces, keeps the order and drops duplicates: "*.a;*.B" yields *.a
    // *.A *.B *.b.
    for (const QString& each : patterns.split(separators, Qt::SkipEmptyParts))
        for (const QString& variant : {each, each.toLower(), each.toUpper()})
            if (!all.contains(variant))
                all.push_back(variant);
    return all;
}

}  // namespace

QString fileNameFilter(const std::string& pattern)
{
    const QString text = fromByteText(pattern).trimmed();
    QString description;
    QString patterns = text;
    if (const qsizetype bar = text.indexOf(QLatin1Char('|')); bar >= 0) {
        description = text.left(bar).trimmed();
        patterns = text.mid(bar + 1);
        // The description repeats the patterns in brackets; the filter's own list replaces them.
        if (const QRegularExpressionMatch match = describedPatterns().match(description); match.hasMatch())
            description = match.captured(1);
    } else if (const QRegularExpressionMatch match = describedPatterns().match(text); match.hasMatch()) {
        description = match.captured(1);
        patterns = match.captured(2);
    }
    const QStringList all = inBothCases(patterns);
    // A pattern with no entries gives an empty filter.
    if (all.isEmpty())
        return {};
    if (description.isEmpty())
        description = patterns.split(QLatin1Char(';'), Qt::SkipEmptyParts).join(QLatin1Char(' ')).trimmed();
    return QStringLiteral("%1 (%2)").arg(description, all.join(QLatin1Char(' ')));
}

}  // namespace tavlo

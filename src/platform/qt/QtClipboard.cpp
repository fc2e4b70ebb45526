/*
 * Forwards set, clear and read calls to the application clipboard that QGuiApplication returns.
 */
#include "platform/qt/QtClipboard.h"

#include <QClipboard>
#include <QGuiApplication>

namespace tavlo {

void QtClipboard::setText(const QString& text)
{
    QGuiApplication::clipboard()->setText(text);
}

void QtClipboard::clear()
{
    QGuiApplication::clipboard()->clear();
}

QString QtClipboard::text() const
{
    return QGuiApplication::clipboard()->text();
}

}  // namespace tavlo

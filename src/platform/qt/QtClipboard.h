#pragma once

#include <QString>

namespace tavlo {

// The desktop clipboard. Needs a QGuiApplication.
class QtClipboard {
public:
    void setText(const QString& text);
    void clear();
    QString text() const;
};

}  // namespace tavlo

#pragma once

#include <QDialog>

namespace tavlo {

class AboutBox;

// The about box: the program icon, the title, the version, copyright and special-build lines
// and the credits, as the box holds them.
class AboutBoxView : public QDialog {
public:
    explicit AboutBoxView(const AboutBox& box, QWidget* parent = nullptr);
};

}  // namespace tavlo

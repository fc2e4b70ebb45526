#include "gui/dialogs/AboutBoxView.h"

#include "app/menu/AboutBox.h"
#include "gui/display/ByteText.h"
#include "gui/images/BitmapStore.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QVBoxLayout>

namespace tavlo {
namespace {

constexpr int kIconSize = 48;

}  // namespace

AboutBoxView::AboutBoxView(const AboutBox& box, QWidget* parent) : QDialog(parent)
{
    setWindowTitle(tr("About %1").arg(fromByteText(box.title())));

    auto* icon = new QLabel;
    icon->setPixmap(BitmapStore::appIcon(kIconSize));
    icon->setAlignment(Qt::AlignTop);

    auto* title = new QLabel(fromByteText(box.title()));
    QFont titleFont = title->font();
    titleFont.setBold(true);
    // The title is 1.3 times the default size, so a 10-point font becomes 13 points.
    titleFont.setPointSizeF(titleFont.pointSizeF() * 1.3);
    title->setFont(titleFont);
    title->setObjectName(QStringLiteral("title"));

    auto* lines = new QVBoxLayout;
    lines->addWidget(title);
    // Each of the three lines always gets its own label, even when its text is empty.
    for (const std::string* line : {&box.versionLine(), &box.copyrightLine(), &box.specialBuildLine()})
        lines->addWidget(new QLabel(fromByteText(*line)));

    auto* credits = new QListWidget;
    for (const std::string& line : box.credits())
        credits->addItem(fromByteText(line));
    // The credits can be scrolled but not selected.
    credits->setSelectionMode(QAbstractItemView::NoSelection);
    lines->addWidget(credits);

    auto* top = new QHBoxLayout;
    top->addWidget(icon);
    top->addLayout(lines, 1);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);

    // Passing this installs the layout on the dialog, which takes ownership of the widgets added
    // through the nested layouts.
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(buttons);
}

}  // namespace tavlo

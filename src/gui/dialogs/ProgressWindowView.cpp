/*
 * Shows a ProgressWindow's state in a non-modal Qt dialog. The constructor builds the widgets and
 * the grid. refresh() copies the picture, text, bar value, clock text and the visibility of bar,
 * clock and Cancel from the state object, which the view only reads and keeps by reference. Both
 * the Cancel button and Escape reach reject(), which calls the owner's cancel callback instead of
 * closing the window itself.
 */
#include "gui/dialogs/ProgressWindowView.h"

#include "app/frontend/ProgressWindow.h"
#include "gui/display/ByteText.h"
#include "gui/images/BitmapStore.h"

#include <QGridLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

namespace tavlo {

ProgressWindowView::ProgressWindowView(const ProgressWindow& window, std::function<void()> cancel, QWidget* parent)
    : QDialog(parent),
      window_(window),
      cancel_(std::move(cancel)),
      picture_(new QLabel),
      text_(new QLabel),
      bar_(new QProgressBar),
      clock_(new QLabel),
      cancelButton_(new QPushButton(tr("Cancel")))
{
    setWindowTitle(tr("Quorvane Chat"));
    // Non-modal, so the rest of the application keeps taking input while the window is up.
    setModal(false);
    picture_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    text_->setWordWrap(true);
    text_->setMinimumWidth(240);
    bar_->setRange(0, 100);
    bar_->setTextVisible(false);
    // The clock keeps its width as the digits change.
    clock_->setFont(QFont(QStringLiteral("monospace")));
    // The button goes through reject() so that it and Escape share one path.
    connect(cancelButton_, &QPushButton::clicked, this, &ProgressWindowView::reject);

    auto* layout = new QGridLayout(this);
    // The picture spans all three rows on the left, and text and bar span columns 1 and 2. The
    // clock and Cancel share the last row, and column 1 stretches so Cancel stays at the right
    // edge.
    layout->addWidget(picture_, 0, 0, 3, 1);
    layout->addWidget(text_, 0, 1, 1, 2);
    layout->addWidget(bar_, 1, 1, 1, 2);
    layout->addWidget(clock_, 2, 1);
    layout->addWidget(cancelButton_, 2, 2, Qt::AlignRight);
    layout->setColumnStretch(1, 1);
    // Shows the state as it is at construction, before the owner's first refresh().
    refresh();
}

void ProgressWindowView::refresh()
{
    // Every part is rewritten on each call, so one refresh() covers any change to the state.
    picture_->setPixmap(BitmapStore::bitmap(window_.pictureId()));
    text_->setText(fromByteText(window_.text()));
    bar_->setValue(window_.barPercent());
    clock_->setText(fromByteText(window_.clockText()));
    bar_->setVisible(window_.shows(ProgressWindow::Bar));
    clock_->setVisible(window_.shows(ProgressWindow::Clock));
    cancelButton_->setVisible(window_.shows(ProgressWindow::CancelButton));
}

void ProgressWindowView::reject()
{
    // Escape would close the window; only the Cancel button may, and only where it is shown.
    if (!window_.shows(ProgressWindow::CancelButton))
        return;
    // QDialog::reject() is never called, so the window stays open until the owner closes it; an
    // empty callback makes Cancel do nothing.
    if (cancel_)
        cancel_();
}

}  // namespace tavlo

/*
 * Binds one spin box, the players at this computer, to a LarkspurJoinDialog held by reference. The
 * box starts at the dialog's value, every change goes to the dialog, and the box then shows what
 * the dialog kept. Join and Cancel end the window through a button box, and run is true only for
 * Join.
 */
#include "gui/dialogs/LarkspurJoinDialogView.h"

#include "lobby/larkspur/LarkspurJoinDialog.h"
#include "lobby/larkspur/LarkspurText.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>

namespace tavlo {

LarkspurJoinDialogView::LarkspurJoinDialogView(LarkspurJoinDialog& dialog, QWidget* parent)
    : QDialog(parent),
      dialog_(dialog),
      players_(new QSpinBox),
      join_(new QPushButton(QString::fromUtf8(LarkspurDialogText::JoinButton))),
      cancel_(new QPushButton(QString::fromUtf8(LarkspurDialogText::Cancel)))
{
    using namespace LarkspurDialogText;
    setWindowTitle(QString::fromUtf8(JoinTitle));
    players_->setRange(LarkspurJoinDialog::kPlayersRange.minimum, LarkspurJoinDialog::kPlayersRange.maximum);
    // Set after the range so the dialog's starting value is not clamped by the spin box's default
    // range.
    players_->setValue(dialog_.players());
    join_->setDefault(true);
    connect(players_, &QSpinBox::valueChanged, this, [this](int value) {
        dialog_.setPlayers(value);
        const QSignalBlocker quiet(players_);
        // The box shows what the dialog kept; if the dialog keeps 2 when 3 is entered, the box
        // returns to 2. The blocker stops this setValue from calling setPlayers again.
        players_->setValue(dialog_.players());
    });

    auto* buttons = new QDialogButtonBox;
    buttons->addButton(join_, QDialogButtonBox::AcceptRole);
    buttons->addButton(cancel_, QDialogButtonBox::RejectRole);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QFormLayout(this);
    layout->addRow(new QLabel(QString::fromUtf8(JoinPrompt)));
    layout->addRow(QString::fromUtf8(SitePlayers), players_);
    layout->addRow(buttons);
    players_->setFocus();
}

bool LarkspurJoinDialogView::run() { return exec() == Accepted; }

}  // namespace tavlo

/*
 * Steps through players with a LarkspurPlayerDialog held by reference. Typing a name, choosing a
 * type and pressing Get AI each go to the dialog, and then refresh rewrites the name, the type,
 * the AI path, and Next's caption and enabled state from it. Next goes through pressNext, which
 * accepts the window once the dialog reports it is closed; otherwise the window stays on the same
 * player or moves to the next one. run returns true at once when the dialog is already closed.
 */
#include "gui/dialogs/LarkspurPlayerDialogView.h"

#include "gui/display/ByteText.h"
#include "lobby/larkspur/LarkspurPlayerDialog.h"
#include "lobby/larkspur/LarkspurText.h"
#include "lobby/larkspur/LarkspurTokens.h"
#include "platform/StringTable.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>

namespace tavlo {
namespace {

// Wide enough to read the end of a path.
constexpr int kPathColumns = 36;

// Reads a string-table entry by id and turns its bytes into a QString.
QString tableText(int id) { return fromByteText(stringOrStandIn(id)); }

}  // namespace

LarkspurPlayerDialogView::LarkspurPlayerDialogView(LarkspurPlayerDialog& dialog, QWidget* parent)
    : QDialog(parent),
      dialog_(dialog),
      name_(new QLineEdit),
      type_(new QComboBox),
      getAi_(new QPushButton(QString::fromUtf8(LarkspurDialogText::GetAi))),
      aiPath_(new QLineEdit),
      next_(new QPushButton),
      cancel_(new QPushButton(QString::fromUtf8(LarkspurDialogText::Cancel)))
{
    using namespace LarkspurDialogText;
    setWindowTitle(QString::fromUtf8(PlayerTitle));
    name_->setMaxLength(static_cast<int>(kMaxPlayerNameLength));
    // In the order of PlayerType.
    type_->addItem(tableText(LarkspurText::Human));
    type_->addItem(tableText(LarkspurText::Computer));
    // The chosen file is shown, not typed: only "Get AI" picks one.
    aiPath_->setReadOnly(true);
    // NoFocus keeps Tab from stopping on a field that cannot be edited.
    aiPath_->setFocusPolicy(Qt::NoFocus);
    aiPath_->setMinimumWidth(aiPath_->fontMetrics().averageCharWidth() * kPathColumns);
    next_->setDefault(true);

    connect(name_, &QLineEdit::textEdited, this, [this](const QString& typed) {
        dialog_.setName(toByteText(typed));
        refresh();
    });
    connect(type_, &QComboBox::currentIndexChanged, this, [this](int index) {
        // The combo index is cast straight to PlayerType, so this relies on the item order added
        // above.
        dialog_.setType(static_cast<LarkspurPlayerDialog::PlayerType>(index));
        refresh();
    });
    connect(getAi_, &QPushButton::clicked, this, [this] {
        dialog_.getAi();
        refresh();
    });
    connect(next_, &QPushButton::clicked, this, &LarkspurPlayerDialogView::pressNext);
    connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);

    auto* ai = new QHBoxLayout;
    ai->addWidget(getAi_);
    ai->addWidget(aiPath_, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(next_);
    buttons->addWidget(cancel_);

    auto* layout = new QFormLayout(this);
    layout->addRow(QString::fromUtf8(PlayerName), name_);
    layout->addRow(QString::fromUtf8(PlayerType), type_);
    layout->addRow(ai);
    layout->addRow(buttons);

    refresh();
    name_->setFocus();
}

// A dialog that is already closed has nothing to ask, so it counts as taken without showing the
// window.
bool LarkspurPlayerDialogView::run() { return dialog_.closed() || exec() == Accepted; }

void LarkspurPlayerDialogView::pressNext()
{
    // The player index is remembered to tell a refused name, where the index stays, from a move to
    // the next player.
    const int asked = dialog_.current();
    dialog_.pressNext();
    if (dialog_.closed()) {
        accept();
        return;
    }
    refresh();
    // A refusal keeps the name for correcting; the next player starts in an empty box.
    name_->setFocus();
    // The same index means the name was refused; selecting it all lets the next keystrokes replace
    // it.
    if (dialog_.current() == asked)
        name_->selectAll();
}

void LarkspurPlayerDialogView::refresh()
{
    const QString name = fromByteText(dialog_.name());
    if (name_->text() != name)
        name_->setText(name);
    {
        // Blocked so setting the index does not fire currentIndexChanged, which would call setType
        // and refresh again.
        const QSignalBlocker quiet(type_);
        type_->setCurrentIndex(static_cast<int>(dialog_.type()));
    }
    getAi_->setEnabled(dialog_.getAiEnabled());
    aiPath_->setText(fromByteText(dialog_.aiPath()));
    // The caption id comes from the dialog, so the button's text can differ from one player to the
    // next.
    next_->setText(tableText(dialog_.nextCaptionId()));
    next_->setEnabled(dialog_.nextEnabled());
}

}  // namespace tavlo

/*
 * Builds the create-a-game form over a CreateGameDialog held by reference, so the dialog must
 * outlive the view. Each field passes its typed text straight to the dialog. OK goes through
 * pressOk: the window is accepted only when the dialog's ok() agrees, and otherwise refresh copies
 * the dialog's values back into the fields. Cancel rejects without asking the dialog, and run
 * reports whether the window ended accepted.
 */
#include "gui/dialogs/CreateGameDialogView.h"

#include "chatui/CreateGameDialog.h"
#include "gui/display/ByteText.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace tavlo {
namespace {

// Wide enough for a whole description.
constexpr int kDescriptionColumns = 48;
// Room for four average characters in each player-limit box.
constexpr int kNumberColumns = 4;

// Makes a label whose buddy is the box, so the label's mnemonic moves focus to that box.
QLabel* label(const char* text, QLineEdit* buddy)
{
    auto* shown = new QLabel(QString::fromUtf8(text));
    shown->setBuddy(buddy);
    return shown;
}

// Width is the average character width times the columns, plus 12 pixels; with 7-pixel characters
// and 4 columns that gives 40 pixels.
int widthOf(const QLineEdit* box, int columns) { return box->fontMetrics().averageCharWidth() * columns + 12; }

}  // namespace

CreateGameDialogView::CreateGameDialogView(CreateGameDialog& dialog, QWidget* parent)
    : QDialog(parent),
      dialog_(dialog),
      channelName_(new QLineEdit),
      description_(new QLineEdit),
      min_(new QLineEdit),
      max_(new QLineEdit),
      ok_(new QPushButton(QString::fromUtf8(CreateGameDialogText::Ok))),
      cancel_(new QPushButton(QString::fromUtf8(CreateGameDialogText::Cancel)))
{
    using namespace CreateGameDialogText;
    setWindowTitle(fromByteText(dialog.title()));
    description_->setMaxLength(static_cast<int>(GameChannelRequest::kDescriptionLimit));
    description_->setMinimumWidth(widthOf(description_, kDescriptionColumns));
    // The limit boxes keep a fixed width, while the description only has a minimum, so it grows
    // with the stretched column set below.
    min_->setFixedWidth(widthOf(min_, kNumberColumns));
    max_->setFixedWidth(widthOf(max_, kNumberColumns));
    ok_->setDefault(true);

    // textEdited comes only from typing, so refresh's setText calls are not sent back to the
    // dialog.
    connect(channelName_, &QLineEdit::textEdited, this,
            [this](const QString& text) { dialog_.setChannelName(toByteText(text)); });
    connect(description_, &QLineEdit::textEdited, this,
            [this](const QString& text) { dialog_.setDescription(toByteText(text)); });
    connect(min_, &QLineEdit::textEdited, this, [this](const QString& text) { dialog_.setMinText(toByteText(text)); });
    connect(max_, &QLineEdit::textEdited, this, [this](const QString& text) { dialog_.setMaxText(toByteText(text)); });
    connect(ok_, &QPushButton::clicked, this, &CreateGameDialogView::pressOk);
    connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);

    auto* players = new QHBoxLayout;
    players->addWidget(new QLabel(QString::fromUtf8(Players)));
    players->addWidget(label(Min, min_));
    players->addWidget(min_);
    players->addWidget(label(Max, max_));
    players->addWidget(max_);
    players->addStretch(1);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(ok_);
    buttons->addWidget(cancel_);

    auto* layout = new QGridLayout(this);
    layout->addWidget(label(ChannelName, channelName_), 0, 0);
    layout->addWidget(channelName_, 0, 1);
    layout->addWidget(label(Description, description_), 1, 0);
    layout->addWidget(description_, 1, 1);
    layout->addLayout(players, 2, 0, 1, 2);
    layout->addLayout(buttons, 3, 0, 1, 2);
    layout->setColumnStretch(1, 1);

    // The fields are filled from the dialog's current values before the window is shown.
    refresh();
    description_->setFocus();
}

bool CreateGameDialogView::run() { return exec() == Accepted; }

void CreateGameDialogView::pressOk()
{
    // On refusal the dialog may have put back a value, so the fields are reread and the window
    // stays open.
    if (dialog_.ok()) {
        accept();
        return;
    }
    refresh();
}

void CreateGameDialogView::refresh()
{
    const auto show = [](QLineEdit* box, const std::string& text) {
        const QString shown = fromByteText(text);
        // Writing only changed text keeps the cursor where the user left it in the fields that did
        // not change.
        if (box->text() != shown)
            box->setText(shown);
    };
    show(channelName_, dialog_.channelName());
    show(description_, dialog_.description());
    show(min_, dialog_.minText());
    show(max_, dialog_.maxText());
}

}  // namespace tavlo

/*
 * Shows a ConnectionInfoDialog in a Qt window. The nickname list holds the dialog's entries, and
 * the edit text, password, remember box and its label are written from the dialog by refresh. The
 * user's edits go to the dialog's setters. Picking an entry makes the dialog select it, and then
 * the whole view is reloaded. OK, Cancel, Escape and closing the window go through accept or
 * reject, which store the dialog's answer for runModal to return. dialog_ is set only from
 * showDialog until runModal ends, and the signal handlers dereference it unguarded.
 */
#include "gui/dialogs/ConnectionInfoDialogView.h"

#include "gui/images/BitmapIds.h"
#include "gui/images/BitmapStore.h"
#include "gui/display/ByteText.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace tavlo {

ConnectionInfoDialogView::ConnectionInfoDialogView(QWidget* parent)
    : QDialog(parent),
      nickname_(new QComboBox),
      password_(new QLineEdit),
      remember_(new QCheckBox),
      rememberLabel_(new QLabel(tr("Remember Password:")))
{
    setWindowTitle(tr("Connection Information"));

    auto* map = new QLabel;
    map->setPixmap(BitmapStore::bitmap(BitmapId::NicknameMap));
    map->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    auto* divider = new QFrame;
    divider->setFrameShape(QFrame::VLine);
    divider->setFrameShadow(QFrame::Sunken);

    nickname_->setEditable(true);
    // NoInsert keeps typed names out of the list, so the items stay exactly the dialog's entries.
    nickname_->setInsertPolicy(QComboBox::NoInsert);
    // An inline completion would take the first Return for itself (accepting the completed
    // name); with three entries there is nothing to complete, and Return must press OK.
    nickname_->setCompleter(nullptr);
    nickname_->lineEdit()->setMaxLength(static_cast<int>(ConnectionInfoDialog::kNicknameLimit));
    password_->setEchoMode(QLineEdit::Password);
    password_->setMaxLength(static_cast<int>(ConnectionInfoDialog::kPasswordLimit));
    rememberLabel_->setBuddy(remember_);

    // Only the user's own actions are forwarded; refresh() writes the widgets without them.
    connect(nickname_, &QComboBox::activated, this, [this](int index) {
        // activated fires only on a user's choice, so setCurrentIndex in refresh never loops back
        // into select.
        dialog_->select(index);
        // Selecting an entry can change the nickname text, password and remember state the dialog
        // holds, so everything is read back.
        refresh();
        nickname_->setFocus();
    });
    connect(nickname_->lineEdit(), &QLineEdit::textEdited, this,
            [this](const QString& text) { dialog_->setNicknameText(toByteText(text)); });
    connect(password_, &QLineEdit::textEdited, this,
            [this](const QString& text) { dialog_->setPasswordText(toByteText(text)); });
    // clicked, not toggled: refresh's setChecked emits no clicked, so the dialog hears only the
    // user's own clicks.
    connect(remember_, &QCheckBox::clicked, this, [this](bool on) { dialog_->setRememberChecked(on); });

    buttons_ = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::Help,
                                    Qt::Vertical);
    // These connect to the overridden accept and reject, so the dialog is asked for an answer
    // whichever way the window ends.
    connect(buttons_, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons_, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(buttons_, &QDialogButtonBox::helpRequested, this, [this] { dialog_->help(); });

    auto* rememberRow = new QHBoxLayout;
    rememberRow->addWidget(rememberLabel_);
    rememberRow->addWidget(remember_);
    rememberRow->addStretch();

    auto* column = new QVBoxLayout;
    column->addWidget(new QLabel(tr("Nickname(s):")));
    column->addWidget(nickname_);
    column->addWidget(new QLabel(tr("Password(s):")));
    column->addWidget(password_);
    column->addLayout(rememberRow);
    column->addStretch();
    column->addWidget(buttons_);

    auto* top = new QHBoxLayout;
    top->addWidget(map);
    top->addWidget(divider);
    top->addLayout(column);

    serverSection_ = makeServerSection();
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(serverSection_);
}

QWidget* ConnectionInfoDialogView::makeServerSection()
{
    auto* section = new QGroupBox(tr("Site name"));
    auto* grid = new QGridLayout(section);
    auto* server = new QComboBox;
    auto* port = new QComboBox;
    server->setEditable(true);
    port->setEditable(true);
    grid->addWidget(new QLabel(tr("Server")), 0, 0);
    grid->addWidget(server, 0, 1);
    grid->addWidget(new QLabel(tr("Port")), 0, 2);
    grid->addWidget(port, 0, 3);
    section->setEnabled(false);
    section->setVisible(false);
    return section;
}

void ConnectionInfoDialogView::showDialog(ConnectionInfoDialog& dialog)
{
    dialog_ = &dialog;
    // Cleared first so a second run does not add the entries twice.
    nickname_->clear();
    for (const std::string& entry : dialog.entries())
        nickname_->addItem(fromByteText(entry));
    refresh();
    nickname_->setFocus();
}

int ConnectionInfoDialogView::runModal(ConnectionInfoDialog& dialog)
{
    showDialog(dialog);
    // Reset on each run so an earlier run's answer is not returned; accept or reject overwrite it.
    answer_ = DialogAnswer::Cancel;
    exec();
    // The dialog pointer is held only for the length of the run.
    dialog_ = nullptr;
    return answer_;
}

void ConnectionInfoDialogView::refresh()
{
    // The index is set first because an editable combo box copies the chosen item's text into its
    // edit field; the next line then puts the dialog's own nickname text there.
    nickname_->setCurrentIndex(dialog_->selection());
    nickname_->setEditText(fromByteText(dialog_->nicknameText()));
    password_->setText(fromByteText(dialog_->passwordText()));
    remember_->setChecked(dialog_->rememberChecked());
    remember_->setVisible(dialog_->rememberVisible());
    rememberLabel_->setVisible(dialog_->rememberVisible());
}

void ConnectionInfoDialogView::accept()
{
    // The answer comes from the dialog's ok(); with no dialog attached, Cancel is recorded.
    answer_ = dialog_ ? dialog_->ok() : DialogAnswer::Cancel;
    QDialog::accept();
}

void ConnectionInfoDialogView::reject()
{
    // Cancel is also asked of the dialog, which returns the answer runModal hands out.
    answer_ = dialog_ ? dialog_->cancel() : DialogAnswer::Cancel;
    QDialog::reject();
}

}  // namespace tavlo

/*
 * Edits a LarkspurCreateDialog held by reference. The channel name is shown read-only. Changes to
 * the tournament box and the two spin boxes go to the dialog, and then refresh rewrites every
 * widget from it, including the site-player range the dialog reports. The topic goes to the dialog
 * as typed and is rewritten only when it differs. Create and Cancel end the window through the
 * button box, and run is true only for Create.
 */
#include "gui/dialogs/LarkspurCreateDialogView.h"

#include "gui/display/ByteText.h"
#include "lobby/larkspur/LarkspurCreateDialog.h"
#include "lobby/larkspur/LarkspurText.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>

namespace tavlo {
namespace {

// Wide enough for a good part of a topic.
constexpr int kTopicColumns = 48;

QString text(const char* fixed) { return QString::fromUtf8(fixed); }

}  // namespace

LarkspurCreateDialogView::LarkspurCreateDialogView(LarkspurCreateDialog& dialog, QWidget* parent)
    : QDialog(parent),
      dialog_(dialog),
      channelName_(new QLineEdit),
      tournament_(new QCheckBox(text(LarkspurDialogText::Tournament))),
      maxPlayers_(new QSpinBox),
      sitePlayers_(new QSpinBox),
      topic_(new QLineEdit),
      create_(new QPushButton(text(LarkspurDialogText::Create))),
      cancel_(new QPushButton(text(LarkspurDialogText::Cancel)))
{
    using namespace LarkspurDialogText;
    setWindowTitle(text(CreateTitle));
    channelName_->setReadOnly(true);
    // The maximum-players range is fixed once; the site-player range is read from the dialog on
    // each refresh.
    maxPlayers_->setRange(LarkspurCreateDialog::kMaxPlayersRange.minimum,
                          LarkspurCreateDialog::kMaxPlayersRange.maximum);
    topic_->setMaxLength(static_cast<int>(LarkspurCreateDialog::kMaxTopicLength));
    topic_->setMinimumWidth(topic_->fontMetrics().averageCharWidth() * kTopicColumns);
    create_->setDefault(true);

    connect(tournament_, &QCheckBox::toggled, this, [this](bool checked) {
        dialog_.setTournament(checked);
        // Reread after each change because the dialog reports the site-player range anew, and that
        // range and its value can differ from before.
        refresh();
    });
    connect(maxPlayers_, &QSpinBox::valueChanged, this, [this](int value) {
        dialog_.setMaxPlayers(value);
        refresh();
    });
    connect(sitePlayers_, &QSpinBox::valueChanged, this, [this](int value) {
        dialog_.setSitePlayers(value);
        refresh();
    });
    // No refresh here; textEdited fires only for typing, so the topic is not echoed back while
    // being typed.
    connect(topic_, &QLineEdit::textEdited, this, [this](const QString& typed) { dialog_.setTopic(toByteText(typed)); });

    auto* buttons = new QDialogButtonBox;
    buttons->addButton(create_, QDialogButtonBox::AcceptRole);
    buttons->addButton(cancel_, QDialogButtonBox::RejectRole);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QFormLayout(this);
    layout->addRow(text(ChannelName), channelName_);
    layout->addRow(tournament_);
    layout->addRow(text(MaximumPlayers), maxPlayers_);
    layout->addRow(text(SitePlayers), sitePlayers_);
    layout->addRow(text(Topic), topic_);
    layout->addRow(buttons);

    refresh();
    topic_->setFocus();
}

bool LarkspurCreateDialogView::run() { return exec() == Accepted; }

void LarkspurCreateDialogView::refresh()
{
    channelName_->setText(fromByteText(dialog_.channelName()));
    // The blockers stop setChecked, setValue and setRange from firing the handlers above, which
    // would send the dialog the values it just gave and call refresh again.
    const QSignalBlocker quietTournament(tournament_);
    const QSignalBlocker quietMax(maxPlayers_);
    const QSignalBlocker quietSite(sitePlayers_);
    tournament_->setChecked(dialog_.tournament());
    maxPlayers_->setValue(dialog_.maxPlayers());
    // The range is set before the value so the value is not clamped by the old range; with an old
    // maximum of 2, a new value of 4 set first would become 2.
    sitePlayers_->setRange(dialog_.sitePlayersRange().minimum, dialog_.sitePlayersRange().maximum);
    sitePlayers_->setValue(dialog_.sitePlayers());
    const QString topic = fromByteText(dialog_.topic());
    if (topic_->text() != topic)
        topic_->setText(topic);
}

}  // namespace tavlo

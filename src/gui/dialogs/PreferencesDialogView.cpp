/*
 * Shows a PreferencesDialog's three check boxes and its working font. The boxes start from the
 * dialog's values and pass every toggle on to it. The font button asks the dialog to choose a
 * font, and the label is then redrawn from the dialog's working font. run maps the window's result
 * to DialogAnswer Ok or Cancel; OK and Cancel themselves do not call the dialog.
 */
#include "gui/dialogs/PreferencesDialogView.h"

#include "gui/display/ByteText.h"
#include "platform/Ui.h"
#include "settings/PreferencesDialog.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace tavlo {

PreferencesDialogView::PreferencesDialogView(PreferencesDialog& dialog, QWidget* parent)
    : QDialog(parent),
      dialog_(dialog),
      sixteenBit_(new QCheckBox(tr("Use 16 bit sounds"))),
      sounds_(new QCheckBox(tr("Sounds on"))),
      filter_(new QCheckBox(tr("Filter incoming text for bad language"))),
      fontButton_(new QPushButton(tr("Choose Font for channel messages"))),
      fontLabel_(new QLabel),
      buttons_(new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::Help))
{
    setWindowTitle(tr("Preferences"));

    // The boxes are set before their toggled signals are connected, so the starting values are not
    // sent back to the dialog as changes.
    sixteenBit_->setChecked(dialog_.sixteenBitChecked());
    sounds_->setChecked(dialog_.soundsChecked());
    filter_->setChecked(dialog_.filterChecked());
    connect(sixteenBit_, &QCheckBox::toggled, this, [this](bool on) { dialog_.setSixteenBitChecked(on); });
    connect(sounds_, &QCheckBox::toggled, this, [this](bool on) { dialog_.setSoundsChecked(on); });
    connect(filter_, &QCheckBox::toggled, this, [this](bool on) { dialog_.setFilterChecked(on); });

    auto* program = new QGroupBox(tr("Program Options"));
    auto* programLayout = new QVBoxLayout(program);
    programLayout->addWidget(sixteenBit_);
    programLayout->addWidget(sounds_);

    connect(fontButton_, &QPushButton::clicked, this, &PreferencesDialogView::chooseFont);
    auto* chat = new QGroupBox(tr("Chat Options"));
    auto* chatLayout = new QVBoxLayout(chat);
    chatLayout->addWidget(filter_);
    chatLayout->addWidget(fontButton_);
    chatLayout->addWidget(fontLabel_);

    connect(buttons_, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons_, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(buttons_, &QDialogButtonBox::helpRequested, this, [this] { dialog_.help(); });

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(program);
    layout->addWidget(chat);
    layout->addWidget(buttons_);
    showFont();
}

int PreferencesDialogView::run()
{
    return exec() == Accepted ? DialogAnswer::Ok : DialogAnswer::Cancel;
}

void PreferencesDialogView::chooseFont()
{
    dialog_.chooseFont();
    // The label is rebuilt from whatever working font the dialog holds after choosing.
    showFont();
}

void PreferencesDialogView::showFont()
{
    const FontChoice& font = dialog_.workingFont();
    // A face "Mono" at 10 points, weight 700 and italic reads "Mono, 10 pt, bold, italic".
    QString text = tr("%1, %2 pt").arg(fromByteText(font.faceName)).arg(font.pointSize);
    // Weights run from 100 to 900; 700 and above count as bold, so 600 shows no "bold" while 700
    // does.
    if (font.weight >= 700)
        text += tr(", bold");
    if (font.italic)
        text += tr(", italic");
    fontLabel_->setText(text);
}

}  // namespace tavlo

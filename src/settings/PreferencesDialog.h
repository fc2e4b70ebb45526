#pragma once

#include "platform/Ui.h"
#include "settings/HelpFile.h"
#include "settings/PreferencesRecord.h"

namespace tavlo {

// Control ids of the "Preferences" dialog template.
namespace PreferencesControl {
constexpr int Ok = 1;
constexpr int Cancel = 2;
constexpr int Help = 9;
constexpr int Filter = 601;
constexpr int SixteenBitSounds = 602;
constexpr int SoundsOn = 603;
constexpr int ChooseFont = 604;
}  // namespace PreferencesControl

// The "Preferences" dialog without its window: check boxes and a working copy of the font,
// filled from the record when the dialog is made. Only accept() writes the record back, so
// closing without it (Cancel) changes nothing.
class PreferencesDialog {
public:
    PreferencesDialog(PreferencesRecord& record, Ui& ui, HelpOpener openHelp);

    bool filterChecked() const { return filter_; }
    bool soundsChecked() const { return sounds_; }
    bool sixteenBitChecked() const { return sixteenBit_; }
    void setFilterChecked(bool checked) { filter_ = checked; }
    void setSoundsChecked(bool checked) { sounds_ = checked; }
    void setSixteenBitChecked(bool checked) { sixteenBit_ = checked; }
    const FontChoice& workingFont() const { return font_; }

    // "Choose Font for channel messages": the chooser seeded from the working font; on OK the
    // choice becomes the working font.
    void chooseFont();
    // OK: the check boxes and the working font go into the record. The caller then applies
    // displayFont(record) to the message display.
    void accept();
    // Help on the dialog's topic; returns whether help opened.
    bool help();

private:
    PreferencesRecord& record_;
    Ui& ui_;
    HelpOpener openHelp_;
    bool filter_ = false;
    bool sounds_ = false;
    bool sixteenBit_ = false;
    FontChoice font_;
};

}  // namespace tavlo

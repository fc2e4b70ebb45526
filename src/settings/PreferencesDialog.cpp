/*
 * Copies the record's values into working fields when constructed. chooseFont() replaces only the
 * working font, and accept() copies everything back, so dropping the object is the Cancel path.
 */
#include "settings/PreferencesDialog.h"

#include "settings/DisplayFont.h"

namespace tavlo {
namespace {

constexpr int kHelpTopicString = 1000;

}  // namespace

PreferencesDialog::PreferencesDialog(PreferencesRecord& record, Ui& ui, HelpOpener openHelp)
    : record_(record),
      ui_(ui),
      openHelp_(std::move(openHelp)),
      filter_(record.filter),
      sounds_(record.sounds),
      sixteenBit_(record.soundDepth != 0),
      font_(recordFont(record))
{
}

void PreferencesDialog::chooseFont()
{
    FontChoice chosen = font_;
    if (ui_.chooseFont(chosen))
        font_ = chosen;
}

void PreferencesDialog::accept()
{
    record_.filter = filter_;
    record_.sounds = sounds_;
    record_.soundDepth = sixteenBit_ ? 1 : 0;
    // A face name longer than the record keeps leaves the old face in place.
    storeRecordFont(record_, font_);
}

bool PreferencesDialog::help()
{
    return openHelpTopic(kHelpTopicString, ui_, openHelp_);
}

}  // namespace tavlo

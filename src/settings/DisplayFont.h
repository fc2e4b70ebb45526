#pragma once

#include "platform/Ui.h"
#include "settings/PreferencesRecord.h"

namespace tavlo {

// The record's font as it seeds the font chooser.
FontChoice recordFont(const PreferencesRecord& record);
// Takes a chosen font into the record. A face name longer than the record keeps is not taken
// (the face stays as it was); the size, weight and italic flag are.
void storeRecordFont(PreferencesRecord& record, const FontChoice& font);
// The font of the message display: the point number is used as the character height in pixels.
FontChoice displayFont(const PreferencesRecord& record);
// The right click on the message display: the chooser seeded from the record; on OK the choice
// goes straight into the record. Returns whether a font was chosen.
bool chooseDisplayFont(PreferencesRecord& record, Ui& ui);

}  // namespace tavlo

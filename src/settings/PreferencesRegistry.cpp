/*
 * Keeps the PreferencesRecord as named integer and text values under kPreferencesKey. Loading
 * reads each value and falls back to a fresh record's default for any value that cannot be read.
 * When the key cannot be opened, loading writes the record as it stands and reports false. Saving
 * writes the values in a fixed order and stops at the first failure.
 */
#include "settings/PreferencesRegistry.h"

#include "settings/RegistryKey.h"

namespace tavlo {
namespace {

namespace Value {
constexpr const char* Left = "Left";
constexpr const char* Right = "Right";
constexpr const char* Top = "Top";
constexpr const char* Bottom = "Bottom";
constexpr const char* Sounds = "Sounds";
constexpr const char* SoundDepth = "SoundDepth";
constexpr const char* Filter = "Filter";
constexpr const char* FontName = "FontName";
constexpr const char* FontHeight = "FontHeight";
constexpr const char* FontPoint = "FontPoint";
constexpr const char* FontWeight = "FontWeight";
constexpr const char* FontItalic = "FontItalic";
}  // namespace Value

void readInt(RegistryKey& key, const char* name, std::int32_t& field, std::int32_t fallback)
{
    // The fallback replaces whatever the failed read may have left in the field.
    if (!key.readInt(name, field))
        field = fallback;
}

void readBool(RegistryKey& key, const char* name, bool& field, bool fallback)
{
    // Reading into a local keeps the field unchanged unless the read succeeds; any non-zero stored
    // value is true.
    std::int32_t stored = 0;
    field = key.readInt(name, stored) ? stored != 0 : fallback;
}

}  // namespace

bool loadPreferences(PreferencesRecord& record)
{
    RegistryKey key;
    if (!key.openUnderRoot(kPreferencesKey, true)) {
        // Writes the current record so the key exists at the next start; false tells the caller
        // nothing was loaded.
        savePreferences(record);
        return false;
    }
    // A fresh record supplies the member defaults, for example Right 500 and Bottom 400.
    const PreferencesRecord defaults;
    readInt(key, Value::Left, record.left, defaults.left);
    readInt(key, Value::Right, record.right, defaults.right);
    readInt(key, Value::Top, record.top, defaults.top);
    readInt(key, Value::Bottom, record.bottom, defaults.bottom);
    readBool(key, Value::Sounds, record.sounds, defaults.sounds);
    readInt(key, Value::SoundDepth, record.soundDepth, defaults.soundDepth);
    readBool(key, Value::Filter, record.filter, defaults.filter);
    // The buffer holds 31 characters plus the terminator; a name that does not read into it gives
    // the default face.
    char fontName[PreferencesRecord::kFontNameLimit + 1];
    record.fontName = key.readText(Value::FontName, fontName, sizeof fontName) ? fontName : defaults.fontName;
    readInt(key, Value::FontHeight, record.fontHeight, defaults.fontHeight);
    readInt(key, Value::FontPoint, record.fontPoint, defaults.fontPoint);
    readInt(key, Value::FontWeight, record.fontWeight, defaults.fontWeight);
    readInt(key, Value::FontItalic, record.fontItalic, defaults.fontItalic);
    key.close();
    return true;
}

bool savePreferences(const PreferencesRecord& record)
{
    RegistryKey key;
    if (!key.createUnderRoot(kPreferencesKey, "Preferences", 0))
        return false;
    // The && chain stops at the first failed write and returns false, leaving values written
    // before it in place; the bools are stored as 1 or 0.
    return key.writeInt(Value::Left, record.left) && key.writeInt(Value::Right, record.right) &&
           key.writeInt(Value::Top, record.top) && key.writeInt(Value::Bottom, record.bottom) &&
           key.writeInt(Value::Sounds, record.sounds ? 1 : 0) && key.writeInt(Value::SoundDepth, record.soundDepth) &&
           key.writeInt(Value::Filter, record.filter ? 1 : 0) && key.writeText(Value::FontName, record.fontName) &&
           key.writeInt(Value::FontHeight, record.fontHeight) && key.writeInt(Value::FontPoint, record.fontPoint) &&
           key.writeInt(Value::FontWeight, record.fontWeight) && key.writeInt(Value::FontItalic, record.fontItalic);
}

}  // namespace tavlo

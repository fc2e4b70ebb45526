/*
 * Tests ConnectionInfoDialog, which picks the login identity from two remembered nickname slots
 * plus a Guest entry, kept as default values under ClassesRoot in Tavlo\LastSel and
 * Tavlo\NickN\Nick and Pass. ScriptedView plays the user: every run records what the window shows
 * and then performs the next queued script, so multi-run flows such as a refused nickname followed
 * by a fixed one can be traced. chooseIdentity keeps running the window until OK brings a valid
 * nickname or the user cancels; the choice is stored before the nickname is checked. Passwords are
 * kept and handed on encoded by encodePassword, and typed text is cut to the box limits.
 */
#include "settings/ConnectionInfoDialog.h"

#include "support/ScriptedUi.h"
#include "support/TestEnvironment.h"
#include "net/PasswordEncoding.h"
#include "platform/RegistryStore.h"
#include "settings/Configuration.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <deque>
#include <functional>

namespace tavlo {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// What the window shows when a run opens.
struct Shown {
    // The three entries offered: two slot nicknames, or their placeholders, and Guest.
    std::vector<std::string> entries;
    int selection;
    std::string nickname;
    std::string password;
    bool remember;
    bool rememberVisible;
};

// A window whose user acts out one queued script per run; with none left it cancels.
class ScriptedView : public ConnectionInfoView {
public:
    using Script = std::function<int(ConnectionInfoDialog&)>;

    // The snapshot is taken before the script acts, so it shows the state the run opened with,
    // including anything stored by a previous refused run.
    int runModal(ConnectionInfoDialog& dialog) override
    {
        shown.push_back({dialog.entries(), dialog.selection(), dialog.nicknameText(), dialog.passwordText(),
                         dialog.rememberChecked(), dialog.rememberVisible()});
        // With no script left the run cancels, which ends chooseIdentity instead of running the
        // window forever.
        if (scripts.empty())
            return dialog.cancel();
        // Copied before pop_front, which destroys the front element.
        Script script = scripts.front();
        scripts.pop_front();
        return script(dialog);
    }

    std::deque<Script> scripts;
    std::vector<Shown> shown;
};

// The simplest script: accept whatever the window opened with.
int pressOk(ConnectionInfoDialog& dialog)
{
    return dialog.ok();
}

class ConnectionInfoDialogTest : public test::TestEnvironment {
protected:
    void SetUp() override
    {
        TestEnvironment::SetUp();
        identity = defaultLoginIdentity(Configuration());
    }

    // Writes the unnamed default value of the key, the empty value name.
    static void writeDefault(const std::string& key, const std::string& text)
    {
        RegistryStore& store = RegistryStore::instance();
        store.createKey(RegistryRoot::ClassesRoot, key);
        store.setValue(RegistryRoot::ClassesRoot, key, "", RegistryValue::ofText(text));
    }
    // Returns a marker for a value that cannot be read, so an absent value is told apart from an
    // empty one.
    static std::string readDefault(const std::string& key)
    {
        RegistryValue value;
        if (RegistryStore::instance().getValue(RegistryRoot::ClassesRoot, key, "", value) != RegistryError::Success)
            return "<missing>";
        return value.text;
    }
    // Fills the last selection and both slots in one call.
    void storeSlots(const std::string& lastSelection, const std::string& nick1, const std::string& pass1,
                    const std::string& nick2, const std::string& pass2)
    {
        writeDefault("Tavlo\\LastSel", lastSelection);
        writeDefault("Tavlo\\Nick1\\Nick", nick1);
        writeDefault("Tavlo\\Nick1\\Pass", pass1);
        writeDefault("Tavlo\\Nick2\\Nick", nick2);
        writeDefault("Tavlo\\Nick2\\Pass", pass2);
    }
    bool choose() { return dialog.chooseIdentity(view, identity); }

    NicknameStore store;
    test::ScriptedUi ui;
    std::vector<std::pair<std::string, std::string>> helpOpened;
    // Declared after store and ui, which it keeps references to; the help callback records each
    // request and reports success.
    ConnectionInfoDialog dialog{store, ui, [this](const std::string& file, const std::string& key) {
                                    helpOpened.emplace_back(file, key);
                                    return true;
                                }};
    ScriptedView view;
    LoginIdentity identity;
};

TEST_F(ConnectionInfoDialogTest, FreshRegistryOffersPlaceholdersAndCreatesTheValues)
{
    // One run that accepts at once, on a registry with no Tavlo values.
    view.scripts = {pressOk};
    ASSERT_TRUE(choose());
    ASSERT_EQ(view.shown.size(), 1u);
    EXPECT_THAT(view.shown[0].entries, ElementsAre("NickName1", "NickName2", "Guest"));
    EXPECT_EQ(view.shown[0].selection, 0);
    EXPECT_EQ(view.shown[0].nickname, "NickName1");
    EXPECT_EQ(view.shown[0].password, "");
    EXPECT_FALSE(view.shown[0].remember);
    EXPECT_TRUE(view.shown[0].rememberVisible);

    // The untouched placeholder is not stored, but it is a valid nickname to log in with.
    EXPECT_EQ(readDefault("Tavlo\\LastSel"), "0");
    // The values read as empty, not as the missing marker, so the run created them without storing
    // the placeholder.
    for (const char* key : {"Tavlo\\Nick1\\Nick", "Tavlo\\Nick1\\Pass", "Tavlo\\Nick2\\Nick", "Tavlo\\Nick2\\Pass"})
        EXPECT_EQ(readDefault(key), "") << key;
    EXPECT_EQ(identity.nickname, "NickName1");
    EXPECT_EQ(identity.server, "127.0.0.1");
    EXPECT_EQ(identity.port, 4000);
}

TEST_F(ConnectionInfoDialogTest, LastSelectionIsReadLeniently)
{
    struct Case {
        const char* stored;
        int selection;
    };
    // Leading digits are parsed after an optional space or plus and anything after them is
    // ignored; values above 2, even ones too large for an int, give 2, while negative or
    // non-numeric text gives 0.
    const Case cases[] = {{"0", 0}, {"1", 1}, {"2", 2},  {"7", 2},   {"-3", 0},
                          {"abc", 0}, {" 1", 1}, {"+1", 1}, {"1x", 1}, {"99999999999999999999", 2}};
    for (const auto& c : cases) {
        storeSlots(c.stored, "anna", "", "bob", "");
        // open reads the registry again each time, so every case sees its own stored slots without
        // a run.
        dialog.open(identity);
        EXPECT_EQ(dialog.selection(), c.selection) << c.stored;
        EXPECT_EQ(dialog.nicknameText(), dialog.entries()[static_cast<std::size_t>(c.selection)]) << c.stored;
        // Only Guest, at index 2, hides the remember box.
        EXPECT_EQ(dialog.rememberVisible(), c.selection != 2) << c.stored;
    }
}

TEST_F(ConnectionInfoDialogTest, RememberedPasswordIsKeptWithoutEncodingItAgain)
{
    // The stored password is already encoded text.
    const std::string remembered = encodePassword("secret");
    storeSlots("1", "anna", remembered, "bob", "");
    // LastSel points at slot 1, so the run opens on bob and the script switches to anna.
    view.scripts = {[](ConnectionInfoDialog& d) {
        d.select(0);
        return d.ok();
    }};
    ASSERT_TRUE(choose());
    EXPECT_THAT(view.shown[0].entries, ElementsAre("anna", "bob", "Guest"));
    EXPECT_EQ(view.shown[0].nickname, "bob");
    // The box shows the state of bob, who has no stored password.
    EXPECT_FALSE(view.shown[0].remember);
    EXPECT_EQ(identity.nickname, "anna");
    // The stored text is passed on as it is, not encoded a second time.
    EXPECT_EQ(identity.password, remembered);
    EXPECT_EQ(readDefault("Tavlo\\Nick1\\Pass"), remembered);
    EXPECT_EQ(readDefault("Tavlo\\LastSel"), "0");

    // The next run shows the encoded text; changing one character encodes the whole new text.
    std::string edited = remembered;
    // Changes the last character, x to y and any other to x, so edited always differs from
    // remembered.
    edited.back() = edited.back() == 'x' ? 'y' : 'x';
    view.scripts = {[&edited](ConnectionInfoDialog& d) {
        d.setPasswordText(edited);
        return d.ok();
    }};
    ASSERT_TRUE(choose());
    // The second run opens on slot 0, now the last selection, showing the stored encoded text with
    // remember checked.
    EXPECT_EQ(view.shown[1].password, remembered);
    EXPECT_TRUE(view.shown[1].remember);
    // Any edit makes the box count as typed text, so the whole new text is encoded.
    EXPECT_EQ(identity.password, encodePassword(edited));
    EXPECT_NE(identity.password, edited);
    EXPECT_EQ(readDefault("Tavlo\\Nick1\\Pass"), encodePassword(edited));
}

TEST_F(ConnectionInfoDialogTest, ClearedRememberBoxForgetsThePasswordButLogsInWithIt)
{
    // A new nickname and password over a slot that had a password stored.
    storeSlots("0", "anna", encodePassword("old"), "", "");
    view.scripts = {[](ConnectionInfoDialog& d) {
        d.setNicknameText("carl");
        d.setPasswordText("pw");
        d.setRememberChecked(false);
        return d.ok();
    }};
    ASSERT_TRUE(choose());
    EXPECT_EQ(identity.nickname, "carl");
    EXPECT_EQ(identity.password, encodePassword("pw"));
    EXPECT_EQ(readDefault("Tavlo\\Nick1\\Nick"), "carl");
    // The cleared box erases the stored password, yet the identity above still carries the encoded
    // pw.
    EXPECT_EQ(readDefault("Tavlo\\Nick1\\Pass"), "");
}

TEST_F(ConnectionInfoDialogTest, SlotWithANicknameIsStoredEvenWhenItShowsThePlaceholder)
{
    // Slot 1 is empty and slot 2 holds bob; LastSel opens the run on slot 2.
    storeSlots("1", "", "", "bob", "");
    view.scripts = {[](ConnectionInfoDialog& d) {
        d.setNicknameText("NickName2");
        d.setPasswordText("pw");
        d.setRememberChecked(true);
        return d.ok();
    }};
    ASSERT_TRUE(choose());
    // Typed text equal to the placeholder is stored here because the slot held a nickname; in the
    // fresh-registry case an untouched placeholder was not.
    EXPECT_EQ(readDefault("Tavlo\\Nick2\\Nick"), "NickName2");
    EXPECT_EQ(readDefault("Tavlo\\Nick2\\Pass"), encodePassword("pw"));
    // Slot 1 was not selected and stays empty.
    EXPECT_EQ(readDefault("Tavlo\\Nick1\\Nick"), "");
}

TEST_F(ConnectionInfoDialogTest, GuestHidesTheRememberBoxAndStoresOnlyTheSelection)
{
    storeSlots("0", "anna", encodePassword("secret"), "bob", encodePassword("other"));
    view.scripts = {[](ConnectionInfoDialog& d) {
        // Selecting Guest clears the password, shows Guest as the nickname and hides and unchecks
        // remember.
        d.select(2);
        EXPECT_FALSE(d.rememberVisible());
        EXPECT_FALSE(d.rememberChecked());
        EXPECT_EQ(d.passwordText(), "");
        EXPECT_EQ(d.nicknameText(), "Guest");
        d.setNicknameText("visitor");
        d.setPasswordText("pw");
        return d.ok();
    }};
    ASSERT_TRUE(choose());
    EXPECT_EQ(identity.nickname, "visitor");
    EXPECT_EQ(identity.password, encodePassword("pw"));
    // For Guest only the selection is stored; both slots keep their nicknames and passwords.
    EXPECT_EQ(readDefault("Tavlo\\LastSel"), "2");
    EXPECT_EQ(readDefault("Tavlo\\Nick1\\Nick"), "anna");
    EXPECT_EQ(readDefault("Tavlo\\Nick1\\Pass"), encodePassword("secret"));
    EXPECT_EQ(readDefault("Tavlo\\Nick2\\Nick"), "bob");
}

TEST_F(ConnectionInfoDialogTest, UnreadableStoredNicknameIsShownAsPlaceholderButNotErased)
{
    // 100 characters is too long to be read back as a nickname.
    const std::string tooLong(100, 'n');
    storeSlots("0", tooLong, "", "bob", "");
    dialog.open(identity);
    EXPECT_THAT(dialog.entries(), ElementsAre("NickName1", "bob", "Guest"));
    // The slot shows its placeholder while the registry keeps the long text.
    EXPECT_EQ(readDefault("Tavlo\\Nick1\\Nick"), tooLong);
}

TEST_F(ConnectionInfoDialogTest, SelectionIsClampedAndSwitchesThePassword)
{
    storeSlots("0", "anna", encodePassword("secret"), "bob", "");
    dialog.open(identity);
    // Indexes past either end are clamped to 0 or 2.
    dialog.select(5);
    EXPECT_EQ(dialog.selection(), 2);
    dialog.select(-1);
    EXPECT_EQ(dialog.selection(), 0);
    // Switching to a slot with a stored password shows that encoded text and checks remember.
    EXPECT_EQ(dialog.passwordText(), encodePassword("secret"));
    EXPECT_TRUE(dialog.rememberChecked());
    dialog.select(1);
    EXPECT_EQ(dialog.nicknameText(), "bob");
    EXPECT_EQ(dialog.passwordText(), "");
    // A slot without a password shows an empty box and leaves remember unchecked.
    EXPECT_FALSE(dialog.rememberChecked());
}

TEST_F(ConnectionInfoDialogTest, TypingIsCutToTheBoxLimitsNeverInsideACharacter)
{
    struct Case {
        std::string typed;
        std::string nickname;  // cut to 9 bytes
        std::string password;  // cut to 8 bytes
    };
    // In the second row the two-byte sequence ends at byte 9, so the nickname keeps it while the
    // password, limited to 8, drops both bytes; in the third a second three-byte sequence would
    // run to byte 12.
    const Case cases[] = {
        {"abcdefghijkl", "abcdefghi", "abcdefgh"},
        {"abcdefg\xc3\xa9x", "abcdefg\xc3\xa9", "abcdefg"},                 // e acute across the 8th byte
        {"abcdef\xe2\x82\xac\xe2\x82\xac", "abcdef\xe2\x82\xac", "abcdef"},  // a euro sign across both
        {"abcdefgh\xe9\xe9", "abcdefgh\xe9", "abcdefgh"},                    // single-byte text is cut exactly
    };
    // Opened once; each set call replaces the whole text, so the cases do not pile up.
    dialog.open(identity);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        dialog.setNicknameText(c.typed);
        dialog.setPasswordText(c.typed);
        EXPECT_EQ(dialog.nicknameText(), c.nickname);
        EXPECT_EQ(dialog.passwordText(), c.password);
    }
}

TEST_F(ConnectionInfoDialogTest, InvalidNicknameIsStoredRefusedAndTheDialogRunsAgain)
{
    const LoginIdentity before = identity;
    // Three runs: a digit first is refused, an underscore is refused, and anna is taken.
    view.scripts = {
        [](ConnectionInfoDialog& d) {
            d.setNicknameText("9lives");
            d.setPasswordText("pw");
            return d.ok();
        },
        [](ConnectionInfoDialog& d) {
            d.setNicknameText("ann_a");
            return d.ok();
        },
        [](ConnectionInfoDialog& d) {
            d.setNicknameText("anna");
            return d.ok();
        },
    };
    ASSERT_TRUE(choose());
    ASSERT_EQ(view.shown.size(), 3u);
    // Each refused choice was already stored, and the next run shows it.
    EXPECT_EQ(view.shown[1].nickname, "9lives");
    EXPECT_EQ(view.shown[2].nickname, "ann_a");
    // One error box for each refused run.
    ASSERT_EQ(ui.boxes.size(), 2u);
    for (const auto& box : ui.boxes) {
        EXPECT_EQ(box.text,
                  "Invalid nick. It must only be letters and numbers, start with a letter and be <= 9 characters.");
        EXPECT_EQ(box.caption, "Error");
    }
    EXPECT_EQ(identity.nickname, "anna");
    EXPECT_EQ(readDefault("Tavlo\\Nick1\\Nick"), "anna");
    // The dialog leaves the user name alone.
    EXPECT_EQ(identity.userName, before.userName);
}

TEST_F(ConnectionInfoDialogTest, CancelLeavesTheIdentityAlone)
{
    const LoginIdentity before = identity;
    // An invalid nickname, then a cancel on the second run: chooseIdentity returns false and the
    // identity keeps its earlier values.
    view.scripts = {[](ConnectionInfoDialog& d) {
                        d.setNicknameText("1bad");
                        return d.ok();
                    },
                    [](ConnectionInfoDialog& d) {
                        d.setNicknameText("good");
                        return d.cancel();
                    }};
    EXPECT_FALSE(choose());
    EXPECT_EQ(identity.nickname, before.nickname);
    EXPECT_EQ(identity.password, before.password);
    // The refused nickname was stored before it was checked, and cancel does not undo that.
    EXPECT_EQ(readDefault("Tavlo\\Nick1\\Nick"), "1bad");
}

TEST_F(ConnectionInfoDialogTest, HelpOpensTheNicknameTopic)
{
    // help returns the callback's result and opens the nickname topic without a message box.
    EXPECT_TRUE(dialog.help());
    EXPECT_THAT(helpOpened, ElementsAre(std::pair<std::string, std::string>{"tavlo.hlp", "Nicknames and Passwords"}));
    EXPECT_THAT(ui.boxes, IsEmpty());
}

TEST(NicknameRule, LettersAndDigitsStartingWithALetterUpToNine)
{
    struct Case {
        const char* nickname;
        bool valid;
    };
    // Nine characters is the longest accepted; empty text, a leading digit, underscore, space,
    // hyphen and non-ASCII bytes at either end are refused.
    const Case cases[] = {
        {"a", true},           {"A9", true},      {"NickName1", true}, {"abcdefghi", true},
        {"abcdefghij", false}, {"", false},       {"1abc", false},     {"ab_c", false},
        {"ab c", false},       {"ab-c", false},   {"\xc3\xa4" "bc", false}, {"abc\xc3\xa4", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(isValidNickname(c.nickname), c.valid) << c.nickname;
}

TEST(LoginIdentityDefaults, TakeTheConfiguredServer)
{
    Configuration configuration;
    configuration.server.host = "chat.example";
    configuration.server.port = 4100;
    // Nickname, user, host and real name get fixed placeholder texts, while server and port come
    // from the configuration.
    const LoginIdentity identity = defaultLoginIdentity(configuration);
    EXPECT_EQ(identity.nickname, "Nickname");
    EXPECT_EQ(identity.password, "");
    EXPECT_EQ(identity.userName, "UserName");
    EXPECT_EQ(identity.hostName, "HostName");
    EXPECT_EQ(identity.realName, "RealName");
    EXPECT_EQ(identity.server, "chat.example");
    EXPECT_EQ(identity.port, 4100);
}

}  // namespace
}  // namespace tavlo

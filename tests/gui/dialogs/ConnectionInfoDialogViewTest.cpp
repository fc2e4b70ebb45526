/*
 * Tests the nickname and password dialog view over a ConnectionInfoDialog that reads and writes a
 * NicknameStore and talks to a scripted UI. The fixture stores slot 1 before each test, so the
 * dialog opens with that slot's nickname and password chosen. Some tests call open() and
 * showDialog() and inspect the widgets directly. Others go through chooseIdentity(), which runs
 * the view modally while a queued timer types and presses its buttons. Each of those tests then
 * checks what reached the LoginIdentity and the store.
 */
#include "gui/dialogs/ConnectionInfoDialogView.h"

#include "Screenshots.h"
#include "support/ScriptedUi.h"
#include "support/TestEnvironment.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace tavlo {
namespace {

class ConnectionInfoDialogViewTest : public test::TestEnvironment {
protected:
    void SetUp() override
    {
        TestEnvironment::SetUp();
        // Every test starts with slot 1 holding "anna" and a password already in stored form, so
        // the dialog has one remembered entry to show.
        store.writeSlot(1, {"anna", "ENCODED1"});
    }

    NicknameStore store;
    test::ScriptedUi ui;
    // Declared after store and ui, so both are built before the dialog takes references to them.
    ConnectionInfoDialog dialog{store, ui, {}};
    LoginIdentity identity;
};

TEST_F(ConnectionInfoDialogViewTest, ShowsTheStoredSlotsAndHidesTheServerSection)
{
    dialog.open(identity);
    ConnectionInfoDialogView view;
    view.showDialog(dialog);
    view.show();

    QComboBox& nickname = *view.nicknameBox();
    // Slot 1 shows as the first entry, followed by a default second slot name and a Guest entry,
    // three items in all.
    ASSERT_EQ(nickname.count(), 3);
    EXPECT_EQ(nickname.itemText(0), "anna");
    EXPECT_EQ(nickname.itemText(1), "NickName2");
    EXPECT_EQ(nickname.itemText(2), "Guest");
    EXPECT_EQ(nickname.currentText(), "anna");
    EXPECT_EQ(view.passwordBox()->text(), "ENCODED1");
    EXPECT_TRUE(view.rememberBox()->isChecked());
    EXPECT_TRUE(view.rememberBox()->isVisible());
    // The server part of the dialog is both hidden and disabled, so a hidden field cannot still
    // take focus or input.
    EXPECT_FALSE(view.serverSection()->isVisible());
    EXPECT_FALSE(view.serverSection()->isEnabled());
    test::saveScreenshot(view, "nickname_dialog");
}

TEST_F(ConnectionInfoDialogViewTest, GuestHidesTheRememberBoxAndASlotShowsItAgain)
{
    dialog.open(identity);
    ConnectionInfoDialogView view;
    view.showDialog(dialog);
    view.show();

    // Emitting activated stands in for a user's pick without opening the popup; choosing Guest
    // (index 2) hides the remember controls and clears the password.
    emit view.nicknameBox()->activated(2);
    EXPECT_EQ(dialog.selection(), 2);
    EXPECT_FALSE(view.rememberBox()->isVisible());
    EXPECT_FALSE(view.rememberLabel()->isVisible());
    EXPECT_TRUE(view.passwordBox()->text().isEmpty());
    EXPECT_EQ(view.nicknameBox()->currentText(), "Guest");

    // Picking the stored slot again brings back both the remember box and its stored password.
    emit view.nicknameBox()->activated(0);
    EXPECT_TRUE(view.rememberBox()->isVisible());
    EXPECT_EQ(view.passwordBox()->text(), "ENCODED1");
}

TEST_F(ConnectionInfoDialogViewTest, TypedNicknameReachesTheIdentityOnOk)
{
    ConnectionInfoDialogView view;
    QTimer::singleShot(0, &view, [&view] {
        QLineEdit& nick = *view.nicknameBox()->lineEdit();
        nick.selectAll();
        QTest::keyClicks(&nick, "bert");
        view.passwordBox()->selectAll();
        QTest::keyClicks(view.passwordBox(), "secret");
        view.rememberBox()->click();
        QTest::mouseClick(view.buttons()->button(QDialogButtonBox::Ok), Qt::LeftButton);
    });

    // chooseIdentity runs the view itself, so the queued lambda is what answers the dialog.
    ASSERT_TRUE(dialog.chooseIdentity(view, identity));
    EXPECT_EQ(identity.nickname, "bert");
    EXPECT_FALSE(identity.password.empty());
    // The identity gets a non-empty password that differs from the typed text, so the dialog
    // transforms it before handing it over.
    EXPECT_NE(identity.password, "secret");
    NicknameSlot stored;
    ASSERT_TRUE(store.readSlot(1, stored));
    // The typed nickname replaces the one in slot 1, even though the password is not remembered.
    EXPECT_EQ(stored.nickname, "bert");
    // The remember box was ticked and then clicked off.
    EXPECT_TRUE(stored.password.empty());
}

TEST_F(ConnectionInfoDialogViewTest, CancelLeavesTheIdentityAlone)
{
    ConnectionInfoDialogView view;
    identity.nickname = "before";
    QTimer::singleShot(0, &view, [&view] {
        QTest::keyClicks(view.nicknameBox()->lineEdit(), "x");
        QTest::mouseClick(view.buttons()->button(QDialogButtonBox::Cancel), Qt::LeftButton);
    });
    // Cancel makes chooseIdentity return false, and the identity keeps the nickname set before the
    // call.
    EXPECT_FALSE(dialog.chooseIdentity(view, identity));
    EXPECT_EQ(identity.nickname, "before");
}

TEST_F(ConnectionInfoDialogViewTest, BoxesTakeNoMoreThanTheDialogsLimits)
{
    dialog.open(identity);
    ConnectionInfoDialogView view;
    view.showDialog(dialog);
    view.passwordBox()->clear();
    QTest::keyClicks(view.passwordBox(), "0123456789");
    // Ten digits typed, eight kept: the password box stops at eight characters.
    EXPECT_EQ(dialog.passwordText(), "01234567");
    view.nicknameBox()->lineEdit()->clear();
    QTest::keyClicks(view.nicknameBox()->lineEdit(), "abcdefghijkl");
    // Twelve letters typed, nine kept: the nickname box stops at nine characters.
    EXPECT_EQ(dialog.nicknameText(), "abcdefghi");
}

TEST_F(ConnectionInfoDialogViewTest, ReturnInEitherBoxPressesOk)
{
    // Runs once with focus where the dialog puts it, which is the nickname box, and once with
    // focus moved to the password box.
    for (bool inPassword : {false, true}) {
        SCOPED_TRACE(inPassword ? "password" : "nickname");
        ConnectionInfoDialogView view;
        LoginIdentity chosen;
        QTimer::singleShot(0, &view, [&view, inPassword] {
            // Waits for activation so that focusWidget() names a widget inside this dialog when
            // Return is sent.
            ASSERT_TRUE(QTest::qWaitForWindowActive(&view));
            if (inPassword)
                view.passwordBox()->setFocus();
            QWidget* focus = QApplication::focusWidget();
            ASSERT_NE(focus, nullptr);
            QTest::keyClick(focus, Qt::Key_Return);
            // If Return did not close the dialog, reject it so that chooseIdentity returns and the
            // expectations fail instead of the test hanging.
            if (view.isVisible())
                view.reject();
        });
        EXPECT_TRUE(dialog.chooseIdentity(view, chosen));
        // Return accepts the preselected slot, so the chosen nickname is the stored "anna".
        EXPECT_EQ(chosen.nickname, "anna");
    }
}

}  // namespace
}  // namespace tavlo

/*
 * Tests UserListView and its model against a live UserList. A burst of adds, removals, renames and
 * mode changes must reach the model row by row with no reset. Popup entries come from the core,
 * and the chosen command goes to a handler. Clicks toggle selection in the core. Rows draw their
 * icon, colour and texts, and the scroll place survives a refill.
 */
#include "Screenshots.h"
#include "chatui/SquelchList.h"
#include "gui/display/ByteText.h"
#include "gui/images/BitmapStore.h"
#include "gui/lists/UserListView.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tavlo {
namespace {

// Separators are listed as "--", so a whole menu can be compared as one vector of texts.
std::vector<QString> actionTexts(QMenu& menu)
{
    std::vector<QString> texts;
    for (QAction* action : menu.actions())
        texts.push_back(action->isSeparator() ? QStringLiteral("--") : action->text());
    return texts;
}

class UserListViewTest : public ::testing::Test {
protected:
    SquelchList squelch;
    // Declared after squelch, so the list is built after the squelch list it is given.
    UserList users{squelch, true};
};

TEST_F(UserListViewTest, ModelFollowsABurstOfChangesRowByRow)
{
    UserListView view(users);
    QAbstractItemModelTester tester(&view.userModel(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    QSignalSpy resets(&view.userModel(), &QAbstractItemModel::modelReset);

    for (int n = 0; n < 300; ++n) {
        // Every 7th user is marked "@", and every 5th that is not a multiple of 7 is marked "+".
        // For example, n = 0 gives "@user0" and n = 5 gives "+user185".
        const char* mark = n % 7 == 0 ? "@" : n % 5 == 0 ? "+" : "";
        // 37 and 1000 share no factor, so (n * 37) % 1000 gives 300 different numbers for n below
        // 300, and so 300 different names.
        users.addUser(mark + std::string("user") + std::to_string((n * 37) % 1000));
    }
    for (int n = 0; n < 300; n += 3)
        users.removeUser("user" + std::to_string((n * 37) % 1000), false);
    for (int n = 1; n < 300; n += 11)
        users.renameUser("user" + std::to_string((n * 37) % 1000), "renamed" + std::to_string(n));
    users.applyMode('+', 'o', "renamed12");
    // user0 was already passed to removeUser at n = 0, so this mode change names a user taken out
    // earlier.
    users.applyMode('-', 'o', "user0");

    // With the tester attached, each change must arrive as its own insert, remove or data signal.
    EXPECT_EQ(resets.count(), 0) << "a change is passed on as itself, never as a rebuild";
    const UserListModel& model = view.userModel();
    ASSERT_EQ(model.rowCount(), users.rowCount());
    for (int row = 0; row < users.rowCount(); ++row)
        EXPECT_EQ(model.data(model.index(row), Qt::DisplayRole).toString(),
                  fromByteText(users.entryAt(row)->displayString()))
            << "row " << row;
}

TEST_F(UserListViewTest, PopupEntriesComeFromTheCoreAndItsChoiceIsForwarded)
{
    users.addUser("anna");
    users.addUser("@bob");
    // anna is squelched, so her popup offers "Unsquelch" instead of "Squelch".
    users.toggleSquelch("anna");
    UserListView view(users);
    UserPopupState state;
    view.setPopupState([&] { return state; });
    std::vector<UserPopupCommand> chosen;
    view.setCommandHandler([&](UserPopupCommand command) { chosen.push_back(command); });
    // Rows are looked up through the core, because the list's order need not follow the order
    // users were added.
    const int anna = users.listIndex(*users.find("anna"));
    const int bob = users.listIndex(*users.find("bob"));

    auto plain = view.makePopup(bob);
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(actionTexts(*plain), std::vector<QString>{QStringLiteral("Squelch this user")});
    // Opening a popup also records the clicked user in the core.
    EXPECT_EQ(users.lastClicked(), users.find("bob"));

    state.iAmOperator = true;
    auto operatorPopup = view.makePopup(anna);
    EXPECT_EQ(actionTexts(*operatorPopup),
              (std::vector<QString>{QStringLiteral("Unsquelch this user"), QStringLiteral("Kick this user"),
                                    QStringLiteral("--"), QStringLiteral("--"),
                                    QStringLiteral("Kick and Ban this user"), QStringLiteral("Make chanop")}));
    EXPECT_EQ(users.lastClicked(), users.find("anna"));
    // Index 4 counts the two separators, so it is "Kick and Ban this user".
    operatorPopup->actions().at(4)->trigger();
    EXPECT_EQ(chosen, std::vector<UserPopupCommand>{UserPopupCommand::KickBan});

    state.inGameChannel = true;
    auto gamePopup = view.makePopup(bob);
    EXPECT_FALSE(actionTexts(*gamePopup).back() == QStringLiteral("Make chanop"));
    // In a game channel the popup drops "Make chanop", leaving five of the six entries.
    EXPECT_EQ(gamePopup->actions().size(), 5);
}

TEST_F(UserListViewTest, ClicksChooseRecipientsInTheCore)
{
    users.addUser("anna");
    users.addUser("@bob");
    users.addUser("+carl");
    UserListView view(users);
    int changes = 0;
    view.setSelectionChangedHandler([&] { ++changes; });
    view.resize(200, 160);
    view.show();
    const int bob = users.listIndex(*users.find("bob"));
    const QPoint onBob = view.visualRect(view.userModel().index(bob)).center();

    QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, onBob);
    // Selected names keep their mode mark, so bob comes back as "@bob".
    EXPECT_EQ(users.selectedNames(), std::vector<std::string>{"@bob"});
    EXPECT_TRUE(view.userModel().data(view.userModel().index(bob), UserListModel::SelectedRole).toBool());
    EXPECT_EQ(changes, 1);

    // Clicking the same row again takes the selection off, and the handler fires again.
    QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, onBob);
    EXPECT_TRUE(users.selectedNames().empty());
    EXPECT_EQ(changes, 2);

    // These calls only dress the list for the screenshot. Nothing below checks them.
    users.toggleSelected(users.listIndex(*users.find("carl")));
    users.toggleSquelch("anna");
    users.addSubEntries("carl", {"Carl AI 1"});
    users.setSubEntryTexts("carl", {"Carl AI 1"}, {"easy"});
    users.setBitmap("carl", 327);
    test::saveScreenshot(view, "user-list");
}

TEST_F(UserListViewTest, LobbyRowDrawsItsSideIconColourAndTexts)
{
    users.addUser("anna");
    users.addUser("bob");
    users.setBitmap("anna", 320);
    users.setTextColour("anna", 0x000080);
    users.setShortText("anna", "(Skarn)");
    users.addSubEntries("bob", {"Bob AI 1"});
    users.setSubEntryTexts("bob", {"Bob AI 1"}, {"easy"});
    UserListView view(users);
    view.resize(200, 160);
    view.show();
    QCoreApplication::processEvents();

    const UserListModel& model = view.userModel();
    const QModelIndex anna = model.index(users.listIndex(*users.find("anna")));
    EXPECT_EQ(model.data(anna, Qt::DisplayRole).toString(), "anna (Skarn)");
    // 0x000080 comes back with red 128, so the stored value keeps red in its low byte.
    EXPECT_EQ(model.data(anna, UserListModel::TextColourRole).value<QColor>(), QColor(128, 0, 0));
    // A sub-entry is its own row after its user, showing its name and text with two spaces between
    // them.
    EXPECT_EQ(model.data(model.index(users.rowCount() - 1), Qt::DisplayRole).toString(), "Bob AI 1  easy");

    // The side icon is drawn at the row's left edge, centred in the row.
    const QImage drawn = view.viewport()->grab().toImage();
    const QImage icon = BitmapStore::bitmap(320).toImage();
    const QRect row = view.visualRect(anna);
    // The point is 5 pixels in, halfway down the icon. The assert below makes sure it is opaque,
    // so no blending can change the drawn colour.
    const QPoint inShield(5, icon.height() / 2);
    ASSERT_EQ(icon.pixelColor(inShield).alpha(), 255);
    // The icon is centred vertically in the row. For example, a 20-pixel row with a 16-pixel icon
    // puts the icon 2 pixels below the row top.
    EXPECT_EQ(drawn.pixelColor(row.left() + inShield.x(), row.top() + (row.height() - icon.height()) / 2 + inShield.y()),
              icon.pixelColor(inShield));
}

TEST_F(UserListViewTest, FreshNamesListKeepsTheScrolledPlace)
{
    UserListView view(users);
    view.resize(200, 160);
    view.show();
    auto names = [this] {
        for (int n = 0; n < 60; ++n)
            users.addUser("user" + std::to_string(100 + n));
    };
    names();
    QCoreApplication::processEvents();
    view.scrollTo(view.model()->index(25, 0), QAbstractItemView::PositionAtTop);
    QCoreApplication::processEvents();
    ASSERT_EQ(view.indexAt(QPoint(0, 0)).row(), 25);
    EXPECT_EQ(users.topRow(), 25);

    // After clear(true), a refill of the same names followed by removeUnlisted must come back at
    // row 25.
    users.clear(true);
    QCoreApplication::processEvents();
    names();
    users.removeUnlisted();
    QCoreApplication::processEvents();
    EXPECT_EQ(view.indexAt(QPoint(0, 0)).row(), 25);

    users.clear(false);  // leaving the channel
    names();
    QCoreApplication::processEvents();
    EXPECT_EQ(view.indexAt(QPoint(0, 0)).row(), 0);
}

}  // namespace
}  // namespace tavlo

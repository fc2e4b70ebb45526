/*
 * Tests the Larkspur host's view as ann, with bob joined and a sub-entry Cat under ann, against a
 * fake host that records sent lines, token holders and error boxes. A token button gives its token
 * to whichever user-list entry the fake host reports as selected; rule rows toggle on a click or
 * Space, each change sending an mIOP line, and the timeout combo sends mTMO. Start is refused
 * until every user holds a token, then sends STARTG and disables the rule list, the tokens and
 * itself.
 */
#include "Screenshots.h"
#include "ShowView.h"
#include "gui/lobby/LarkspurHostView.h"
#include "gui/lobby/LarkspurPlayerBox.h"
#include "gui/lobby/LarkspurRuleList.h"
#include "lobby/larkspur/LarkspurHostPanel.h"
#include "unit/lobby/FakeLarkspurHost.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tavlo::test {
namespace {

using Lines = std::vector<std::string>;

// ann hosts with Cat at her site; bob joined alone.
class LarkspurHostViewTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        host.addUsers({"@ann", "bob"});
        host.list.addSubEntries("ann", {"Cat"});
        ASSERT_TRUE(panel.open());
        host.clearRecords();
        ASSERT_TRUE(showView(view, {300, 560}, ShowUntil::Active));
    }
    void TearDown() override { panel.setListener(nullptr); }

    // Scrolls first, because a row outside the visible area has no rect that a click can hit.
    void clickRow(int row)
    {
        LarkspurRuleList* list = view.ruleList();
        list->scrollToItem(list->item(row));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(row)).center());
    }

    FakeLarkspurHost host;
    LarkspurHostPanel panel{host, "ann", false};
    LarkspurHostView view{panel};
};

TEST_F(LarkspurHostViewTest, ShowsTokensRulesAndTimeoutAsThePanelHoldsThem)
{
    EXPECT_EQ(view.playerBox().nameField()->text(), "ann");
    for (int token = 0; token < kTokenCount; ++token) {
        // Each free token shows its own bitmap, 356 plus its index, and can be clicked.
        EXPECT_EQ(view.playerBox().tokenBitmap(token), 356 + token);
        EXPECT_TRUE(view.playerBox().tokenButton(token)->isEnabled());
    }
    ASSERT_EQ(view.ruleList()->count(), 26);
    EXPECT_EQ(view.ruleList()->item(0)->text(), "Short game");
    EXPECT_EQ(view.ruleList()->item(25)->text(), "Use Japanese cards");
    EXPECT_FALSE(view.ruleList()->rowShownSet(17));
    ASSERT_EQ(view.timeoutList()->count(), 6);
    EXPECT_EQ(view.timeoutList()->currentText(), "120");
    EXPECT_EQ(view.startButton()->text(), "Start the Game!");

    // bob's request for token 4 is granted by the host panel: it takes the bitmap 366 shared by
    // taken tokens and its button is disabled.
    panel.applyReceivedOptions("bob mRTK = 'bob:bob:4'");
    EXPECT_EQ(view.playerBox().tokenBitmap(4), 366);
    EXPECT_FALSE(view.playerBox().tokenButton(4)->isEnabled());
    saveScreenshot(view, "larkspur-host-panel");
}

TEST_F(LarkspurHostViewTest, TokenRowAndTimeoutReachThePanel)
{
    // The token goes to the entry selected in the user list, here Cat under ann.
    host.selected = {"Cat"};
    QTest::mouseClick(view.playerBox().tokenButton(3), Qt::LeftButton);
    EXPECT_EQ(host.sent, Lines{"mSTK = 'ann:Cat:3'"});
    // The fake host's summary of holders: ann and bob hold none, Cat holds token 3.
    EXPECT_EQ(host.tokens(), "ann:- ann/Cat:3 bob:-");
    EXPECT_FALSE(view.playerBox().tokenButton(3)->isEnabled());
    EXPECT_EQ(view.playerBox().tokenBitmap(3), 366);

    host.clearRecords();
    clickRow(17);
    clickRow(2);
    // A second click on row 17 clears it again, which sends 0.
    clickRow(17);
    EXPECT_EQ(host.sent, (Lines{"mIOP = '17:1'", "mIOP = '2:1'", "mIOP = '17:0'"}));
    EXPECT_TRUE(view.ruleList()->rowShownSet(2));
    EXPECT_FALSE(view.ruleList()->rowShownSet(17));

    host.clearRecords();
    view.ruleList()->setFocus();
    // Space toggles the current row just as a click does.
    view.ruleList()->setCurrentRow(20);
    QTest::keyClick(view.ruleList(), Qt::Key_Space);
    EXPECT_EQ(host.sent, Lines{"mIOP = '20:1'"});
    EXPECT_TRUE(view.ruleList()->rowShownSet(20));

    host.clearRecords();
    QComboBox* timeout = view.timeoutList();
    timeout->setFocus();
    // Up moves one entry earlier, from 120 to 90, and sends it at once.
    QTest::keyClick(timeout, Qt::Key_Up);
    EXPECT_EQ(host.sent, Lines{"mTMO = '90'"});
    EXPECT_EQ(panel.timeout(), 90);
}

TEST_F(LarkspurHostViewTest, StartFollowsTheRulesAndThenDisablesTokensAndList)
{
    QTest::mouseClick(view.startButton(), Qt::LeftButton);
    // With no tokens held the start is refused and the button stays enabled.
    EXPECT_EQ(host.boxes, Lines{"Error: Temp string: all users must set tokens"});
    EXPECT_TRUE(view.startButton()->isEnabled());

    panel.applyReceivedOptions("bob mRTK = 'bob:bob:1'");
    // bob holds token 1 from the received line, and ann and her Cat entry each take one here, so
    // every user now holds a token.
    host.selected = {"@ann"};
    QTest::mouseClick(view.playerBox().tokenButton(0), Qt::LeftButton);
    host.selected = {"Cat"};
    QTest::mouseClick(view.playerBox().tokenButton(2), Qt::LeftButton);
    clickRow(18);
    host.clearRecords();
    QTest::mouseClick(view.startButton(), Qt::LeftButton);
    EXPECT_EQ(host.sent, Lines{"STARTG"});
    EXPECT_FALSE(view.ruleList()->isEnabled());
    EXPECT_FALSE(view.startButton()->isEnabled());
    for (int token = 0; token < kTokenCount; ++token)
        EXPECT_FALSE(view.playerBox().tokenButton(token)->isEnabled()) << token;
}

}  // namespace
}  // namespace tavlo::test

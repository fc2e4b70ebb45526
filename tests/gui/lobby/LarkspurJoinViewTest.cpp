/*
 * Tests the Larkspur joiner's view as bob, with a sub-entry Al under him and ann as host. ann's
 * mOPT, mTMO and mSTK lines fill the rule list, the timeout field and the token buttons. The rule
 * list only shows ann's choice, while a token button just asks ann with an mRTK line addressed to
 * her and the token stays free until her answer.
 */
#include "Screenshots.h"
#include "ShowView.h"
#include "gui/lobby/LarkspurJoinView.h"
#include "gui/lobby/LarkspurPlayerBox.h"
#include "gui/lobby/LarkspurRuleList.h"
#include "lobby/larkspur/LarkspurJoinPanel.h"
#include "unit/lobby/FakeLarkspurHost.h"

#include <QLineEdit>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tavlo::test {
namespace {

using Lines = std::vector<std::string>;

// bob joins ann's game with Al at his site.
class LarkspurJoinViewTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        host.addUsers({"@ann", "bob"});
        host.list.addSubEntries("bob", {"Al"});
        ASSERT_TRUE(panel.open());
        panel.refreshOwnEntry();
        host.clearRecords();
        ASSERT_TRUE(showView(view, {300, 520}, ShowUntil::Exposed));
    }
    void TearDown() override { panel.setListener(nullptr); }

    FakeLarkspurHost host;
    LarkspurJoinPanel panel{host, "bob", false};
    LarkspurJoinView view{panel};
};

TEST_F(LarkspurJoinViewTest, ShowsTheHostsRulesTimeoutAndTokens)
{
    EXPECT_EQ(view.timeoutField()->text(), "120");
    // One mOPT value carries the whole set of rule rows, checked below for rows 0, 2, 17 and 1.
    panel.applyReceivedOptions("ann mOPT = '131077'");
    panel.applyReceivedOptions("ann mTMO = '45'");
    panel.applyReceivedOptions("ann mSTK = 'ann:ann:7'");
    EXPECT_TRUE(view.ruleList()->rowShownSet(0));
    EXPECT_TRUE(view.ruleList()->rowShownSet(2));
    EXPECT_TRUE(view.ruleList()->rowShownSet(17));
    EXPECT_FALSE(view.ruleList()->rowShownSet(1));
    EXPECT_EQ(view.timeoutField()->text(), "45");
    EXPECT_EQ(view.playerBox().tokenBitmap(7), 366);
    EXPECT_FALSE(view.playerBox().tokenButton(7)->isEnabled());
    EXPECT_EQ(view.playerBox().nameField()->text(), "bob");
    saveScreenshot(view, "larkspur-join-panel");

    // The joiner's list shows the host's choice only.
    LarkspurRuleList* list = view.ruleList();
    // The click neither changes the row nor sends anything.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(1)).center());
    EXPECT_FALSE(list->rowShownSet(1));
    EXPECT_TRUE(host.sent.empty());
}

TEST_F(LarkspurJoinViewTest, TokenButtonAsksTheHost)
{
    host.selected = {"Al"};
    QTest::mouseClick(view.playerBox().tokenButton(5), Qt::LeftButton);
    // The request goes to ann alone and names the selected entry Al and the token index.
    EXPECT_EQ(host.sent, Lines{"ann <- mRTK = 'bob:Al:5'"});
    EXPECT_TRUE(view.playerBox().tokenButton(5)->isEnabled()) << "only the host's answer takes it";

    // With nothing selected there is no one to give the token to, so an error box appears instead
    // of a request.
    host.selected = {};
    QTest::mouseClick(view.playerBox().tokenButton(5), Qt::LeftButton);
    EXPECT_EQ(host.boxes, Lines{"Error: Please select a user to assign this token to."});
}

}  // namespace
}  // namespace tavlo::test

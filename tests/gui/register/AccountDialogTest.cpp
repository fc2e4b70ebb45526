/*
 * Tests the account window by giving it a try callback that records each set of typed answers and
 * returns the next queued outcome. A refused outcome must leave the window open with its message
 * shown and the create button usable, a successful one must accept and close it while keeping the
 * created message, and cancel must close it without calling the callback.
 */
#include "window/AccountDialog.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <vector>

namespace tavlo::account {
namespace {

// Each try is recorded and answered with the next outcome.
class AccountDialogTest : public ::testing::Test {
protected:
    // outcomes needs one entry per try; taking the front and erasing it hands them out in queue
    // order.
    AccountDialog dialog{[this](const WindowAnswers& answers) {
        tries.push_back(answers);
        Outcome next = outcomes.front();
        outcomes.erase(outcomes.begin());
        return next;
    }};
    std::vector<WindowAnswers> tries;
    std::vector<Outcome> outcomes;
};

TEST_F(AccountDialogTest, TypedAnswersReachTheTryAndARefusalKeepsTheWindowOpen)
{
    outcomes = {{kExitRefused, "The two passwords differ."}, {kExitSuccess, "Anna is registered."}};
    dialog.show();
    QTest::keyClicks(dialog.nicknameEdit(), "Anna");
    QTest::keyClicks(dialog.passwordEdit(), "secret");
    QTest::keyClicks(dialog.againEdit(), "secrte");
    EXPECT_EQ(dialog.passwordEdit()->echoMode(), QLineEdit::Password);
    EXPECT_FALSE(dialog.errorLabel()->isVisible());

    QTest::mouseClick(dialog.createButton(), Qt::LeftButton);
    ASSERT_EQ(tries.size(), 1u);
    EXPECT_EQ(tries[0], (WindowAnswers{"Anna", "secret", "secrte"}));
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_TRUE(dialog.errorLabel()->isVisible());
    EXPECT_EQ(dialog.errorLabel()->text(), "The two passwords differ.");
    EXPECT_TRUE(dialog.createButton()->isEnabled());

    // Clears only the repeat field; the nickname and password keep their first answers.
    dialog.againEdit()->clear();
    QTest::keyClicks(dialog.againEdit(), "secret");
    QTest::mouseClick(dialog.createButton(), Qt::LeftButton);
    ASSERT_EQ(tries.size(), 2u);
    EXPECT_EQ(tries[1].passwordAgain, "secret");
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.createdMessage(), "Anna is registered.");
}

TEST_F(AccountDialogTest, CancelClosesWithoutATry)
{
    dialog.show();
    QTest::keyClicks(dialog.nicknameEdit(), "Anna");
    QTest::mouseClick(dialog.cancelButton(), Qt::LeftButton);
    EXPECT_TRUE(tries.empty());
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
}

}  // namespace
}  // namespace tavlo::account

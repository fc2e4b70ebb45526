/*
 * Tests the address dialog view against an AddressDialog built from a pair of detection callbacks
 * and an error callback. The first callback answers the Internet button and the second the LAN
 * button; each fills the address through its string argument and reports success by its return
 * value. Tests that need the dialog's outcome start the view's modal run and drive it from a
 * zero-delay timer that fires once that loop is running.
 */
#include "gui/dialogs/AddressDialogView.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace tavlo {
namespace {

TEST(AddressDialogViewTest, DetectionDisablesTheButtonsAndFillsTheBox)
{
    AddressDialogView view;
    bool enabledDuringDetection = true;
    AddressDialog dialog({[&](std::string& address) {
                              // The check sits inside the detector, so it records the button state
                              // while detection is still in progress rather than after it.
                              enabledDuringDetection = view.okButton()->isEnabled() || view.lanButton()->isEnabled();
                              address = "192.0.2.7";
                              return true;
                          },
                          {}},
                         [](int) {});
    view.showDialog(dialog);
    QTest::mouseClick(view.internetButton(), Qt::LeftButton);
    EXPECT_FALSE(enabledDuringDetection);
    EXPECT_EQ(view.addressBox()->text(), "192.0.2.7");
    EXPECT_TRUE(view.okButton()->isEnabled());
    EXPECT_TRUE(view.cancelButton()->isEnabled());
}

TEST(AddressDialogViewTest, FailedDetectionReportsAndEmptiesTheBox)
{
    AddressDialogView view;
    std::vector<int> errors;
    // Only the second (LAN) detector is given, and it always fails, so the click must go down the
    // failure path.
    AddressDialog dialog({{}, [](std::string&) { return false; }}, [&errors](int id) { errors.push_back(id); });
    view.showDialog(dialog);
    QTest::keyClicks(view.addressBox(), "10.1.1.1");
    QTest::mouseClick(view.lanButton(), Qt::LeftButton);
    // A failed detection sends the single id 342 through the error callback, and the box is then
    // emptied, not left with the typed text.
    EXPECT_EQ(errors, std::vector<int>{342});
    EXPECT_TRUE(view.addressBox()->text().isEmpty());
}

TEST(AddressDialogViewTest, TypedAddressIsTheOutcomeOfOk)
{
    AddressDialogView view;
    AddressDialog dialog({}, [](int) {});
    // run() blocks in its own loop, so the typing is queued to fire once that loop is going; typed
    // before run(), it would not reach the dialog's answer.
    QTimer::singleShot(0, &view, [&view] {
        QTest::keyClicks(view.addressBox(), "10.0.0.12");
        QTest::mouseClick(view.okButton(), Qt::LeftButton);
    });
    ASSERT_TRUE(view.run(dialog));
    EXPECT_EQ(dialog.outcome(), AddressDialog::Outcome::Ok);
    EXPECT_EQ(dialog.address(), "10.0.0.12");
}

TEST(AddressDialogViewTest, EscapeIsCancel)
{
    AddressDialogView view;
    AddressDialog dialog({}, [](int) {});
    // Escape is sent to the view itself, not to a child, and must close it with the Cancel
    // outcome.
    QTimer::singleShot(0, &view, [&view] { QTest::keyClick(&view, Qt::Key_Escape); });
    ASSERT_TRUE(view.run(dialog));
    EXPECT_EQ(dialog.outcome(), AddressDialog::Outcome::Cancel);
}

TEST(AddressDialogViewTest, ReturnInTheBoxIsOk)
{
    AddressDialogView view;
    AddressDialog dialog({}, [](int) {});
    QTimer::singleShot(0, &view, [&view] {
        QTest::keyClicks(view.addressBox(), "10.0.0.13");
        QTest::keyClick(view.addressBox(), Qt::Key_Return);
    });
    ASSERT_TRUE(view.run(dialog));
    EXPECT_EQ(dialog.outcome(), AddressDialog::Outcome::Ok);
    EXPECT_EQ(dialog.address(), "10.0.0.13");
}

}  // namespace
}  // namespace tavlo

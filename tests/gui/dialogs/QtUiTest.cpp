/*
 * Tests QtUi, the Qt implementation of the platform UI: message boxes, the text prompt, the
 * clipboard, and sound lookup through QtSound. Modal calls block, so each test queues its answer
 * with whenModal before making the call. When the timer fires, the queued action finds the box
 * through the active modal widget and presses a button or key on it. File helpers come from
 * TestEnvironment.
 */
#include "gui/QtUi.h"

#include "support/TestEnvironment.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <functional>

namespace tavlo {
namespace {

// Acts on the modal box once its loop runs.
void whenModal(std::function<void(QWidget&)> act)
{
    // No context object is given: the box is created later inside the call under test, so it is
    // looked up when the timer fires; if no modal box is open, the action is skipped.
    QTimer::singleShot(0, [act = std::move(act)] {
        if (QWidget* modal = QApplication::activeModalWidget())
            act(*modal);
    });
}

void pressStandard(QWidget& box, QMessageBox::StandardButton button)
{
    // The reference cast throws std::bad_cast if the modal widget is not a QMessageBox.
    auto& messageBox = dynamic_cast<QMessageBox&>(box);
    QTest::mouseClick(messageBox.button(button), Qt::LeftButton);
}

class QtUiTest : public test::TestEnvironment {
protected:
    QtUi ui{{}};
};

TEST_F(QtUiTest, MessageBoxAnswersCarryTheDialogNumbers)
{
    whenModal([](QWidget& box) { pressStandard(box, QMessageBox::No); });
    EXPECT_EQ(ui.messageBox("Sure?", "Question", MessageIcon::Question, MessageButtons::YesNo), DialogAnswer::No);
    whenModal([](QWidget& box) { pressStandard(box, QMessageBox::Yes); });
    EXPECT_EQ(ui.messageBox("Sure?", "Question", MessageIcon::Question, MessageButtons::YesNoCancel),
              DialogAnswer::Yes);
    // Escape on an OK/Cancel box answers Cancel.
    whenModal([](QWidget& box) { QTest::keyClick(&box, Qt::Key_Escape); });
    EXPECT_EQ(ui.messageBox("Go on?", "Error", MessageIcon::Exclamation, MessageButtons::OkCancel),
              DialogAnswer::Cancel);
    whenModal([](QWidget& box) { pressStandard(box, QMessageBox::Ok); });
    EXPECT_EQ(ui.messageBox("Done.", "Note", MessageIcon::Information, MessageButtons::Ok), DialogAnswer::Ok);
}

TEST_F(QtUiTest, MessageBoxShowsTheTextWithoutCarriageReturns)
{
    QString shown;
    whenModal([&shown](QWidget& box) {
        shown = dynamic_cast<QMessageBox&>(box).text();
        pressStandard(box, QMessageBox::Ok);
    });
    ui.messageBox("one\r\ntwo", "Note", MessageIcon::None, MessageButtons::Ok);
    // "\r\n" in the text is shown as a single "\n".
    EXPECT_EQ(shown, "one\ntwo");
}

TEST_F(QtUiTest, TextPromptKeepsWithinTheLimit)
{
    whenModal([](QWidget& box) {
        auto* edit = box.findChild<QLineEdit*>();
        edit->clear();
        // Twenty-five characters typed into a prompt limited to 10 give "channel-na".
        QTest::keyClicks(edit, "channel-name-that-is-long");
        QTest::keyClick(edit, Qt::Key_Return);
    });
    std::string text = "old";
    ASSERT_TRUE(ui.askText("Join", "Channel:", text, 10));
    EXPECT_EQ(text, "channel-na");

    whenModal([](QWidget& box) { QTest::keyClick(&box, Qt::Key_Escape); });
    text = "kept";
    // Escape returns false and leaves the caller's text untouched.
    EXPECT_FALSE(ui.askText("Join", "Channel:", text, 10));
    EXPECT_EQ(text, "kept");
}

TEST_F(QtUiTest, ClipboardTakesByteText)
{
    ui.setClipboardText("10.0.0.1 caf\xc3\xa9");
    // The bytes given are read as UTF-8, so the two-byte sequence becomes one accented character.
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QString::fromUtf8("10.0.0.1 caf\xc3\xa9"));
    ui.clearClipboard();
    EXPECT_TRUE(QGuiApplication::clipboard()->text().isEmpty());
}

TEST_F(QtUiTest, SoundsAreLookedUpInTheFoldersInOrder)
{
    writeFile(path("second/kick8.wav"), "RIFF");
    writeFile(path("first/bcast8.wav"), "RIFF");
    writeFile(path("second/bcast8.wav"), "RIFF");
    const QtSound sound({path("first"), path("second")});
    // The folders are searched in the order given: kick8.wav exists only in the second folder, so
    // it is found there.
    EXPECT_EQ(sound.locate("kick8.wav"), path("second/kick8.wav"));
    // bcast8.wav is in both folders, and the first folder wins.
    EXPECT_EQ(sound.locate("bcast8.wav"), path("first/bcast8.wav"));
    // A name found in no folder gives an empty string.
    EXPECT_EQ(sound.locate("thanks8.wav"), "");
    // A full path to an existing file comes back as it is.
    EXPECT_EQ(sound.locate(path("second/kick8.wav")), path("second/kick8.wav"));
}

}  // namespace
}  // namespace tavlo

/*
 * Provides the modal services on Qt: each box is a Qt dialog parented to mainWindow_, and its
 * result is mapped back to the client's values. Texts cross between the client's byte strings and
 * QString through fromByteText and toByteText. The font and file choosers use the mappings of
 * FontMapping and FileNameFilter. The clipboard and sound services go to the members built at
 * construction.
 */
#include "gui/QtUi.h"

#include "gui/FileNameFilter.h"
#include "gui/FontMapping.h"
#include "gui/display/ByteText.h"
#include "platform/TextBounds.h"

#include <QApplication>
#include <QFileDialog>
#include <QFontDialog>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>

#include <climits>

namespace tavlo {
namespace {

// The stored texts end their lines with CR LF, which a Qt label would show as two breaks.
QString boxText(const std::string& text)
{
    // Only CR is removed, so each LF still breaks the line once.
    return fromByteText(text).remove(QLatin1Char('\r'));
}

QMessageBox::Icon qtIcon(MessageIcon icon)
{
    switch (icon) {
    case MessageIcon::Exclamation:
        return QMessageBox::Warning;
    case MessageIcon::Stop:
        return QMessageBox::Critical;
    case MessageIcon::Information:
        return QMessageBox::Information;
    case MessageIcon::Question:
        return QMessageBox::Question;
    case MessageIcon::None:
        break;
    }
    // MessageIcon::None and any value outside the switch show no icon.
    return QMessageBox::NoIcon;
}

QMessageBox::StandardButtons qtButtons(MessageButtons buttons)
{
    switch (buttons) {
    case MessageButtons::Ok:
        return QMessageBox::Ok;
    case MessageButtons::OkCancel:
        return QMessageBox::Ok | QMessageBox::Cancel;
    case MessageButtons::YesNo:
        return QMessageBox::Yes | QMessageBox::No;
    case MessageButtons::YesNoCancel:
        return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    }
    // A value outside the switch falls back to a lone OK button.
    return QMessageBox::Ok;
}

// Closing the box by its title bar counts as the button that backs out of it.
int closedAnswer(MessageButtons buttons)
{
    // A YesNo box has no Cancel, so closing it answers No. An Ok box answers Ok, and the boxes
    // with a Cancel button answer Cancel.
    switch (buttons) {
    case MessageButtons::Ok:
        return DialogAnswer::Ok;
    case MessageButtons::YesNo:
        return DialogAnswer::No;
    case MessageButtons::OkCancel:
    case MessageButtons::YesNoCancel:
        break;
    }
    return DialogAnswer::Cancel;
}

// Any button other than the four, such as NoButton when nothing was clicked, is taken as closing
// the box.
int answerOf(QMessageBox::StandardButton button, MessageButtons buttons)
{
    switch (button) {
    case QMessageBox::Ok:
        return DialogAnswer::Ok;
    case QMessageBox::Cancel:
        return DialogAnswer::Cancel;
    case QMessageBox::Yes:
        return DialogAnswer::Yes;
    case QMessageBox::No:
        return DialogAnswer::No;
    default:
        return closedAnswer(buttons);
    }
}

}  // namespace

QtUi::QtUi(std::vector<std::string> soundFolders) : sound_(std::move(soundFolders)) {}

int QtUi::messageBox(const std::string& text, const std::string& caption, MessageIcon icon, MessageButtons buttons)
{
    QMessageBox box(qtIcon(icon), fromByteText(caption), boxText(text), qtButtons(buttons), mainWindow_);
    box.exec();
    // exec blocks until the box closes; clickedButton may be null when the box was dismissed
    // without a button, a case that answerOf covers.
    return answerOf(box.standardButton(box.clickedButton()), buttons);
}

bool QtUi::askText(const std::string& caption, const std::string& prompt, std::string& text, std::size_t maxLength)
{
    QInputDialog dialog(mainWindow_);
    dialog.setInputMode(QInputDialog::TextInput);
    dialog.setWindowTitle(fromByteText(caption));
    dialog.setLabelText(boxText(prompt));
    dialog.setTextValue(fromByteText(text));
    // The dialog's line edit is looked up among its children to cap input at maxLength characters,
    // clamped to fit an int.
    if (auto* edit = dialog.findChild<QLineEdit*>())
        edit->setMaxLength(static_cast<int>(std::min<std::size_t>(maxLength, INT_MAX)));
    if (dialog.exec() != QDialog::Accepted)
        return false;
    // A character can take several bytes; the limit is the byte buffer's.
    text = boundedText(toByteText(dialog.textValue()), maxLength);
    return true;
}

bool QtUi::chooseFont(FontChoice& font)
{
    bool ok = false;
    // The chooser is seeded by chooserFont, sized in points when they are known. On cancel, font
    // is left unchanged.
    const QFont chosen = QFontDialog::getFont(&ok, chooserFont(font), mainWindow_);
    if (!ok)
        return false;
    font = fontChoiceOf(chosen);
    return true;
}

bool QtUi::chooseFile(const std::string& caption, const std::string& directory, const std::string& pattern,
                      std::string& path)
{
    const QString chosen = QFileDialog::getOpenFileName(mainWindow_, fromByteText(caption), fromByteText(directory),
                                                        fileNameFilter(pattern));
    // The file dialog returns an empty name on cancel, so an empty name means no choice and path
    // is left untouched.
    if (chosen.isEmpty())
        return false;
    path = toByteText(chosen);
    return true;
}

void QtUi::setClipboardText(const std::string& text)
{
    clipboard_.setText(fromByteText(text));
}

void QtUi::beep()
{
    QApplication::beep();
}

}  // namespace tavlo

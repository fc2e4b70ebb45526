/*
 * Builds a question box with the platform's question icon, the given caption and message, and two
 * buttons; run() shows it modally and returns which button ended it. Each button sets answer_
 * before accepting, so the answer comes from answer_ and not from exec()'s result.
 */
#include "gui/dialogs/RegisterNowDialog.h"

#include "app/menu/RegisterNowText.h"
#include "gui/display/ByteText.h"
#include "platform/Ui.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace tavlo {

RegisterNowDialog::RegisterNowDialog(const std::string& caption, const std::string& text, QWidget* parent)
    : QDialog(parent),
      register_(new QPushButton(tr(RegisterNowText::RunApplet))),
      continue_(new QPushButton(tr(RegisterNowText::ContinueLoading))),
      answer_(DialogAnswer::No)
{
    setWindowTitle(fromByteText(caption));

    auto* icon = new QLabel;
    // The icon is sized by the style's message box metric, so it matches the platform's own
    // message boxes.
    const int size = style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, this);
    icon->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxQuestion, nullptr, this).pixmap(size, size));
    icon->setAlignment(Qt::AlignTop);
    // Carriage returns are dropped so that CR LF line ends break the text only once.
    auto* message = new QLabel(fromByteText(text).remove(QLatin1Char('\r')));
    message->setWordWrap(true);
    message->setMinimumWidth(360);

    // Default button, so Enter answers Yes.
    register_->setDefault(true);
    connect(register_, &QPushButton::clicked, this, [this] {
        answer_ = DialogAnswer::Yes;
        accept();
    });
    connect(continue_, &QPushButton::clicked, this, [this] {
        answer_ = DialogAnswer::No;
        accept();
    });

    auto* body = new QHBoxLayout;
    body->addWidget(icon);
    body->addWidget(message, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(register_);
    buttons->addWidget(continue_);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(body);
    layout->addLayout(buttons);
}

int RegisterNowDialog::run()
{
    // Reset before each showing, so closing the window without a button, which leaves answer_
    // untouched, answers No even after an earlier Yes.
    answer_ = DialogAnswer::No;
    exec();
    return answer_;
}

}  // namespace tavlo

/*
 * Builds the board-game player box: a name row over a grid of token buttons, each press reported
 * through the callback with that button's index. The templated refresh in the header turns a host
 * or joiner panel into four lookups and calls the private refresh. That refresh rewrites the
 * texts, swaps a button's icon only when the panel names a new picture, and sets each button's
 * enabled state from the panel on every call.
 */
#include "gui/lobby/LarkspurPlayerBox.h"

#include "gui/display/ByteText.h"
#include "gui/images/BitmapStore.h"
#include "gui/images/ListIcons.h"
#include "gui/lobby/ReadOnlyField.h"
#include "lobby/larkspur/LarkspurText.h"

#include <QGridLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

namespace tavlo {
namespace {

// Two rows of five keep the panel narrow beside the chat.
constexpr int kTokensPerRow = 5;

}  // namespace

LarkspurPlayerBox::LarkspurPlayerBox(std::function<void(int)> pressToken, QWidget* parent)
    : QGroupBox(parent), nameLabel_(new QLabel), name_(readOnlyField())
{
    // Token 7, for one, lands in row 1, column 2 of the five-wide grid.
    auto* tokens = new QGridLayout;
    tokens->setSpacing(2);
    for (int token = 0; token < kTokenCount; ++token) {
        auto* button = new QToolButton;
        button->setIconSize({kTokenButtonSize, kTokenButtonSize});
        button->setAutoRaise(false);
        tokens_[static_cast<std::size_t>(token)] = button;
        tokens->addWidget(button, token / kTokensPerRow, token % kTokensPerRow);
        // The index is captured by value, so each button reports its own token.
        connect(button, &QToolButton::clicked, this, [pressToken, token] { pressToken(token); });
    }
    // The empty column after the last button takes the spare width, which keeps the buttons packed
    // at the left.
    tokens->setColumnStretch(kTokensPerRow, 1);

    auto* layout = new QGridLayout(this);
    layout->setVerticalSpacing(3);
    layout->addWidget(nameLabel_, 0, 0);
    layout->addWidget(name_, 0, 1);
    layout->addLayout(tokens, 1, 0, 1, 2);
    layout->setColumnStretch(1, 1);
}

void LarkspurPlayerBox::refresh(const std::function<const std::string&(int)>& caption, const std::string& name,
                                const std::function<int(int)>& bitmap, const std::function<bool(int)>& enabled)
{
    setTitle(fromByteText(caption(LarkspurText::PlayerInfo)));
    nameLabel_->setText(fromByteText(caption(LarkspurText::Name)));
    name_->setText(fromByteText(name));
    for (int token = 0; token < kTokenCount; ++token) {
        const auto index = static_cast<std::size_t>(token);
        const int shown = bitmap(token);
        // The cache of shown pictures spares rebuilding an icon on every redraw.
        if (shown != bitmaps_[index]) {
            bitmaps_[index] = shown;
            // The panel names the picture of a disabled button itself, so Qt must not grey it.
            QIcon icon;
            icon.addPixmap(BitmapStore::bitmap(shown), QIcon::Normal);
            icon.addPixmap(BitmapStore::bitmap(shown), QIcon::Disabled);
            tokens_[index]->setIcon(icon);
        }
        tokens_[index]->setEnabled(enabled(token));
    }
}

}  // namespace tavlo

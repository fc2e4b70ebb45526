/*
 * Builds the Ironvale "Player Info" group as a three-row grid: a read-only name field, two side
 * radio buttons and six colour swatches. A click only calls the pressSide or pressColour callback
 * with the button's index. refresh sets the captions, the name and its text colour, the checked
 * radio and the chosen swatch, so the widgets show only what the caller passes in.
 */
#include "gui/lobby/IronvalePlayerBox.h"

#include "gui/display/ByteText.h"
#include "gui/display/CoreColours.h"
#include "gui/lobby/ColourSwatchButton.h"
#include "lobby/ironvale/IronvaleCaptions.h"
#include "lobby/ironvale/IronvaleColours.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSignalBlocker>

namespace tavlo {
namespace {

// Caption ids of the side radios, indexed by side number.
constexpr int kSideCaptions[] = {IronvaleText::Vantor, IronvaleText::Skarn};

}  // namespace

IronvalePlayerBox::IronvalePlayerBox(std::function<void(int)> pressSide, std::function<void(int)> pressColour,
                                     QWidget* parent)
    : QGroupBox(parent),
      nameLabel_(new QLabel),
      sideLabel_(new QLabel),
      colourLabel_(new QLabel),
      name_(new QLineEdit)
{
    // The swatch array has to match the colour count that the colour helpers are built for.
    static_assert(std::tuple_size_v<decltype(colours_)> == kIronvaleColourCount);
    // The name only shows: it can be neither edited nor focused.
    name_->setReadOnly(true);
    name_->setFocusPolicy(Qt::NoFocus);

    auto* sides = new QHBoxLayout;
    for (std::size_t side = 0; side < sides_.size(); ++side) {
        sides_[side] = new QRadioButton;
        sides->addWidget(sides_[side]);
        // Each lambda holds its own copy of the callback and its side index.
        connect(sides_[side], &QRadioButton::clicked, this, [pressSide, side] { pressSide(static_cast<int>(side)); });
    }
    sides->addStretch(1);

    auto* colours = new QHBoxLayout;
    colours->setSpacing(3);
    for (std::size_t index = 0; index < colours_.size(); ++index) {
        // The tavlo:: qualifier reaches the free colourButton function instead of this class's
        // colourButton member.
        colours_[index] = new ColourSwatchButton(tavlo::colourButton(static_cast<int>(index)));
        colours->addWidget(colours_[index]);
        connect(colours_[index], &ColourSwatchButton::clicked, this,
                [pressColour, index] { pressColour(static_cast<int>(index)); });
    }
    colours->addStretch(1);

    auto* layout = new QGridLayout(this);
    layout->setVerticalSpacing(3);
    layout->addWidget(nameLabel_, 0, 0);
    layout->addWidget(name_, 0, 1);
    layout->addWidget(sideLabel_, 1, 0);
    layout->addLayout(sides, 1, 1);
    layout->addWidget(colourLabel_, 2, 0);
    layout->addLayout(colours, 2, 1);
    layout->setColumnStretch(1, 1);
}

void IronvalePlayerBox::refresh(const std::function<const std::string&(int)>& caption, const std::string& name,
                                int side, int colour, bool enabled)
{
    setTitle(fromByteText(caption(LobbyText::PlayerInfo)));
    nameLabel_->setText(fromByteText(caption(LobbyText::Name)));
    sideLabel_->setText(fromByteText(caption(LobbyText::Side)));
    colourLabel_->setText(fromByteText(caption(LobbyText::Color)));

    name_->setText(fromByteText(name));
    QPalette namePalette = name_->palette();
    // The name is drawn in the text colour of the chosen colour index.
    namePalette.setColor(QPalette::Text, fromColourRef(ironvaleNameColour(colour)));
    name_->setPalette(namePalette);

    for (std::size_t each = 0; each < sides_.size(); ++each) {
        // Blocked while the panel's state is applied, so redrawing sends no signal.
        const QSignalBlocker quiet(sides_[each]);
        sides_[each]->setText(fromByteText(caption(kSideCaptions[each])));
        sides_[each]->setChecked(static_cast<int>(each) == side);
        sides_[each]->setEnabled(enabled);
    }
    for (std::size_t index = 0; index < colours_.size(); ++index) {
        // Only the swatch whose index equals colour is marked; a colour outside 0 to 5 marks none.
        colours_[index]->setChosen(static_cast<int>(index) == colour);
        colours_[index]->setEnabled(enabled);
    }
}

}  // namespace tavlo

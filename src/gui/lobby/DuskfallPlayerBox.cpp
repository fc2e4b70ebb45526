/*
 * Builds the player box shared by the Duskfall views: a read-only name field, a country combo and
 * a grid of colour swatches. Choices leave only through the two callbacks given at construction,
 * carrying the combo index or the swatch's colour value. refresh then sets the captions, the
 * name's colours, the current country and the chosen swatch, so what is shown always comes from
 * the caller.
 */
#include "gui/lobby/DuskfallPlayerBox.h"

#include "gui/display/ByteText.h"
#include "gui/display/CoreColours.h"
#include "gui/lobby/ColourSwatchButton.h"
#include "lobby/ColourButtons.h"
#include "lobby/LobbyTexts.h"
#include "lobby/duskfall/DuskfallCountries.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>

namespace tavlo {

DuskfallPlayerBox::DuskfallPlayerBox(std::function<void(int)> selectCountry, std::function<void(int)> pressColour,
                                     QWidget* parent)
    : QGroupBox(parent),
      nameLabel_(new QLabel),
      countryLabel_(new QLabel),
      colourLabel_(new QLabel),
      name_(new QLineEdit),
      countries_(new QComboBox)
{
    // The name is shown but never edited or focused; its colours come from the palette that
    // refresh sets.
    name_->setReadOnly(true);
    name_->setFocusPolicy(Qt::NoFocus);
    name_->setAutoFillBackground(true);
    // Countries are added in index order, so a combo index is the country number that
    // selectCountry receives.
    for (int index = 0; index < kDuskfallCountryCount; ++index)
        countries_->addItem(fromByteText(std::string(duskfallCountry(index).name)));
    countryLabel_->setBuddy(countries_);
    // currentIndexChanged also fires when code calls setCurrentIndex, which is why refresh blocks
    // the combo's signals.
    connect(countries_, &QComboBox::currentIndexChanged, this, [selectCountry](int index) { selectCountry(index); });

    // Two rows of four, so that the panel stays narrow beside the chat.
    auto* colours = new QGridLayout;
    colours->setSpacing(3);
    for (int index = 0; index < kDuskfallColourCount; ++index) {
        // Example: index 5 goes to row 1, column 1 of the grid, and a click on it reports
        // kFirstDuskfallColour + 5.
        const int value = kFirstDuskfallColour + index;
        auto* button = new ColourSwatchButton(tavlo::colourButton(value));
        colours_[static_cast<std::size_t>(index)] = button;
        colours->addWidget(button, index / 4, index % 4);
        connect(button, &ColourSwatchButton::clicked, this, [pressColour, value] { pressColour(value); });
    }
    // The empty fifth column takes the spare width, keeping the swatches packed at the left.
    colours->setColumnStretch(4, 1);

    auto* layout = new QGridLayout(this);
    layout->setVerticalSpacing(3);
    layout->addWidget(nameLabel_, 0, 0);
    layout->addWidget(name_, 0, 1);
    layout->addWidget(countryLabel_, 1, 0);
    layout->addWidget(countries_, 1, 1);
    // Aligned to the top so the label sits beside the first row of swatches.
    layout->addWidget(colourLabel_, 2, 0, Qt::AlignTop);
    layout->addLayout(colours, 2, 1);
    layout->setColumnStretch(1, 1);
}

void DuskfallPlayerBox::refresh(const std::function<const std::string&(int)>& caption, const std::string& name,
                                int country, int colour, bool enabled)
{
    setTitle(fromByteText(caption(LobbyText::PlayerInfo)));
    nameLabel_->setText(fromByteText(caption(LobbyText::Name)));
    countryLabel_->setText(fromByteText(caption(LobbyText::Side)));
    colourLabel_->setText(fromByteText(caption(LobbyText::Color)));

    name_->setText(fromByteText(name));
    const ColourButton chosen = tavlo::colourButton(colour);
    QPalette namePalette = name_->palette();
    // The name field takes the chosen colour: its face as the background and its shade as the
    // text.
    namePalette.setColor(QPalette::Base, toQColor(chosen.face));
    namePalette.setColor(QPalette::Text, toQColor(chosen.shade));
    name_->setPalette(namePalette);

    {
        // Blocked so that showing the panel's country is not sent back to the panel as a new
        // choice.
        const QSignalBlocker quiet(countries_);
        countries_->setCurrentIndex(country);
    }
    countries_->setEnabled(enabled);
    for (int index = 0; index < kDuskfallColourCount; ++index) {
        ColourSwatchButton* button = colours_[static_cast<std::size_t>(index)];
        // Exactly one swatch is chosen when colour is within the swatches' range; otherwise none
        // is.
        button->setChosen(kFirstDuskfallColour + index == colour);
        button->setEnabled(enabled);
    }
}

}  // namespace tavlo

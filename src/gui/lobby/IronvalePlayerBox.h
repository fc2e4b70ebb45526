#pragma once

#include <QGroupBox>

#include <array>
#include <functional>
#include <string>

class QLabel;
class QLineEdit;
class QRadioButton;

namespace tavlo {

class ColourSwatchButton;

// The "Player Info" group that both Ironvale panels show: the own name in the chosen colour,
// the two side radios and the six colour buttons. Presses go to the panel; what is checked
// and chosen is only ever what the panel holds.
class IronvalePlayerBox : public QGroupBox {
    Q_OBJECT

public:
    IronvalePlayerBox(std::function<void(int side)> pressSide, std::function<void(int index)> pressColour,
                      QWidget* parent = nullptr);

    // Draws the state of a host or joiner panel.
    template <class Panel>
    void refresh(const Panel& panel)
    {
        refresh([&panel](int id) -> const std::string& { return panel.caption(id); }, panel.ownName(), panel.side(),
                panel.colour(), panel.controlsEnabled());
    }

    QRadioButton* sideButton(int side) const { return sides_[static_cast<std::size_t>(side)]; }
    ColourSwatchButton* colourButton(int index) const { return colours_[static_cast<std::size_t>(index)]; }
    const QLineEdit* nameField() const { return name_; }

private:
    void refresh(const std::function<const std::string&(int)>& caption, const std::string& name, int side,
                 int colour, bool enabled);

    QLabel* nameLabel_;
    QLabel* sideLabel_;
    QLabel* colourLabel_;
    QLineEdit* name_;
    std::array<QRadioButton*, 2> sides_;
    std::array<ColourSwatchButton*, 6> colours_;
};

}  // namespace tavlo

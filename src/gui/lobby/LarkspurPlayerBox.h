#pragma once

#include "lobby/larkspur/LarkspurTokens.h"

#include <QGroupBox>

#include <array>
#include <functional>
#include <string>

class QLabel;
class QLineEdit;
class QToolButton;

namespace tavlo {

// The "Player Info" group of both board-game panels: the own name and the ten token buttons.
// A press asks the panel for that token for the player selected in the user list; each button's
// picture and whether it acts are only ever what the panel holds.
class LarkspurPlayerBox : public QGroupBox {
    Q_OBJECT

public:
    explicit LarkspurPlayerBox(std::function<void(int token)> pressToken, QWidget* parent = nullptr);

    // Draws the state of a host or joiner panel.
    template <class Panel>
    void refresh(const Panel& panel)
    {
        refresh([&panel](int id) -> const std::string& { return panel.caption(id); }, panel.ownName(),
                [&panel](int token) { return panel.tokenBitmap(token); },
                [&panel](int token) { return panel.tokenEnabled(token); });
    }

    QToolButton* tokenButton(int token) const { return tokens_[static_cast<std::size_t>(token)]; }
    // The picture a button shows now.
    int tokenBitmap(int token) const { return bitmaps_[static_cast<std::size_t>(token)]; }
    const QLineEdit* nameField() const { return name_; }

private:
    void refresh(const std::function<const std::string&(int)>& caption, const std::string& name,
                 const std::function<int(int)>& bitmap, const std::function<bool(int)>& enabled);

    QLabel* nameLabel_;
    QLineEdit* name_;
    std::array<QToolButton*, kTokenCount> tokens_;
    std::array<int, kTokenCount> bitmaps_{};
};

}  // namespace tavlo

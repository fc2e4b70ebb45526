#pragma once

#include <QListWidget>

#include <cstdint>
#include <functional>

namespace tavlo {

// The check list of house rules and card decks: each row shows its set or clear mark, then its
// text. On the host's panel a click on a row (or Space on the current one) asks the panel to flip
// it; the joiner's list only shows the host's choice. What is set is only ever the panel's mask.
class LarkspurRuleList : public QListWidget {
    Q_OBJECT

public:
    // `pressRow` is empty for the joiner's read-only list.
    explicit LarkspurRuleList(std::function<void(int row)> pressRow = {}, QWidget* parent = nullptr);

    void refresh(std::uint32_t mask, bool enabled);
    // Whether a row shows its set mark.
    bool rowShownSet(int row) const;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    std::function<void(int)> pressRow_;
};

}  // namespace tavlo

#pragma once

#include <QListView>
#include <QObject>

#include <functional>

namespace tavlo {

// Keeps a list view's first shown row in its core list and brings it back after the rows were
// refilled (a channel listing, a fresh names list), which would otherwise leave the user at the
// top. Scrolling while the core refills is not the user's, so it is not kept.
class TopRowKeeper : public QObject {
    Q_OBJECT

public:
    struct CoreRow {
        std::function<int()> topRow;
        std::function<void(int)> setTopRow;
        std::function<bool()> refilling;
    };

    TopRowKeeper(QListView& view, CoreRow core);

    // Scrolls so that the core's top row is the first one shown.
    void restore();

private:
    void keep();

    QListView& view_;
    CoreRow core_;
    bool restoring_ = false;
};

}  // namespace tavlo

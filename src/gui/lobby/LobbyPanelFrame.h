#pragma once

#include <QScrollArea>

class QVBoxLayout;

namespace tavlo {

// The frame of a lobby panel beside the chat: it keeps the panel's controls at their natural
// width and lets a short window scroll them rather than squeeze them over each other.
class LobbyPanelFrame : public QScrollArea {
    Q_OBJECT

public:
    explicit LobbyPanelFrame(QWidget* parent = nullptr);

protected:
    // A column for the panel's controls, top to bottom, inside the margins every lobby panel
    // keeps. Made once the view's controls exist, so that the panel settles in its first layout.
    static QVBoxLayout& newColumn();
    // Takes the filled column; called once, at the end of the view's constructor.
    void placeColumn(QVBoxLayout& column);
    // Never narrower than the controls with the texts they show now; after every redraw.
    void fitWidth();
};

}  // namespace tavlo

#pragma once

#include <QScrollArea>

namespace tavlo {

// The frame of a lobby panel beside the chat: it keeps the panel's controls at their natural
// width and lets a short window scroll them rather than squeeze them over each other.
class LobbyPanelFrame : public QScrollArea {
    Q_OBJECT

public:
    explicit LobbyPanelFrame(QWidget* parent = nullptr);

protected:
    // Takes the panel's controls; called once by the view's constructor.
    void setContents(QWidget* contents);
    // Never narrower than the controls with the texts they show now; after every redraw.
    void fitWidth();
};

}  // namespace tavlo

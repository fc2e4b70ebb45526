#include "gui/lobby/LobbyPanelFrame.h"

#include <QScrollBar>

namespace tavlo {

LobbyPanelFrame::LobbyPanelFrame(QWidget* parent) : QScrollArea(parent)
{
    setWidgetResizable(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setFrameShape(QFrame::NoFrame);
}

void LobbyPanelFrame::setContents(QWidget* contents)
{
    setWidget(contents);
    fitWidth();
}

void LobbyPanelFrame::fitWidth()
{
    // Room for the vertical scroll bar too, so that it never covers the controls' right edge.
    setMinimumWidth(widget()->minimumSizeHint().width() + verticalScrollBar()->sizeHint().width() +
                    2 * frameWidth());
}

}  // namespace tavlo

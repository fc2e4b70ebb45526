#include "gui/lobby/LobbyPanelFrame.h"

#include <QScrollBar>
#include <QVBoxLayout>

namespace tavlo {

LobbyPanelFrame::LobbyPanelFrame(QWidget* parent) : QScrollArea(parent)
{
    setWidgetResizable(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setFrameShape(QFrame::NoFrame);
}

QVBoxLayout& LobbyPanelFrame::newColumn()
{
    auto* column = new QVBoxLayout(new QWidget);
    column->setContentsMargins(4, 0, 4, 4);
    return *column;
}

void LobbyPanelFrame::placeColumn(QVBoxLayout& column)
{
    setWidget(column.parentWidget());
    fitWidth();
}

void LobbyPanelFrame::fitWidth()
{
    // Room for the vertical scroll bar too, so that it never covers the controls' right edge.
    setMinimumWidth(widget()->minimumSizeHint().width() + verticalScrollBar()->sizeHint().width() +
                    2 * frameWidth());
}

}  // namespace tavlo

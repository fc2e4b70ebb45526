#include "gui/display/TopicPaneView.h"

#include "gui/display/ByteText.h"

#include <QScrollBar>

namespace tavlo {

TopicPaneView::TopicPaneView(TopicPane& pane, QWidget* parent) : QPlainTextEdit(parent), pane_(pane)
{
    setReadOnly(true);
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    setFocusPolicy(Qt::ClickFocus);
    pane_.setListener(this);
    topicPaneChanged();
}

TopicPaneView::~TopicPaneView()
{
    pane_.setListener(nullptr);
}

void TopicPaneView::topicPaneChanged()
{
    // The pane holds a few hundred short lines at most; showing them afresh is cheap.
    QStringList lines;
    lines.reserve(static_cast<qsizetype>(pane_.lineCount()));
    for (std::size_t i = 0; i < pane_.lineCount(); ++i) {
        QString line = fromByteText(pane_.line(i));
        line.remove(u'\r');
        lines.append(line);
    }
    setPlainText(lines.join(u'\n'));
    // The newest line is the one to read, as with text added at the end of an edit control.
    verticalScrollBar()->setValue(verticalScrollBar()->maximum());
}

}  // namespace tavlo

#pragma once

#include "chatui/TopicPane.h"

#include <QPlainTextEdit>

namespace tavlo {

// The small read-only pane above the message display, showing the topic pane's lines.
class TopicPaneView : public QPlainTextEdit, public TopicPaneListener {
    Q_OBJECT

public:
    explicit TopicPaneView(TopicPane& pane, QWidget* parent = nullptr);
    ~TopicPaneView() override;
    TopicPaneView(const TopicPaneView&) = delete;
    TopicPaneView& operator=(const TopicPaneView&) = delete;

    void topicPaneChanged() override;

private:
    TopicPane& pane_;
};

}  // namespace tavlo

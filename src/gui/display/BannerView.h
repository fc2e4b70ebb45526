#pragma once

#include <QWidget>

namespace tavlo {

// The advertisement banner pane: the chosen banner bitmap stretched to the pane.
class BannerView : public QWidget {
    Q_OBJECT

public:
    explicit BannerView(QWidget* parent = nullptr);

    // 0: no banner.
    void setBitmap(int bitmapId);
    int bitmap() const { return bitmapId_; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int bitmapId_ = 0;
};

}  // namespace tavlo

#include "gui/display/BannerView.h"

#include "gui/images/BitmapStore.h"

#include <QPainter>

namespace tavlo {

// Paints one bitmap from BitmapStore, chosen by id, scaled with smooth filtering to fill the whole
// widget. It asks for the store's banner size and keeps that height while taking any width.
BannerView::BannerView(QWidget* parent) : QWidget(parent)
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void BannerView::setBitmap(int bitmapId)
{
    // The same id again queues no repaint.
    if (bitmapId == bitmapId_)
        return;
    bitmapId_ = bitmapId;
    update();
}

QSize BannerView::sizeHint() const
{
    return BitmapStore::bannerSize();
}

void BannerView::paintEvent(QPaintEvent*)
{
    // Id 0 and ids the store has no image for both leave the pane unpainted.
    if (bitmapId_ == 0)
        return;
    const QPixmap& banner = BitmapStore::bitmap(bitmapId_);
    if (banner.isNull())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawPixmap(rect(), banner);
}

}  // namespace tavlo

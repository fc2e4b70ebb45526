/*
 * Maps picture numbers to pixmaps and keeps each one for the run. draw checks the two single ids
 * first, then asks each family of pictures in turn. A family returns a null pixmap for ids it does
 * not draw, so the first non-null answer wins and progressPicture gets the last word.
 */
#include "gui/images/BitmapStore.h"

#include "gui/images/AppIcon.h"
#include "gui/images/BannerPictures.h"
#include "gui/images/BitmapIds.h"
#include "gui/images/ListIcons.h"
#include "gui/images/MapPicture.h"
#include "gui/images/ProgressPictures.h"
#include "gui/images/ToolBarPictures.h"

#include <unordered_map>

namespace tavlo {
namespace {

constexpr int kIconPictureSize = 32;

QPixmap draw(int id)
{
    if (id == BitmapId::NicknameMap)
        return mapPicture();
    if (id == BitmapId::ApplicationIcon)
        return drawAppIcon(kIconPictureSize);
    if (QPixmap picture = toolBarPicture(id); !picture.isNull())
        return picture;
    if (QPixmap picture = listIcon(id); !picture.isNull())
        return picture;
    if (QPixmap picture = bannerPicture(id); !picture.isNull())
        return picture;
    return progressPicture(id);
}

}  // namespace

const QPixmap& BitmapStore::bitmap(int id)
{
    // Null results are stored too, so an unknown id is drawn only once. The returned references
    // stay valid because unordered_map keeps its elements in place when it rehashes.
    static std::unordered_map<int, QPixmap> drawn;
    auto found = drawn.find(id);
    if (found == drawn.end())
        found = drawn.emplace(id, draw(id)).first;
    return found->second;
}

QPixmap BitmapStore::appIcon(int size)
{
    // Not cached: the icon is drawn afresh at the requested size on every call.
    return drawAppIcon(size);
}

QSize BitmapStore::bannerSize()
{
    return bannerPictureSize();
}

}  // namespace tavlo

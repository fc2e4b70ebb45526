/*
 * Tests ChannelListView against a live ChannelList. Double clicks move between the menu and
 * category views and join channels through a handler. Only channel rows get a join popup, and the
 * counters show the core's totals. A relisting shows a wait cursor and keeps the scroll position.
 * The fixture fills the list with five channels and records each join the view passes on.
 */
#include "Screenshots.h"
#include "gui/lists/ChannelListView.h"
#include "update/ProductRecord.h"

#include <QAbstractItemModelTester>
#include <QTest>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tavlo {
namespace {

int firstShownRow(QListView& list)
{
    QCoreApplication::processEvents();  // the list lays its rows out late
    return list.indexAt(QPoint(0, 0)).row();
}

void scrollToRow(QListView& list, int row)
{
    QCoreApplication::processEvents();
    // Events run first so the rows are laid out before scrolling. Without this, scrollTo can act
    // on a list with no geometry yet.
    list.scrollTo(list.model()->index(row, 0), QAbstractItemView::PositionAtTop);
}

class ChannelListViewTest : public ::testing::Test {
protected:
    ChannelListViewTest()
    {
        // Records each channel the view asks to join, so tests can check which joins got through.
        view.setJoinHandler([this](const std::string& channel) { joins.push_back(channel); });
        view.resize(320, 240);
        view.show();
    }

    void fill()
    {
        channels.beginListing();
        channels.addChatChannel("#lobby", 12);
        channels.addGameChannel("#iron-one", 1, ProductSku::Ironvale, 0);
        channels.addGameChannel("#iron-two", 2, ProductSku::Ironvale, 0);
        channels.addGameChannel("#dusk", 2, ProductSku::Duskfall, 0);
        channels.addGameChannel("#lark", 4, ProductSku::Larkspur, 0);
        channels.endListing();
    }

    void doubleClick(int row)
    {
        QCoreApplication::processEvents();  // the list lays its rows out late
        const QRect rect = view.list().visualRect(view.list().model()->index(row, 0));
        // A real double click: the first click, then the second press that makes it double.
        QTest::mouseClick(view.list().viewport(), Qt::LeftButton, {}, rect.center());
        QTest::mouseDClick(view.list().viewport(), Qt::LeftButton, {}, rect.center());
    }

    // The callable returns 0 for any int it is given.
    ChannelList channels{[](int) { return 0; }};
    // Declared after channels, so the list exists before the view that watches it is built.
    ChannelListView view{channels};
    std::vector<std::string> joins;
};

TEST_F(ChannelListViewTest, DoubleClicksOpenCategoriesAndJoinThroughTheCore)
{
    QAbstractItemModelTester tester(view.list().model(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    fill();
    EXPECT_EQ(view.list().model()->index(1, 0).data().toString(),
              QStringLiteral("Ironvale games [ O: 1, C: 1, P: 3 ]"));
    test::saveScreenshot(view, "channel-list-menu");

    doubleClick(1);
    EXPECT_EQ(channels.viewMode(), ProductSku::Ironvale);
    EXPECT_EQ(view.label().text(), QStringLiteral("Ironvale games"));
    // Three rows: the back row plus the two Ironvale channels. So row 1 is #iron-one and row 2 is
    // #iron-two.
    ASSERT_EQ(view.list().model()->rowCount(), 3);
    EXPECT_TRUE(joins.empty());

    doubleClick(2);
    // The channel is passed on without its leading '#'.
    EXPECT_EQ(joins, std::vector<std::string>{"iron-two"});
    EXPECT_EQ(channels.selectedChannels(), std::vector<std::string>{"iron-two"});
    test::saveScreenshot(view, "channel-list-ironvale");

    channels.beginListing();
    channels.addGameChannel("#iron-one", 1, ProductSku::Ironvale, 0);
    doubleClick(1);
    EXPECT_EQ(joins.size(), 1u) << "a join is ignored while a listing comes in";
    channels.endListing();

    // Row 0 in a category view leads back to the menu.
    doubleClick(0);
    EXPECT_EQ(channels.viewMode(), ChannelListMode::Menu);
}

TEST_F(ChannelListViewTest, PopupJoinsFromChannelRowsOnly)
{
    fill();
    channels.setViewMode(ChannelListMode::All);
    EXPECT_EQ(view.makePopup(0), nullptr) << "no popup on \"Back to menu\"";
    auto popup = view.makePopup(1);
    ASSERT_NE(popup, nullptr);
    ASSERT_EQ(popup->actions().size(), 1);
    EXPECT_EQ(popup->actions().front()->text(), QStringLiteral("Join a channel"));
    popup->actions().front()->trigger();
    // The popup's action joins whatever text the core has for that row.
    EXPECT_EQ(joins, std::vector<std::string>{channels.rowText(1)});
}

TEST_F(ChannelListViewTest, CountersShowTheCoreTexts)
{
    EXPECT_TRUE(view.usersCounter().text().isEmpty());
    fill();
    view.refreshLabels();
    // 12 + 1 + 2 + 2 + 4 gives 21 users over 5 channels. Each counter is shown with two leading
    // spaces.
    EXPECT_EQ(view.usersCounter().text(), QStringLiteral("  21"));
    EXPECT_EQ(view.channelsCounter().text(), QStringLiteral("  5"));
    // An unknown channel joined by one user adds one channel and one user, giving 22 and 6.
    channels.userJoined("#brand-new");
    EXPECT_EQ(view.usersCounter().text(), QStringLiteral("  22"));
    EXPECT_EQ(view.channelsCounter().text(), QStringLiteral("  6"));
}

TEST_F(ChannelListViewTest, ListingShowsTheWaitCursorAndKeepsTheScrolledPlace)
{
    // Adds 80 rooms but leaves the listing open, so each caller chooses when to end it.
    auto listAll = [this] {
        channels.beginListing();
        for (int n = 0; n < 80; ++n)
            channels.addChatChannel("#room" + std::to_string(100 + n), n);
    };
    listAll();
    channels.endListing();
    channels.setViewMode(ChannelListMode::All);
    scrollToRow(view.list(), 40);
    ASSERT_EQ(firstShownRow(view.list()), 40);
    EXPECT_EQ(channels.topRow(), 40);

    listAll();
    // While a listing is open the list shows a wait cursor.
    EXPECT_EQ(view.list().cursor().shape(), Qt::WaitCursor);
    channels.endListing();
    // After endListing the cursor must be unset, not just changed back to an arrow.
    EXPECT_FALSE(view.list().testAttribute(Qt::WA_SetCursor));
    EXPECT_EQ(firstShownRow(view.list()), 40);
    EXPECT_EQ(channels.topRow(), 40);

    channels.setViewMode(ChannelListMode::Menu);
    // The kept place belongs to the view mode. Switching modes starts at row 0.
    EXPECT_EQ(firstShownRow(view.list()), 0) << "another view starts at its top";

    channels.beginListing();
    channels.clear();  // a disconnect in the middle of a listing
    EXPECT_FALSE(view.list().testAttribute(Qt::WA_SetCursor));
}

}  // namespace
}  // namespace tavlo

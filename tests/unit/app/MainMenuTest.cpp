/*
 * Checks the main menu and tool bar that are built from the set of installed products. One helper
 * turns bare product numbers into an InstalledProducts, and another flattens every menu into its
 * non-zero command ids, so each case can look for ids that must be present or absent. A
 * parameterised suite ties installed products to the commands they bring. A second test checks
 * that removals never leave separators at a menu's edges or side by side. The last tests pin item
 * texts, hints and the full tool bar order.
 */
#include "app/menu/MainMenu.h"

#include "update/InstalledProducts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace tavlo::test {
namespace {

// Each record carries only its sku, with every other field left at its default.
InstalledProducts installed(const std::vector<std::int32_t>& skus)
{
    InstalledProducts products;
    for (std::int32_t sku : skus) {
        ProductRecord record;
        record.sku = sku;
        products.add(record);
    }
    return products;
}

// Separators are items with command id 0, so they are skipped; the result keeps menu order and
// keeps duplicates.
std::vector<int> commandsOf(const std::vector<MenuDefinition>& menus)
{
    std::vector<int> ids;
    for (const auto& menu : menus)
        for (const auto& item : menu.items)
            if (item.commandId != 0)
                ids.push_back(item.commandId);
    return ids;
}

bool contains(const std::vector<int>& ids, int id) { return std::find(ids.begin(), ids.end(), id) != ids.end(); }

// One installation: the product numbers installed, the commands that must then appear, and the
// commands that must not.
struct InstalledCase {
    std::vector<std::int32_t> games;
    std::vector<int> present;
    std::vector<int> absent;
};

class MenuRemovalTest : public ::testing::TestWithParam<InstalledCase> {};

TEST_P(MenuRemovalTest, GamesThatAreNotInstalledLoseTheirHostAndHelpCommands)
{
    // Besides the per-case ids, the fixed list below must appear whatever is installed.
    const std::vector<int> ids = commandsOf(mainMenu(installed(GetParam().games)));
    for (int id : GetParam().present)
        EXPECT_TRUE(contains(ids, id)) << id;
    for (int id : GetParam().absent)
        EXPECT_FALSE(contains(ids, id)) << id;
    // The commands every installation has.
    for (int id : {202, 203, 205, 207, 208, 210, 211, 212, 213, 214, 215, 216, 217, 218, 234, 235, 2201, 2202, 2209,
                   24310})
        EXPECT_TRUE(contains(ids, id)) << id;
}

// Traced from the cases: dropping 1008 removes exactly 232 and 2211 while 231, 233, 2210 and 2212
// stay, and an empty installation removes all six.
INSTANTIATE_TEST_SUITE_P(Installations, MenuRemovalTest,
                         ::testing::Values(InstalledCase{{1020, 1008, 1001}, {231, 232, 233, 2210, 2211, 2212}, {}},
                                           InstalledCase{{1020, 1001}, {231, 233, 2210, 2212}, {232, 2211}},
                                           InstalledCase{{}, {}, {231, 232, 233, 2210, 2211, 2212}}));

// The empty installation removes the most items, so it is the hardest case for stray separators.
TEST(MainMenuTest, RemovalsLeaveNoStraySeparators)
{
    for (const auto& menu : mainMenu(installed({}))) {
        ASSERT_FALSE(menu.items.empty()) << menu.title;
        EXPECT_NE(menu.items.front().commandId, 0) << menu.title;
        EXPECT_NE(menu.items.back().commandId, 0) << menu.title;
        for (std::size_t i = 1; i < menu.items.size(); ++i)
            EXPECT_FALSE(menu.items[i].commandId == 0 && menu.items[i - 1].commandId == 0) << menu.title;
    }
}

TEST(MainMenuTest, TextsAndHints)
{
    EXPECT_EQ(menuItemText(211), "&Join a channel");
    EXPECT_EQ(menuItemText(24310), "E&xit\tAlt+F4");
    // Id 0 and an id with no entry both give an empty text rather than failing.
    EXPECT_EQ(menuItemText(0), "");
    EXPECT_EQ(menuItemText(4242), "");
    EXPECT_EQ(menuHint(235), "Toggle logging channel messages to file");
    EXPECT_EQ(menuHint(2210), "Help on the Ironvale 95 game options interface");
    EXPECT_EQ(menuHint(4242), "");
}

// Tool bar items compare by kind, bitmap, command and width; a plain separator has width 0, while
// the ones after the host buttons are 12 wide.
ToolBarItem button(int bitmap, int command) { return {ToolBarItemKind::Button, bitmap, command, 0}; }
ToolBarItem separator(int width = 0) { return {ToolBarItemKind::Separator, 0, 0, width}; }
const ToolBarItem kGap{ToolBarItemKind::Gap, 0, 0, 0};

TEST(MainMenuTest, ToolBarOrderWithTheInstalledGamesHostButtons)
{
    // The part every installation shares, ending in the gap after which any installed host buttons
    // and then the 2201 button follow.
    const std::vector<ToolBarItem> common{
        button(300, 202), button(302, 203), separator(),     button(310, 210), button(304, 211), button(305, 214),
        button(306, 212), separator(),     button(307, 213), button(311, 217), button(312, 218), separator(),
        button(301, 215), button(309, 216), separator(),     button(308, 205), kGap};

    std::vector<ToolBarItem> none = common;
    none.push_back(button(303, 2201));
    EXPECT_EQ(toolBarItems(installed({})), none);

    // With 1001 and 1020 installed, buttons 231 and 233 follow the gap, each followed by a 12-wide
    // separator, and 2201 still comes last.
    std::vector<ToolBarItem> two = common;
    for (const auto& item : {button(316, 231), separator(12), button(318, 233), separator(12), button(303, 2201)})
        two.push_back(item);
    EXPECT_EQ(toolBarItems(installed({1001, 1020})), two);
}

}  // namespace
}  // namespace tavlo::test

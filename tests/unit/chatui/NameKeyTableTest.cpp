/*
 * Tests NameKeyTable, which owns values under a name key and matches keys whole but ignoring case.
 * insert takes a key and a value, and the NameOf functor reads a stored value's name. find returns
 * a pointer to the stored value or null, and take removes a value and hands it back. Values are
 * also reachable through forEach and findIf.
 */
#include "chatui/NameKeyTable.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace tavlo {
namespace {

using namespace std::string_view_literals;

// The functor the table uses to read the name of a stored value.
struct NameOf {
    std::string_view operator()(const std::unique_ptr<std::string>& name) const { return *name; }
};
using Table = NameKeyTable<std::unique_ptr<std::string>, NameOf>;

void add(Table& table, const std::string& name)
{
    table.insert(std::string_view(name), std::make_unique<std::string>(name));
}

std::vector<std::string> contents(const Table& table)
{
    std::vector<std::string> names;
    // forEach gives no order the test relies on, so the names are sorted before comparing.
    table.forEach([&](const std::unique_ptr<std::string>& name) { names.push_back(*name); });
    std::sort(names.begin(), names.end());
    return names;
}

TEST(NameKeyTable, FindsIgnoringCase)
{
    Table table;
    EXPECT_EQ(table.find("anna"sv), nullptr);
    add(table, "Anna");
    add(table, "bob");
    ASSERT_NE(table.find("ANNA"sv), nullptr);
    EXPECT_EQ(**table.find("ANNA"sv), "Anna");
    EXPECT_EQ(**table.find("Bob"sv), "bob");
    // A prefix is no match: "ann" does not find "Anna".
    EXPECT_EQ(table.find("ann"sv), nullptr);
    EXPECT_EQ(table.size(), 2u);
}

TEST(NameKeyTable, GrowsAndTakesBackEveryKey)
{
    Table table;
    // 5000 insertions make the table grow, and every key must still be found afterwards.
    for (int i = 0; i < 5000; ++i)
        add(table, "Nick" + std::to_string(i));
    EXPECT_EQ(table.size(), 5000u);
    // take with lower-case keys removes the even-numbered entries and gives back ownership of each
    // value.
    for (int i = 0; i < 5000; i += 2)
        EXPECT_EQ(*table.take(std::string_view("nick" + std::to_string(i))), "Nick" + std::to_string(i));
    EXPECT_EQ(table.size(), 2500u);
    // Upper-case lookups must find exactly the odd-numbered entries that are left.
    for (int i = 0; i < 5000; ++i)
        EXPECT_EQ(table.find(std::string_view("NICK" + std::to_string(i))) != nullptr, i % 2 == 1) << i;
}

TEST(NameKeyTable, ReserveKeepsValuesAndClearEmpties)
{
    Table table;
    add(table, "a");
    add(table, "b");
    // Reserving after inserts keeps the values already stored.
    table.reserve(1000);
    EXPECT_EQ(contents(table), (std::vector<std::string>{"a", "b"}));
    // findIf searches by a predicate on the value instead of by key.
    const auto* found = table.findIf([](const std::unique_ptr<std::string>& name) { return *name == "b"; });
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(**found, "b");
    // After clear the table is empty and can be filled again.
    table.clear();
    EXPECT_EQ(table.size(), 0u);
    EXPECT_EQ(table.find("a"sv), nullptr);
    add(table, "c");
    EXPECT_EQ(contents(table), (std::vector<std::string>{"c"}));
}

}  // namespace
}  // namespace tavlo

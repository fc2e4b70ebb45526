#include "chatui/NameKeyTable.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace tavlo {
namespace {

struct NameOf {
    std::string_view operator()(const std::unique_ptr<std::string>& name) const { return *name; }
};
using Table = NameKeyTable<std::unique_ptr<std::string>, NameOf>;

std::vector<std::string> contents(const Table& table)
{
    std::vector<std::string> names;
    table.forEach([&](const std::unique_ptr<std::string>& name) { names.push_back(*name); });
    std::sort(names.begin(), names.end());
    return names;
}

TEST(NameKeyTable, FindsIgnoringCase)
{
    Table table;
    EXPECT_EQ(table.find("anna"), nullptr);
    table.insert(std::make_unique<std::string>("Anna"));
    table.insert(std::make_unique<std::string>("bob"));
    ASSERT_NE(table.find("ANNA"), nullptr);
    EXPECT_EQ(**table.find("ANNA"), "Anna");
    EXPECT_EQ(**table.find("Bob"), "bob");
    EXPECT_EQ(table.find("ann"), nullptr);
    EXPECT_EQ(table.size(), 2u);
}

TEST(NameKeyTable, GrowsAndTakesBackEveryKey)
{
    Table table;
    for (int i = 0; i < 5000; ++i)
        table.insert(std::make_unique<std::string>("Nick" + std::to_string(i)));
    EXPECT_EQ(table.size(), 5000u);
    for (int i = 0; i < 5000; i += 2)
        EXPECT_EQ(*table.take("nick" + std::to_string(i)), "Nick" + std::to_string(i));
    EXPECT_EQ(table.size(), 2500u);
    for (int i = 0; i < 5000; ++i)
        EXPECT_EQ(table.find("NICK" + std::to_string(i)) != nullptr, i % 2 == 1) << i;
}

TEST(NameKeyTable, ReserveKeepsValuesAndClearEmpties)
{
    Table table;
    table.insert(std::make_unique<std::string>("a"));
    table.insert(std::make_unique<std::string>("b"));
    table.reserve(1000);
    EXPECT_EQ(contents(table), (std::vector<std::string>{"a", "b"}));
    const auto* found = table.findIf([](const std::unique_ptr<std::string>& name) { return *name == "b"; });
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(**found, "b");
    table.clear();
    EXPECT_EQ(table.size(), 0u);
    EXPECT_EQ(table.find("a"), nullptr);
    table.insert(std::make_unique<std::string>("c"));
    EXPECT_EQ(contents(table), (std::vector<std::string>{"c"}));
}

}  // namespace
}  // namespace tavlo

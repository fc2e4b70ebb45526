/*
 * Tests RowSequence, an ordered sequence of RowNode pointers. Rows are read by index with at() and
 * found with indexOf(), added with insert at an index, removed by node with erase, and filled in
 * bulk by assign from a generator. Each node reports through inRows() whether it is held. A plain
 * vector of ids serves as the reference.
 */
#include "chatui/RowSequence.h"

#include <gtest/gtest.h>

#include <vector>

namespace tavlo {
namespace {

// Row adds an id to RowNode so that the order can be read back through a static_cast.
struct Row : RowNode {
    int id = 0;
};

std::vector<int> idsOf(const RowSequence& rows)
{
    std::vector<int> ids;
    for (std::size_t i = 0; i < rows.size(); ++i)
        ids.push_back(static_cast<const Row*>(rows.at(i))->id);
    return ids;
}

TEST(RowSequence, AssignKeepsTheOrderAndLaterChangesWork)
{
    std::vector<Row> nodes(1000);
    std::vector<int> expected;
    for (int i = 0; i < 1000; ++i) {
        nodes[static_cast<std::size_t>(i)].id = i;
        expected.push_back(i);
    }
    RowSequence rows;
    std::size_t next = 0;
    // The generator is called in order, so the rows are nodes 0 to 899.
    rows.assign(900, [&]() -> RowNode* { return &nodes[next++]; });
    expected.resize(900);
    EXPECT_EQ(idsOf(rows), expected);
    for (std::size_t i = 0; i < 900; ++i)
        EXPECT_EQ(rows.indexOf(&nodes[i]), i);

    for (std::size_t i = 900; i < 1000; ++i) {
        // (i * 7) % (size + 1) spreads inserts over every position, the end included. For i = 900
        // at size 900 this gives 6300 % 901 = 894.
        const std::size_t at = (i * 7) % (rows.size() + 1);
        rows.insert(at, &nodes[i]);
        expected.insert(expected.begin() + static_cast<std::ptrdiff_t>(at), static_cast<int>(i));
    }
    for (std::size_t i = 0; i < 1000; i += 3) {
        // Every third id is erased, including some of the nodes inserted later, such as 900.
        rows.erase(&nodes[i]);
        std::erase(expected, static_cast<int>(i));
    }
    EXPECT_EQ(idsOf(rows), expected);
    // An erased node leaves inRows false, and a node that stays keeps it true.
    EXPECT_FALSE(nodes[0].inRows());
    EXPECT_TRUE(nodes[1].inRows());

    // Assigning zero rows empties the sequence and takes inRows away from the nodes it held.
    rows.assign(0, [&]() -> RowNode* { return nullptr; });
    EXPECT_EQ(rows.size(), 0u);
    EXPECT_FALSE(nodes[1].inRows());
}

}  // namespace
}  // namespace tavlo

#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

namespace tavlo {

// The links an entry carries to sit in a RowSequence.
struct RowNode {
    RowNode* left = nullptr;
    RowNode* right = nullptr;
    RowNode* parent = nullptr;
    std::uint32_t size = 0;  // rows in this subtree; 0 while the node is in no sequence
    std::uint32_t priority = 0;

    bool inRows() const { return size != 0; }
};

// The rows of a list control as a sequence of entries with insertion, removal, row lookup and
// "which row is this entry" all in logarithmic time (a randomised tree ordered by position), so
// a names burst of a huge channel costs n log n rather than n squared.
class RowSequence {
public:
    std::size_t size() const { return root_ ? root_->size : 0; }
    RowNode* at(std::size_t index) const;
    std::size_t indexOf(const RowNode* node) const;
    void insert(std::size_t index, RowNode* node);
    void erase(RowNode* node);
    // Detaches every node (they stay owned by their list).
    void clear();
    // Replaces the rows by the `count` nodes `next` gives, in that order, in linear time.
    void assign(std::size_t count, const std::function<RowNode*()>& next);
    // Appends the rows, in order, to `nodes`.
    void collect(std::vector<RowNode*>& nodes) const;

    // Number of leading rows for which `before` holds; `before` must hold for a prefix of the rows.
    template <class Predicate>
    std::size_t partitionPoint(Predicate before) const
    {
        std::size_t index = 0;
        for (RowNode* node = root_; node;) {
            if (before(node)) {
                index += sizeOf(node->left) + 1;
                node = node->right;
            } else {
                node = node->left;
            }
        }
        return index;
    }

private:
    static std::uint32_t sizeOf(const RowNode* node) { return node ? node->size : 0; }
    static void update(RowNode* node);
    static RowNode* merge(RowNode* a, RowNode* b);
    static void split(RowNode* node, std::size_t count, RowNode*& first, RowNode*& rest);
    std::uint32_t nextPriority();
    std::uint32_t levelPriority(unsigned depth, unsigned height);
    RowNode* build(std::size_t count, unsigned depth, unsigned height, const std::function<RowNode*()>& next);

    RowNode* root_ = nullptr;
    std::uint32_t seed_ = 2463534242u;
};

}  // namespace tavlo

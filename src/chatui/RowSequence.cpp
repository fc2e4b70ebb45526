/*
 * Keeps RowNode objects in row order as a treap indexed by position. Each node carries its subtree
 * size, a parent link and a priority kept in max-heap order. insert splits at the index and merges
 * the node between the halves; erase merges a node's children into its place; at and indexOf walk
 * the sizes down or up. assign builds a balanced tree in one pass. No call here frees a node.
 */
#include "chatui/RowSequence.h"

#include <bit>

namespace tavlo {

RowNode* RowSequence::at(std::size_t index) const
{
    RowNode* node = root_;
    while (node) {
        const std::size_t leftSize = sizeOf(node->left);
        // For example, with a left size of 3, index 5 skips those three and the node itself, then
        // continues at index 1 in the right subtree.
        if (index < leftSize) {
            node = node->left;
        } else if (index == leftSize) {
            return node;
        } else {
            index -= leftSize + 1;
            node = node->right;
        }
    }
    return nullptr;
}

std::size_t RowSequence::indexOf(const RowNode* node) const
{
    std::size_t index = sizeOf(node->left);
    // Each ancestor reached from its right side adds its left subtree and itself.
    for (; node->parent; node = node->parent)
        if (node == node->parent->right)
            index += sizeOf(node->parent->left) + 1;
    return index;
}

void RowSequence::update(RowNode* node)
{
    node->size = 1 + sizeOf(node->left) + sizeOf(node->right);
    // Relinking the children's parents here keeps parent links right after merge and split rewire
    // the child pointers.
    if (node->left)
        node->left->parent = node;
    if (node->right)
        node->right->parent = node;
}

RowNode* RowSequence::merge(RowNode* a, RowNode* b)
{
    if (!a)
        return b;
    if (!b)
        return a;
    // The higher priority stays on top, and a's rows stay before b's.
    if (a->priority > b->priority) {
        a->right = merge(a->right, b);
        update(a);
        return a;
    }
    b->left = merge(a, b->left);
    update(b);
    return b;
}

void RowSequence::split(RowNode* node, std::size_t count, RowNode*& first, RowNode*& rest)
{
    if (!node) {
        first = rest = nullptr;
        return;
    }
    // Afterwards first holds the first count rows and rest holds the others. A count past the size
    // leaves rest null.
    if (sizeOf(node->left) < count) {
        split(node->right, count - sizeOf(node->left) - 1, node->right, rest);
        update(node);
        first = node;
    } else {
        split(node->left, count, first, node->left);
        update(node);
        rest = node;
    }
    if (first)
        first->parent = nullptr;
    if (rest)
        rest->parent = nullptr;
}

std::uint32_t RowSequence::nextPriority()
{
    // xorshift32: cheap, and the tree only needs priorities that look random.
    seed_ ^= seed_ << 13;
    seed_ ^= seed_ >> 17;
    seed_ ^= seed_ << 5;
    return seed_;
}

void RowSequence::insert(std::size_t index, RowNode* node)
{
    node->left = node->right = node->parent = nullptr;
    node->size = 1;
    node->priority = nextPriority();
    RowNode* first = nullptr;
    RowNode* rest = nullptr;
    split(root_, index, first, rest);
    root_ = merge(merge(first, node), rest);
    root_->parent = nullptr;
}

void RowSequence::erase(RowNode* node)
{
    RowNode* joined = merge(node->left, node->right);
    RowNode* parent = node->parent;
    if (joined)
        joined->parent = parent;
    if (!parent)
        root_ = joined;
    else if (parent->left == node)
        parent->left = joined;
    else
        parent->right = joined;
    // No rebalancing is needed, because the merged children already rank below the parent. Only
    // the sizes above drop by one.
    for (RowNode* above = parent; above; above = above->parent)
        --above->size;
    node->left = node->right = node->parent = nullptr;
    node->size = 0;
}

void RowSequence::clear()
{
    std::vector<RowNode*> pending;
    if (root_)
        pending.push_back(root_);
    while (!pending.empty()) {
        RowNode* node = pending.back();
        pending.pop_back();
        if (node->left)
            pending.push_back(node->left);
        if (node->right)
            pending.push_back(node->right);
        node->left = node->right = node->parent = nullptr;
        node->size = 0;
    }
    root_ = nullptr;
}

// A priority for a node at `depth` of a balanced tree `height` levels deep: each level gets its
// own band, highest at the root, about where that level's priorities would fall had every node
// drawn one at random. The heap order holds, and later insertions, which do draw at random,
// keep the tree about as balanced as random priorities would.
std::uint32_t RowSequence::levelPriority(unsigned depth, unsigned height)
{
    const std::uint64_t width = std::uint64_t{1} << (32 - height + depth);
    // The band for depth d is [2^32 - 2^(33-h+d), 2^32 - 2^(32-h+d)). With height 3, the root's
    // band starts at 3·2^30, depth 1's at 2^31 and depth 2's at 0. Each band ends where the band
    // above it begins.
    return static_cast<std::uint32_t>((std::uint64_t{1} << 32) - 2 * width + nextPriority() % width);
}

// The balanced tree of the next `count` nodes, built in order: each node is visited once.
RowNode* RowSequence::build(std::size_t count, unsigned depth, unsigned height, const std::function<RowNode*()>& next)
{
    if (count == 0)
        return nullptr;
    // The smaller half goes left, so 5 rows split as 2, the node, 2, and next returns the nodes in
    // row order.
    const std::size_t leftCount = count / 2;
    RowNode* left = build(leftCount, depth + 1, height, next);
    RowNode* node = next();
    node->left = left;
    node->right = build(count - leftCount - 1, depth + 1, height, next);
    node->parent = nullptr;
    node->priority = levelPriority(depth, height);
    update(node);
    return node;
}

void RowSequence::assign(std::size_t count, const std::function<RowNode*()>& next)
{
    clear();
    // bit_width(count) bounds the depth: 5 rows give height 3, which uses depths 0 to 2.
    root_ = build(count, 0, static_cast<unsigned>(std::bit_width(count)), next);
}

void RowSequence::collect(std::vector<RowNode*>& nodes) const
{
    std::vector<RowNode*> path;
    // This is an in-order walk, and it appends after whatever the vector already holds.
    for (RowNode* node = root_; node || !path.empty();) {
        while (node) {
            path.push_back(node);
            node = node->left;
        }
        node = path.back();
        path.pop_back();
        nodes.push_back(node);
        node = node->right;
    }
}

}  // namespace tavlo

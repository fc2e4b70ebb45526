#pragma once

#include "chatui/NameKey.h"

#include <bit>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

namespace tavlo {

// Values found by a key each of them carries (KeyOf gives it; keys match ignoring case), so
// that no key is stored twice and no value needs a heap node of its own. Open addressing with
// linear probing over slots that keep each value's hash: probing past other keys and growing
// never read the values. Removal shifts the following slots back, so no tombstones pile up.
template <class Value, class KeyOf>
class NameKeyTable {
public:
    std::size_t size() const { return size_; }

    // Room for `count` values without growing.
    void reserve(std::size_t count)
    {
        std::size_t capacity = kMinCapacity;
        while (!fits(count, capacity))
            capacity *= 2;
        if (capacity > slots_.size())
            rehash(capacity);
    }

    // A key with its hash, worked out once for a lookup and the insertion that may follow it.
    struct Key {
        Key(std::string_view key) : text(key), hash(hashIgnoringCase(key) | 1) {}
        std::string_view text;
        std::size_t hash;  // never 0, which marks an empty slot
    };

    Value* find(const Key& key)
    {
        const std::size_t at = slotOf(key);
        return at == kNone ? nullptr : &slots_[at].value;
    }
    const Value* find(const Key& key) const
    {
        const std::size_t at = slotOf(key);
        return at == kNone ? nullptr : &slots_[at].value;
    }

    // `key` must be the value's key, and not in the table yet.
    Value& insert(const Key& key, Value value)
    {
        if (!fits(size_ + 1, slots_.size()))
            rehash(slots_.empty() ? kMinCapacity : slots_.size() * 2);
        ++size_;
        return place(key.hash, std::move(value));
    }

    // Takes out the value with `key`, which must be in the table.
    Value take(const Key& key)
    {
        std::size_t hole = slotOf(key);
        Value taken = std::move(slots_[hole].value);
        const std::size_t mask = slots_.size() - 1;
        for (std::size_t next = (hole + 1) & mask; slots_[next].hash != 0; next = (next + 1) & mask) {
            const std::size_t home = homeOf(slots_[next].hash);
            if (((next - home) & mask) >= ((next - hole) & mask)) {
                slots_[hole] = std::move(slots_[next]);
                hole = next;
            }
        }
        slots_[hole] = Slot{};
        --size_;
        return taken;
    }

    void clear()
    {
        std::vector<Slot>().swap(slots_);
        size_ = 0;
    }

    template <class Visit>
    void forEach(Visit visit) const
    {
        for (const Slot& slot : slots_)
            if (slot.hash != 0)
                visit(slot.value);
    }

    // The first value (in the table's order) for which `holds` is true, null when none.
    template <class Predicate>
    const Value* findIf(Predicate holds) const
    {
        for (const Slot& slot : slots_)
            if (slot.hash != 0 && holds(slot.value))
                return &slot.value;
        return nullptr;
    }

private:
    struct Slot {
        std::size_t hash = 0;  // 0: empty
        Value value{};
    };
    static constexpr std::size_t kNone = ~std::size_t{0};
    static constexpr std::size_t kMinCapacity = 16;

    // At most three quarters full.
    static bool fits(std::size_t count, std::size_t capacity) { return count * 4 <= capacity * 3; }
    std::size_t homeOf(std::size_t hash) const
    {
        // Fibonacci hashing: the top bits of the product, as many as the capacity needs.
        const auto bits = static_cast<unsigned>(std::countr_zero(slots_.size()));
        return static_cast<std::size_t>((std::uint64_t{hash} * 0x9E3779B97F4A7C15ull) >> (64 - bits));
    }

    std::size_t slotOf(const Key& key) const
    {
        if (slots_.empty())
            return kNone;
        const std::size_t mask = slots_.size() - 1;
        for (std::size_t at = homeOf(key.hash);; at = (at + 1) & mask) {
            const Slot& slot = slots_[at];
            if (slot.hash == 0)
                return kNone;
            if (slot.hash == key.hash && equalsIgnoringCase(KeyOf{}(slot.value), key.text))
                return at;
        }
    }

    Value& place(std::size_t hash, Value value)
    {
        const std::size_t mask = slots_.size() - 1;
        std::size_t at = homeOf(hash);
        while (slots_[at].hash != 0)
            at = (at + 1) & mask;
        slots_[at] = Slot{hash, std::move(value)};
        return slots_[at].value;
    }

    void rehash(std::size_t capacity)
    {
        std::vector<Slot> old(capacity);
        old.swap(slots_);
        for (Slot& slot : old)
            if (slot.hash != 0)
                place(slot.hash, std::move(slot.value));
    }

    std::vector<Slot> slots_;
    std::size_t size_ = 0;
};

}  // namespace tavlo

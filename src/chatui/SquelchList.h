#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_set>

namespace tavlo {

// The nicknames whose messages are dropped, held as lookup keys (see nickKey). Lives for the
// whole run, across channels.
class SquelchList {
public:
    bool contains(std::string_view name) const;
    // Adds the name (without its mark) or removes it; returns whether it is squelched now.
    bool toggle(std::string_view name);
    std::size_t size() const { return names_.size(); }

private:
    struct Hash {
        using is_transparent = void;
        std::size_t operator()(std::string_view name) const;
    };
    struct Equal {
        using is_transparent = void;
        bool operator()(std::string_view a, std::string_view b) const;
    };
    std::unordered_set<std::string, Hash, Equal> names_;
};

}  // namespace tavlo

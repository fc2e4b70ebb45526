#pragma once

#include <initializer_list>
#include <map>
#include <string>

namespace tavlo {

// The string-table texts a panel shows on its controls, read once when it is set up.
class PanelCaptions {
public:
    // False at the first id without a text; the texts before it stay loaded.
    bool load(std::initializer_list<int> ids);
    // "" for an id that was not loaded.
    const std::string& text(int id) const;

private:
    std::map<int, std::string> texts_;
};

}  // namespace tavlo

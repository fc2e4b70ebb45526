#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tavlo {

// The host's scenario list: the standard scenarios, the expansion's while both the host and
// the last joiner have it, then the scenario files of the game's folder. A row's text is the
// scenario's name.
class DuskfallScenarioList {
public:
    // The names of the game folder's scenario files, added to every list built after.
    void setFileNames(std::vector<std::string> names) { fileNames_ = std::move(names); }
    // Fills the list again; no row is selected afterwards.
    void rebuild(bool withExpansion);

    const std::vector<std::string>& rows() const { return rows_; }
    bool showsExpansion() const { return withExpansion_; }
    // -1 when no row is selected.
    int selectedRow() const { return selectedRow_; }
    // False for a row the list lacks; the selection then stays.
    bool select(int row);
    void clearSelection() { selectedRow_ = -1; }
    // The first row whose text equals `text` exactly, -1 when none does.
    int find(std::string_view text) const;
    // The selected row's text, "" with no selection.
    std::string_view selectedName() const;

private:
    std::vector<std::string> fileNames_;
    std::vector<std::string> rows_;
    bool withExpansion_ = false;
    int selectedRow_ = -1;
};

}  // namespace tavlo

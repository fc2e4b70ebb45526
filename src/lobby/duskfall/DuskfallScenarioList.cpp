/*
 * Holds the rows and a selected index. rebuild replaces every row and clears the selection, so
 * callers must select a row again after each rebuild.
 */
#include "lobby/duskfall/DuskfallScenarioList.h"

#include "lobby/duskfall/DuskfallScenarios.h"

namespace tavlo {

void DuskfallScenarioList::rebuild(bool withExpansion)
{
    withExpansion_ = withExpansion;
    const auto builtIn = duskfallScenarioTitles(withExpansion);
    // The built-in titles come first, then the file names, so file rows always follow the standard
    // ones.
    rows_.assign(builtIn.begin(), builtIn.end());
    rows_.insert(rows_.end(), fileNames_.begin(), fileNames_.end());
    selectedRow_ = -1;
}

bool DuskfallScenarioList::select(int row)
{
    // A row out of range leaves the current selection in place.
    if (row < 0 || row >= static_cast<int>(rows_.size()))
        return false;
    selectedRow_ = row;
    return true;
}

int DuskfallScenarioList::find(std::string_view text) const
{
    // The match is exact and case-sensitive, and the first equal row wins.
    for (std::size_t row = 0; row < rows_.size(); ++row)
        if (rows_[row] == text)
            return static_cast<int>(row);
    return -1;
}

std::string_view DuskfallScenarioList::selectedName() const
{
    // The view points into rows_ and stays valid only until the next rebuild.
    return selectedRow_ < 0 ? std::string_view() : std::string_view(rows_[static_cast<std::size_t>(selectedRow_)]);
}

}  // namespace tavlo

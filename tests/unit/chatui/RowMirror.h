#pragma once

#include "chatui/RowListener.h"

#include <functional>
#include <string>
#include <vector>

namespace tavlo::test {

// A view's copy of a list's rows, kept only through the change notifications: it reads a row
// only where a model would (after an insert or change, never a removed row after its removal).
class RowMirror : public RowListener {
public:
    explicit RowMirror(std::function<std::vector<std::string>()> rows,
                       std::function<std::string(int)> rowText)
        : rows_(std::move(rows)), rowText_(std::move(rowText))
    {
        shown = rows_();
    }

    void beginInsertRows(int first, int last) override { pending_ = {first, last}; }
    void endInsertRows() override
    {
        for (int row = pending_.first; row <= pending_.second; ++row)
            shown.insert(shown.begin() + row, rowText_(row));
    }
    void beginRemoveRows(int first, int last) override { pending_ = {first, last}; }
    void endRemoveRows() override
    {
        shown.erase(shown.begin() + pending_.first, shown.begin() + pending_.second + 1);
    }
    void rowsChanged(int first, int last) override
    {
        for (int row = first; row <= last; ++row)
            shown.at(static_cast<std::size_t>(row)) = rowText_(row);
    }
    void beginReset() override {}
    void endReset() override { shown = rows_(); }

    std::vector<std::string> shown;

private:
    std::function<std::vector<std::string>()> rows_;
    std::function<std::string(int)> rowText_;
    std::pair<int, int> pending_{0, -1};
};

}  // namespace tavlo::test

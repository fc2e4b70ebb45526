#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace tavlo {

// A scenario of the game: the number that travels in SCEN and the title a list shows.
struct IronvaleScenario {
    std::int32_t number;
    std::string_view title;  // at most 39 bytes
};

// The standard table (16 rows) or the larger expansion table (27 rows), in the order a list
// shows them. A number in both tables has the same title in both.
std::span<const IronvaleScenario> ironvaleScenarios(bool expansion);
// The row of `number` in `table`, -1 when it has none.
int scenarioRow(std::span<const IronvaleScenario> table, std::int32_t number);

// 1 when the expansion's scenario archive lies in the game's folder, else 0.
int ironvaleInstallType(const std::string& gameFolder);

}  // namespace tavlo

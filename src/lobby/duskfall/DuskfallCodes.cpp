/*
 * Finds a received key's code, any key starting with AI counting as AI.
 */
#include "lobby/duskfall/DuskfallCodes.h"

#include "lobby/OptionString.h"

namespace tavlo {

std::optional<DuskfallCode> findDuskfallCode(std::string_view key)
{
    // AIPL would fail findCode's match.
    if (key.starts_with(codeName(DuskfallCode::AI)))
        return DuskfallCode::AI;
    if (const auto index = findCode(key, kDuskfallCodes))
        return static_cast<DuskfallCode>(*index);
    return std::nullopt;
}

}  // namespace tavlo

/*
 * Turns the facts about a game channel join into one decision. The checks run in a fixed order,
 * and the first one that fails gives the refusal's text id. An unconfirmed version asks for a
 * check, and otherwise the join goes ahead.
 */
#include "chatui/GameJoinRules.h"

namespace tavlo {
namespace {

constexpr int kNoGameInstalled = 445;
constexpr int kUnknownGameChannel = 480;
constexpr int kGameNotInstalled = 498;
constexpr int kNoExtraPromptFlag = 1;

}  // namespace

GameJoinDecision decideGameJoin(int gameType, int gameFlags, bool anyGameInstalled, bool knownGame,
                                const ProductRecord* installed)
{
    if (!anyGameInstalled)
        return {GameJoinStep::Refuse, kNoGameInstalled, false};
    if (!knownGame)
        return {GameJoinStep::Refuse, kUnknownGameChannel, false};
    if (!installed)
        return {GameJoinStep::Refuse, kGameNotInstalled, false};
    if (!installed->versionConfirmed)
        return {GameJoinStep::CheckVersion, 0, false};
    // Only a Larkspur join whose flags are not exactly 1 asks for local players, so flags of 0 and
    // 2 both ask.
    return {GameJoinStep::Join, 0, gameType == ProductSku::Larkspur && gameFlags != kNoExtraPromptFlag};
}

}  // namespace tavlo

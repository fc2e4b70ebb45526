/*
 * Gathers the texts of the Larkspur board game lobby in three forms: string-table ids looked up at
 * run time, the caption loader that picks which of them a panel loads, and fixed literal texts for
 * the game's dialog windows. The ids are plain ints handed to the string-table and caption code,
 * while the dialog texts are used as they stand.
 */
#pragma once

#include "lobby/PanelCaptions.h"

namespace tavlo {

// String-table ids of the board game's texts.
namespace LarkspurText {
constexpr int ChannelNameFormat = 400;
// PlayerInfo, Name, GameSettings and Timeout are the caption set loadLarkspurCaptions loads for
// every panel; StartGame is added for the host panel only.
constexpr int PlayerInfo = 405;
constexpr int Name = 406;
constexpr int GameSettings = 409;
constexpr int StartGame = 422;
constexpr int NoOneElse = 438;
constexpr int SelectAPlayer = 495;
constexpr int OnePlayerAtATime = 496;
constexpr int NotYourSite = 497;
constexpr int AiFileFilter = 527;
constexpr int Timeout = 539;
constexpr int Human = 701;
constexpr int Computer = 702;
constexpr int NameTaken = 703;
constexpr int NameConflict = 704;
constexpr int Join = 705;
constexpr int Next = 706;
constexpr int NameCharacters = 707;
constexpr int AiPathTooLong = 708;
constexpr int TokensMissing = 709;
constexpr int CardDeckMissing = 710;
}  // namespace LarkspurText

// The texts on the host panel or on the joiner panel.
bool loadLarkspurCaptions(PanelCaptions& captions, bool hostPanel);

// The fixed texts of the board game's dialog windows.
namespace LarkspurDialogText {
// These are literal texts, not string-table ids, so showing them needs no table lookup.
inline constexpr const char* CreateTitle = "Create a Larkspur game channel";
inline constexpr const char* ChannelName = "Game Channel Name:";
inline constexpr const char* Tournament = "Tournament mode (only 1 player per site)";
inline constexpr const char* MaximumPlayers = "Maximum players:";
inline constexpr const char* SitePlayers = "Players at this site:";
inline constexpr const char* Topic = "Game channel topic:";
inline constexpr const char* Create = "Create";
inline constexpr const char* Cancel = "Cancel";
inline constexpr const char* JoinTitle = "Join Larkspur game channel";
inline constexpr const char* JoinPrompt = "To join this game, please enter the following information:";
inline constexpr const char* JoinButton = "Join!";
inline constexpr const char* PlayerTitle = "Set Larkspur player info";
inline constexpr const char* PlayerName = "Name:";
inline constexpr const char* PlayerType = "Type:";
inline constexpr const char* GetAi = "Get AI";
}  // namespace LarkspurDialogText

}  // namespace tavlo

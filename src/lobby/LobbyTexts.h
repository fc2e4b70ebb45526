#pragma once

namespace tavlo {

// String-table ids of the texts that every game's lobby panels show alike.
namespace LobbyText {
constexpr int PlayerInfo = 405;
constexpr int Name = 406;
constexpr int Side = 407;
constexpr int Color = 408;
constexpr int GameSettings = 409;
constexpr int UnitCount = 410;
constexpr int TechLevel = 411;
constexpr int Credits = 412;
constexpr int BasesOn = 413;
constexpr int BasesOff = 414;
constexpr int CratesOn = 415;
constexpr int CratesOff = 416;
constexpr int StartGame = 422;
constexpr int Scenarios = 423;
constexpr int Scenario = 429;
constexpr int HostsColour = 432;
constexpr int NoOneElse = 438;
}  // namespace LobbyText

}  // namespace tavlo

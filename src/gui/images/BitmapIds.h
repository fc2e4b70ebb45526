#pragma once

// The numbers by which the client names its pictures. The list pictures whose numbers the
// chat windows' core chooses (324, 330 to 333) are named there.
namespace tavlo::BitmapId {

// Tool bar buttons.
constexpr int Connect = 300;
constexpr int Action = 301;
constexpr int Disconnect = 302;
constexpr int HelpContents = 303;
constexpr int JoinChannel = 304;
constexpr int LeaveChannel = 305;
constexpr int ListChannels = 306;
constexpr int ListUsers = 307;
constexpr int Preferences = 308;
constexpr int SendAddress = 309;
constexpr int CreateChannel = 310;
constexpr int Squelch = 311;
constexpr int Kick = 312;
constexpr int HostIronvale = 316;
constexpr int HostDuskfall = 317;
constexpr int HostLarkspur = 318;

// User-list pictures of the lobbies.
constexpr int IronvaleSideA = 320;
constexpr int IronvaleSideB = 322;
constexpr int DuskfallSideWest = 326;
constexpr int DuskfallSideEast = 327;
constexpr int RuleSet = 344;
constexpr int RuleClear = 345;
constexpr int FirstToken = 346;  // 346 + token, tokens 0 to 9
constexpr int TokenCount = 10;
constexpr int FirstTokenButton = 356;  // 356 + token
constexpr int TokenButtonDisabled = 366;

// Banners 340 to 343, the nickname dialog's map, the progress window's pictures.
constexpr int FirstBanner = 340;
constexpr int BannerCount = 4;
constexpr int NicknameMap = 368;
constexpr int FirstProgressPicture = 371;
constexpr int LastProgressPicture = 379;

constexpr int ApplicationIcon = 1001;

}  // namespace tavlo::BitmapId

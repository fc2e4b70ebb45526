#pragma once

#include "platform/BuildVersion.h"

namespace tavlo {

// The version strings compiled into the client, as the about box shows them.
namespace VersionInfo {
inline constexpr const char* ProductName = "Quorvane Chat";
inline constexpr const char* ProductVersion = BuildVersion::Text;
inline constexpr const char* CompanyName = "Quorvane";
inline constexpr const char* LegalCopyright = "Copyright (C) Quorvane. All rights reserved.";
inline constexpr const char* SpecialBuild = "Linux edition";
}  // namespace VersionInfo

}  // namespace tavlo

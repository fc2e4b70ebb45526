#include "app/menu/AboutBox.h"

#include "app/menu/VersionInfo.h"
#include "platform/TextBounds.h"

namespace tavlo {

namespace {

// The lines as the dialog is laid out, before the version strings fill them in.
constexpr const char* kDesignedTitle = "Quorvane Chat";
constexpr const char* kDesignedVersionLine = "Version";
constexpr const char* kDesignedCopyrightLine = "Copyright Quorvane";
constexpr const char* kDesignedSpecialBuildLine = "";

constexpr const char* kCredits[] = {
    "Design and programming: the Quorvane chat team",
    "Chat service: Quorvane Online",
    "Game lobbies: the Ironvale, Duskfall and Larkspur teams",
    "Testing: the Quorvane player council",
    "Thanks to everyone who plays with us",
};

}  // namespace

// All four strings come from VersionInfo, so every line of a default AboutBox is replaced.
VersionStrings compiledVersionStrings()
{
    return {VersionInfo::ProductName, VersionInfo::ProductVersion, VersionInfo::LegalCopyright,
            VersionInfo::SpecialBuild};
}

AboutBox::AboutBox(const VersionStrings& version)
    : title_(kDesignedTitle),
      versionLine_(kDesignedVersionLine),
      copyrightLine_(kDesignedCopyrightLine),
      specialBuildLine_(kDesignedSpecialBuildLine),
      credits_(std::begin(kCredits), std::end(kCredits))
{
    // The version line is replaced only when both the name and the version are present. Example:
    // name "P" and version "V" give "P Version V", with the designed label cut to
    // kVersionLabelLimit.
    if (version.productName && version.productVersion) {
        const std::string label = boundedText(versionLine_, kVersionLabelLimit);
        versionLine_ = *version.productName + " " + label + " " + *version.productVersion;
    }
    if (version.legalCopyright)
        copyrightLine_ = *version.legalCopyright;
    if (version.specialBuild)
        specialBuildLine_ = *version.specialBuild;
}

}  // namespace tavlo

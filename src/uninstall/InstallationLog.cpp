/*
 * Lists the setup program's log files in one folder by name pattern, for the uninstaller's command
 * line and cleanup.
 */
#include "uninstall/InstallationLog.h"

#include <algorithm>
#include <filesystem>
#include <string_view>

namespace tavlo {
namespace {

constexpr std::string_view kLogPrefix = "deis";
constexpr std::string_view kLogExtension = ".isu";

bool isInstallationLogName(std::string_view name)
{
    // The match is case-sensitive and needs at least eight characters: "deis.isu" and "deis01.isu"
    // match, "DEIS01.ISU" does not.
    return name.size() >= kLogPrefix.size() + kLogExtension.size() && name.starts_with(kLogPrefix) &&
           name.ends_with(kLogExtension);
}

}  // namespace

std::vector<std::string> installationLogs(const std::string& folder)
{
    std::vector<std::string> logs;
    std::error_code error;
    std::filesystem::directory_iterator entries(folder, error);
    if (error)
        return logs;
    for (const auto& entry : entries) {
        std::error_code statusError;
        if (entry.symlink_status(statusError).type() == std::filesystem::file_type::regular &&
            isInstallationLogName(entry.path().filename().string()))
            logs.push_back(entry.path().string());
    }
    // Byte order, so "deis10.isu" comes before "deis2.isu"; chooseSetupCommand takes the first.
    std::sort(logs.begin(), logs.end());
    return logs;
}

}  // namespace tavlo

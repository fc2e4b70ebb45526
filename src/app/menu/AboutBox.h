#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace tavlo {

// The strings of a version record the about box reads; an absent one leaves its line as the
// dialog has it.
struct VersionStrings {
    std::optional<std::string> productName;
    std::optional<std::string> productVersion;
    std::optional<std::string> legalCopyright;
    std::optional<std::string> specialBuild;
};

// The strings compiled into this client (VersionInfo.h).
VersionStrings compiledVersionStrings();

// The about box (dialog 22000) without its window: the program icon, the product title, the
// version, copyright and special-build lines, and the credits. The front end shows it through
// the main context's held modal run, so that a lobby's server lines wait until it closes.
class AboutBox {
public:
    static constexpr int kDialogId = 22000;
    static constexpr int kIconId = 1001;
    // The version line's own text is read into a buffer of this many characters.
    static constexpr std::size_t kVersionLabelLimit = 128;

    explicit AboutBox(const VersionStrings& version = compiledVersionStrings());

    const std::string& title() const { return title_; }
    const std::string& versionLine() const { return versionLine_; }
    const std::string& copyrightLine() const { return copyrightLine_; }
    const std::string& specialBuildLine() const { return specialBuildLine_; }
    const std::vector<std::string>& credits() const { return credits_; }

private:
    std::string title_;
    std::string versionLine_;
    std::string copyrightLine_;
    std::string specialBuildLine_;
    std::vector<std::string> credits_;
};

}  // namespace tavlo

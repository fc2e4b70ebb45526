/*
 * Handles the server's version answer for one product in a fixed order: parse it, find the
 * installed record, accept when current, check the names, ask the user, download, then either
 * leave the new client version for the next start or apply a game patch. Outcomes reach the shared
 * InstalledProducts list through confirm() and recordNewVersion.
 */
#include "update/VersionCheck.h"

#include "platform/Paths.h"
#include "platform/StringTable.h"
#include "settings/RegistryKey.h"
#include "update/PatchErrorLog.h"
#include "update/VersionAnswer.h"
#include "update/VersionNumber.h"

#include <filesystem>
#include <system_error>

namespace tavlo {
namespace {

namespace TextId {
constexpr int Error = 302;
constexpr int ClientUpdateRequired = 392;
constexpr int GameUpdateRequired = 393;
constexpr int RequiredUpdateQuestion = 394;
constexpr int OptionalUpdateQuestion = 395;
constexpr int PatchFailed = 397;
constexpr int UpdateComplete = 398;
constexpr int ClientRestartNeeded = 446;
constexpr int Success = 447;
constexpr int GameRunning = 448;
constexpr int FilesRestored = 607;
}  // namespace TextId

// The next start of the client finds its downloaded version here; finishing the update is the
// installation tools' business.
constexpr const char* kNewVersionKey = "Tavlo\\NewVersion";
constexpr const char* kPatchErrorFile = "patch.err";

}  // namespace

VersionCheck::VersionCheck(InstalledProducts& products, Ui& ui, UpdateHost& host, UpdateInstaller& installer,
                           std::string supportAddress)
    : products_(products), ui_(ui), host_(host), installer_(installer), messages_(ui),
      supportAddress_(std::move(supportAddress))
{
}

bool VersionCheck::requestCheck(const ProductRecord& record)
{
    return host_.sendVersionCheck(record.sku, record.version);
}

bool VersionCheck::handleCheckAnswer(const std::string& text)
{
    PendingUpdate update;
    // An unreadable answer only drops the pending request; with no required flag read, neither the
    // connection nor the join is reset.
    if (!parseVersionAnswer(text, update)) {
        host_.dropPendingRequest();
        return false;
    }
    update.isClient = update.sku == ProductSku::Tavlo;
    ProductRecord* record = products_.find(update.sku);
    // An unlisted product is refused; a required flag then still closes the connection or resets
    // the join.
    if (!record)
        return refuse(update);
    // An equal or older server version confirms the record and lets the caller go on, e.g.
    // installed 1.4 against an answer of 1.4.
    if (update.newVersion <= record->version) {
        record->versionConfirmed = true;
        return true;
    }
    // A server must not be able to make us write or delete files outside the download folder.
    if (!namesStayInside(update)) {
        host_.dropPendingRequest();
        return false;
    }
    return offerUpdate(*record, update);
}

bool VersionCheck::offerUpdate(ProductRecord record, PendingUpdate& update)
{
    update.productName = record.displayName;
    // Asked before the question box, but it only matters after a yes: a running game blocks the
    // download, not a refusal.
    const bool gameRunning = !update.isClient && host_.isGameRunning(record.productKey);
    // Without the client's record there is no download directory to place the file in.
    if (!products_.find(ProductSku::Tavlo))
        return refuse(update);
    update.localDir = joinPath(products_.downloadDirectory(), record.downloadFolder);

    const std::string shownVersion =
        update.isClient ? formatClientVersion(update.newVersion) : formatGameVersion(update.newVersion);
    std::string question;
    if (!messages_.format(update.required ? TextId::RequiredUpdateQuestion : TextId::OptionalUpdateQuestion,
                          question, record.displayName, shownVersion))
        return refuse(update);
    const int answer = ui_.messageBox(question, update.productName, MessageIcon::Question, MessageButtons::YesNo);
    // Declining an optional update confirms the installed version and lets the caller go on;
    // declining a required one shows why and refuses.
    if (answer != DialogAnswer::Yes) {
        if (!update.required) {
            confirm(update.sku, record.version);
            return true;
        }
        std::string refusal;
        if (update.isClient)
            messages_.show(TextId::ClientUpdateRequired, TextId::Error, MessageIcon::Stop);
        else if (messages_.format(TextId::GameUpdateRequired, refusal, update.productName))
            messages_.showText(refusal, TextId::Error, MessageIcon::Stop);
        return refuse(update);
    }
    if (gameRunning) {
        messages_.show(TextId::GameRunning, TextId::Error, MessageIcon::Stop);
        return refuse(update);
    }

    host_.disconnect();
    if (!installer_.download(update))
        return refuse(update);
    if (update.isClient)
        return finishClientUpdate(update);
    return applyGameUpdate(record, update);
}

bool VersionCheck::finishClientUpdate(const PendingUpdate& update)
{
    RegistryKey key;
    // The key's default value holds the version text; when the key cannot be created, the restart
    // box still shows and the window still closes.
    if (key.create(RegistryRoot::ClassesRoot, kNewVersionKey, "", 0))
        key.writeText("", update.newVersionText);
    messages_.show(TextId::ClientRestartNeeded, TextId::Success, MessageIcon::Information);
    host_.closeMainWindow();
    return true;
}

bool VersionCheck::applyGameUpdate(ProductRecord record, const PendingUpdate& update)
{
    const std::string patchFile = joinPath(update.localDir, update.fileName);
    std::int32_t resultCode = 0;
    const bool applied = installer_.applyPatch(directoryOf(record.installPath), patchFile, resultCode);
    std::error_code ignored;
    // The downloaded patch is deleted whether or not it applied; an error removing it is ignored.
    std::filesystem::remove(patchFile, ignored);
    if (applied) {
        messages_.show(TextId::UpdateComplete, TextId::Success, MessageIcon::Information);
        // The copy takes the new version here, and confirm() then copies it into the listed record
        // if that still exists.
        products_.recordNewVersion(record, update.newVersionText);
        confirm(update.sku, record.version);
        return true;
    }
    // The log line names the version still installed and goes in the client's folder.
    appendPatchError(joinPath(products_.installDirectory(), kPatchErrorFile), record.sku, record.version);
    messages_.showText(stringOrStandIn(TextId::PatchFailed) + supportAddress_ + ".", TextId::Error,
                       MessageIcon::Stop);
    if (resultCode != 0)
        messages_.show(TextId::FilesRestored, TextId::Error, MessageIcon::Information);
    host_.closeMainWindow();
    return false;
}

void VersionCheck::confirm(std::int32_t sku, std::uint32_t version)
{
    if (ProductRecord* listed = products_.find(sku)) {
        listed->version = version;
        listed->versionConfirmed = true;
    }
}

bool VersionCheck::refuse(const PendingUpdate& update)
{
    // Only a required update closes the connection (client) or resets the join (game); every call
    // drops the pending request and returns false.
    if (update.required) {
        if (update.isClient)
            host_.closeConnection();
        else
            host_.resetFailedJoin();
    }
    host_.dropPendingRequest();
    return false;
}

}  // namespace tavlo

/*
 * Tests VersionCheck, which sends a product's SKU and packed version through UpdateHost and then
 * handles the server's answer. The answer holds a leading word, host, remote folder, file name,
 * offered version, SKU and a REQ or REQUIRED flag. A newer version is offered in a ScriptedUi box,
 * and on acceptance UpdateInstaller downloads it into a folder below the client's DOWNLOAD. A game
 * is then patched and its version recorded, while a client update is left in the registry for the
 * next start. RecordingHost logs every host call as text, so tests can check which side effects
 * happened and in what order.
 */
#include "update/VersionCheck.h"

#include "support/ScriptedUi.h"
#include "support/TestEnvironment.h"
#include "platform/Paths.h"
#include "platform/RegistryStore.h"
#include "update/VersionAnswer.h"
#include "update/VersionNumber.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>

namespace tavlo {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Always reports the check as sent, and treats a game as running only when its service name is in
// runningGames.
class RecordingHost : public UpdateHost {
public:
    bool sendVersionCheck(std::int32_t sku, std::uint32_t version) override
    {
        calls.push_back("verchk " + std::to_string(sku) + " " + std::to_string(version));
        return true;
    }
    bool isGameRunning(const std::string& serviceName) override
    {
        calls.push_back("running? " + serviceName);
        return runningGames.count(serviceName) > 0;
    }
    void disconnect() override { calls.push_back("disconnect"); }
    void closeConnection() override { calls.push_back("close connection"); }
    void resetFailedJoin() override { calls.push_back("reset join"); }
    void dropPendingRequest() override { calls.push_back("drop pending"); }
    void closeMainWindow() override { calls.push_back("close window"); }

    std::vector<std::string> calls;
    std::set<std::string> runningGames;
};

class RecordingInstaller : public UpdateInstaller {
public:
    struct Patch {
        std::string targetDirectory;
        std::string patchFile;
        bool fileWasThere;
    };

    // On success it writes a placeholder where the patch file is expected. This lets applyPatch
    // record whether the file was there, and lets tests see VersionCheck delete it afterwards.
    bool download(const PendingUpdate& update) override
    {
        downloads.push_back(update);
        if (downloadSucceeds) {
            std::filesystem::create_directories(update.localDir);
            std::ofstream(joinPath(update.localDir, update.fileName)) << "patch bytes";
        }
        return downloadSucceeds;
    }
    bool applyPatch(const std::string& targetDirectory, const std::string& patchFile, std::int32_t& resultCode) override
    {
        patches.push_back({targetDirectory, patchFile, fileExists(patchFile)});
        resultCode = patchCode;
        return patchSucceeds;
    }

    bool downloadSucceeds = true;
    bool patchSucceeds = true;
    std::int32_t patchCode = 0;
    std::vector<PendingUpdate> downloads;
    std::vector<Patch> patches;
};

// Passed to VersionCheck and quoted at the end of the patch failure message.
constexpr const char* kSupport = "help@quorvane.example";
// Differs from the optional question only by the line saying the upgrade is required.
constexpr const char* kRequiredGameQuestion =
    "There is an upgrade available for \"Ironvale\" to version 2.00!\nThis upgrade is required to continue.\n"
    "Would you like to download the upgrade now?";

class VersionCheckTest : public test::TestEnvironment {
protected:
    void SetUp() override
    {
        TestEnvironment::SetUp();
        installRoot = path("quorvane");
        writeProduct("Tavlo", "Quorvane Chat", 1016, packVersion(1, 5), joinPath(installRoot, "tavlo/tavlo"));
        // Ironvale's path ends in its program file, so its patch target is the "ironvale" folder.
        writeProduct("Ironvale", "Ironvale", 1020, packVersion(1, 4), joinPath(installRoot, "ironvale/ironvale"));
        products.loadInstalledProducts();
        // patch.err is appended in the client's install folder, and appendPatchError fails when
        // that folder is missing.
        std::filesystem::create_directories(joinPath(installRoot, "tavlo"));
    }

    void writeProduct(const std::string& subkey, const std::string& name, std::int32_t sku, std::uint32_t version,
                      const std::string& installPath)
    {
        const std::string key = "SOFTWARE\\Quorvane\\" + subkey;
        RegistryStore& store = RegistryStore::instance();
        store.createKey(RegistryRoot::LocalMachine, key);
        store.setValue(RegistryRoot::LocalMachine, key, "Name", RegistryValue::ofText(name));
        store.setValue(RegistryRoot::LocalMachine, key, "SKU", RegistryValue::ofNumber(static_cast<std::uint32_t>(sku)));
        store.setValue(RegistryRoot::LocalMachine, key, "Version", RegistryValue::ofNumber(version));
        store.setValue(RegistryRoot::LocalMachine, key, "InstallPath", RegistryValue::ofText(installPath));
    }

    // Returns the number of whatever getValue left in value.
    std::uint32_t storedVersion(const std::string& subkey)
    {
        RegistryValue value;
        RegistryStore::instance().getValue(RegistryRoot::LocalMachine, "SOFTWARE\\Quorvane\\" + subkey, "Version",
                                           value);
        return value.number;
    }

    std::vector<std::string> boxTexts() const
    {
        std::vector<std::string> texts;
        for (const auto& box : ui.boxes)
            texts.push_back(box.caption + ": " + box.text);
        return texts;
    }

    bool answer(const std::string& text) { return check.handleCheckAnswer(text); }
    ProductRecord& ironvale() { return *products.find(1020); }
    ProductRecord& client() { return *products.find(1016); }
    // The client's DOWNLOAD folder plus "Ironvale", the download folder from Ironvale's traits.
    std::string ironvaleDownloads() const { return joinPath(installRoot, "tavlo/DOWNLOAD/Ironvale"); }

    std::string installRoot;
    InstalledProducts products;
    test::ScriptedUi ui;
    RecordingHost host;
    RecordingInstaller installer;
    // Declared last, so every member it is handed is constructed before it.
    VersionCheck check{products, ui, host, installer, kSupport};
};

TEST_F(VersionCheckTest, RequestSendsProductAndInstalledVersion)
{
    // 65540 is packVersion(1, 4): major 1 in the high 16 bits gives 65536, plus minor 4.
    EXPECT_TRUE(check.requestCheck(ironvale()));
    EXPECT_THAT(host.calls, ElementsAre("verchk 1020 65540"));
}

TEST_F(VersionCheckTest, ComparesPackedVersions)
{
    struct Case {
        std::uint32_t installed;
        const char* offered;
        bool updateOffered;
    };
    // The minor is read as a whole number, not a fraction: "1.04" and "1.004" equal 1.4, "1.100"
    // beats 1.99, and any major of 2 beats 1.65535. Only a strictly newer offer shows a box and
    // asks whether the game is running.
    const Case cases[] = {
        {packVersion(1, 4), "1.4", false},    {packVersion(1, 4), "1.04", false},
        {packVersion(1, 4), "1.004", false},  {packVersion(1, 4), "1.3", false},
        {packVersion(1, 99), "2.0", true},    {packVersion(1, 99), "1.100", true},
        {packVersion(1, 4), "1.5", true},     {packVersion(2, 0), "1.65535", false},
        {packVersion(0, 0), "0.1", true},     {packVersion(65535, 65535), "65535.65535", false},
    };
    for (const auto& c : cases) {
        ironvale().version = c.installed;
        ironvale().versionConfirmed = false;
        // State carries over between cases, so each case starts with an unconfirmed version and
        // empty logs.
        ui.boxes.clear();
        host.calls.clear();
        // The user declines; an optional update still lets the join go on.
        EXPECT_TRUE(answer(std::string("me host.example /updates iv.rtp ") + c.offered + " 1020 OPT")) << c.offered;
        EXPECT_TRUE(ironvale().versionConfirmed) << c.offered;
        EXPECT_EQ(ui.boxes.size(), c.updateOffered ? 1u : 0u) << c.offered;
        EXPECT_EQ(host.calls, c.updateOffered ? std::vector<std::string>{"running? IRONVALE"} : std::vector<std::string>{})
            << c.offered;
    }
    EXPECT_THAT(installer.downloads, IsEmpty());
}

TEST_F(VersionCheckTest, OptionalUpdateDeclinedLetsTheCallerGoOn)
{
    ui.boxAnswers = {DialogAnswer::No};
    // "OPTIONAL" is not a required flag, and the leading colon is dropped from the host.
    EXPECT_TRUE(answer("me :host.example /updates iv.rtp 2.0 1020 OPTIONAL"));
    ASSERT_EQ(ui.boxes.size(), 1u);
    EXPECT_EQ(ui.boxes[0].text,
              "There is an upgrade available for \"Ironvale\" to version 2.00!\nWould you like to download the "
              "upgrade now?");
    EXPECT_EQ(ui.boxes[0].buttons, MessageButtons::YesNo);
    EXPECT_TRUE(ironvale().versionConfirmed);
    EXPECT_EQ(ironvale().version, packVersion(1, 4));
    EXPECT_THAT(host.calls, ElementsAre("running? IRONVALE"));
}

TEST_F(VersionCheckTest, ClientVersionIsShownWithThreeMinorDigits)
{
    // The client's offered "1.6" is shown as 1.006, while a game's question shows "2.00".
    EXPECT_TRUE(answer("me host.example /updates tv.rtp 1.6 1016 OPT"));
    ASSERT_EQ(ui.boxes.size(), 1u);
    EXPECT_EQ(ui.boxes[0].text,
              "There is an upgrade available for \"Quorvane Chat\" to version 1.006!\nWould you like to download "
              "the upgrade now?");
    // The client is no game: its link service is never asked for.
    EXPECT_THAT(host.calls, IsEmpty());
}

TEST_F(VersionCheckTest, RequiredGameUpdateDeclinedRefusesTheJoin)
{
    ui.boxAnswers = {DialogAnswer::No};
    // The version stays unconfirmed, and after the running check the failed join is reset and the
    // pending request dropped.
    EXPECT_FALSE(answer("me host.example /updates iv.rtp 2.0 1020 REQ"));
    EXPECT_THAT(boxTexts(), ElementsAre(std::string("Ironvale: ") + kRequiredGameQuestion,
                                        "Error: The upgrade to \"Ironvale\" is required before creating or joining "
                                        "a game!"));
    EXPECT_FALSE(ironvale().versionConfirmed);
    EXPECT_THAT(host.calls, ElementsAre("running? IRONVALE", "reset join", "drop pending"));
}

TEST_F(VersionCheckTest, RequiredClientUpdateDeclinedClosesTheConnection)
{
    ui.boxAnswers = {DialogAnswer::No};
    // For the client, the connection is closed instead of the join being reset, and no running
    // check is made.
    EXPECT_FALSE(answer("me host.example /updates tv.rtp 1.6 1016 REQUIRED"));
    ASSERT_EQ(ui.boxes.size(), 2u);
    EXPECT_EQ(ui.boxes[1].text, "The upgrade to Quorvane Chat is required to connect!");
    EXPECT_EQ(ui.boxes[1].caption, "Error");
    EXPECT_FALSE(client().versionConfirmed);
    EXPECT_THAT(host.calls, ElementsAre("close connection", "drop pending"));
}

TEST_F(VersionCheckTest, UpdateOfARunningGameIsRefusedBeforeAnyDownload)
{
    // The user accepts, but the running game is refused before any download, and only the pending
    // request is dropped.
    host.runningGames = {"IRONVALE"};
    ui.boxAnswers = {DialogAnswer::Yes};
    EXPECT_FALSE(answer("me host.example /updates iv.rtp 2.0 1020 OPT"));
    ASSERT_EQ(ui.boxes.size(), 2u);
    EXPECT_EQ(ui.boxes[1].text,
              "The application that you wish to update in running.\nPlease exit the application and try again!");
    EXPECT_EQ(ui.boxes[1].caption, "Error");
    EXPECT_THAT(installer.downloads, IsEmpty());
    EXPECT_THAT(host.calls, ElementsAre("running? IRONVALE", "drop pending"));
}

TEST_F(VersionCheckTest, FailedDownloadLeavesTheClientDisconnected)
{
    installer.downloadSucceeds = false;
    ui.boxAnswers = {DialogAnswer::Yes};
    // The answer's fields reach the installer as parsed, with the host stripped of its colon and
    // the local folder below the client's. A failed download disconnects, resets the join and
    // drops the pending request.
    EXPECT_FALSE(answer("me :updates.example /pub/ironvale iv-2.rtp 2.0 1020 REQ"));
    ASSERT_EQ(installer.downloads.size(), 1u);
    const PendingUpdate& update = installer.downloads[0];
    EXPECT_EQ(update.host, "updates.example");
    EXPECT_EQ(update.remoteDir, "/pub/ironvale");
    EXPECT_EQ(update.fileName, "iv-2.rtp");
    EXPECT_EQ(update.localDir, ironvaleDownloads());
    EXPECT_EQ(update.newVersionText, "2.0");
    EXPECT_EQ(update.newVersion, packVersion(2, 0));
    EXPECT_EQ(update.sku, 1020);
    EXPECT_EQ(update.productName, "Ironvale");
    EXPECT_TRUE(update.required);
    EXPECT_FALSE(update.isClient);
    EXPECT_THAT(installer.patches, IsEmpty());
    EXPECT_THAT(host.calls, ElementsAre("running? IRONVALE", "disconnect", "reset join", "drop pending"));
}

TEST_F(VersionCheckTest, AppliedGamePatchRecordsTheNewVersion)
{
    ui.boxAnswers = {DialogAnswer::Yes};
    EXPECT_TRUE(answer("me host.example /updates iv.rtp 2.0 1020 REQ"));

    const std::string patchFile = joinPath(ironvaleDownloads(), "iv.rtp");
    ASSERT_EQ(installer.patches.size(), 1u);
    // The patch target is the folder of Ironvale's install path. The downloaded file existed
    // during the patch and is removed afterwards.
    EXPECT_EQ(installer.patches[0].targetDirectory, joinPath(installRoot, "ironvale"));
    EXPECT_EQ(installer.patches[0].patchFile, patchFile);
    EXPECT_TRUE(installer.patches[0].fileWasThere);
    EXPECT_FALSE(fileExists(patchFile));

    EXPECT_THAT(boxTexts(), ElementsAre(std::string("Ironvale: ") + kRequiredGameQuestion,
                                        "Success!: The automatic update process is complete.\n"));
    EXPECT_TRUE(ironvale().versionConfirmed);
    EXPECT_EQ(ironvale().version, packVersion(2, 0));
    EXPECT_EQ(storedVersion("Ironvale"), packVersion(2, 0));
    // After success, only a disconnect is recorded; no pending request is dropped.
    EXPECT_THAT(host.calls, ElementsAre("running? IRONVALE", "disconnect"));
}

TEST_F(VersionCheckTest, FailedGamePatchIsReportedAndClosesTheProgram)
{
    struct Case {
        std::int32_t libraryCode;
        bool restoredBoxShown;
    };
    // Code 13 adds a box saying the files were restored, and code 0 does not; both close the main
    // window.
    for (const Case c : {Case{0, false}, Case{13, true}}) {
        ui.boxes.clear();
        host.calls.clear();
        installer.patches.clear();
        ui.boxAnswers = {DialogAnswer::Yes};
        installer.patchSucceeds = false;
        installer.patchCode = c.libraryCode;
        EXPECT_FALSE(answer("me host.example /updates iv.rtp 2.0 1020 OPT")) << c.libraryCode;

        std::vector<std::string> expected = {
            "Error: The automatic update process failed.\nQuorvane chat is unable to continue until this problem "
            "is resolved.\nPlease send email which includes the file 'patch.err' in your Tavlo directory to "
            "help@quorvane.example."};
        if (c.restoredBoxShown)
            expected.push_back("Error: Your files have been restored to their\noriginal, pre-patched state.");
        std::vector<std::string> shown = boxTexts();
        // The first box is the offer question, shown in the same way in both cases.
        shown.erase(shown.begin());
        EXPECT_EQ(shown, expected) << c.libraryCode;
        EXPECT_FALSE(fileExists(joinPath(ironvaleDownloads(), "iv.rtp")));
        EXPECT_FALSE(ironvale().versionConfirmed);
        EXPECT_EQ(storedVersion("Ironvale"), packVersion(1, 4));
        EXPECT_THAT(host.calls, ElementsAre("running? IRONVALE", "disconnect", "close window"));
    }
    // Each failure adds one line, naming the installed version 1.004, not the offered 2.0.
    EXPECT_EQ(readFile(joinPath(installRoot, "tavlo/patch.err")),
              "Error updating Ironvale v1.004\nError updating Ironvale v1.004\n");
}

TEST_F(VersionCheckTest, DownloadedClientUpdateIsLeftForTheNextStart)
{
    ui.boxAnswers = {DialogAnswer::Yes};
    // The client's download goes to DOWNLOAD/TAVLO, nothing is patched, and the host is
    // disconnected and the main window closed.
    EXPECT_TRUE(answer("me host.example /updates tv.rtp 1.06 1016 OPT"));
    ASSERT_EQ(installer.downloads.size(), 1u);
    EXPECT_EQ(installer.downloads[0].localDir, joinPath(installRoot, "tavlo/DOWNLOAD/TAVLO"));
    EXPECT_TRUE(installer.downloads[0].isClient);
    EXPECT_THAT(installer.patches, IsEmpty());
    ASSERT_EQ(ui.boxes.size(), 2u);
    EXPECT_EQ(ui.boxes[1].caption, "Success!");
    EXPECT_EQ(ui.boxes[1].text,
              "Quorvane Chat needs to be shut down to complete\nthis portion of the update process.\n\nChat will "
              "finish updating the next time you start it.");
    RegistryValue newVersion;
    // The offered text is stored exactly as given, "1.06", in the default value of
    // Tavlo\NewVersion under ClassesRoot. The product key keeps 1.5 until the next start.
    ASSERT_EQ(RegistryStore::instance().getValue(RegistryRoot::ClassesRoot, "Tavlo\\NewVersion", "", newVersion),
              RegistryError::Success);
    EXPECT_EQ(newVersion, RegistryValue::ofText("1.06"));
    EXPECT_EQ(storedVersion("Tavlo"), packVersion(1, 5));
    EXPECT_THAT(host.calls, ElementsAre("disconnect", "close window"));
}

TEST_F(VersionCheckTest, MalformedAnswerOnlyDropsThePendingRequest)
{
    // Each answer fails to parse for a different reason: too few fields, a version or SKU that is
    // not a number, a SKU too large for 32 bits, an empty host after the colon, or a minor of
    // 65536, one past 16 bits. None of them shows a box or changes the record.
    const char* answers[] = {
        "",
        "me",
        "me host.example /updates iv.rtp 2.0 1020",   // six fields
        "me host.example /updates iv.rtp two 1020 REQ",
        "me host.example /updates iv.rtp 2.0 ironvale REQ",
        "me host.example /updates iv.rtp 2.0 1020x REQ",
        "me host.example /updates iv.rtp 2.0 99999999999 REQ",
        "me : /updates iv.rtp 2.0 1020 REQ",            // no host after the colon
        "me host.example /updates iv.rtp 1.65536 1020 REQ",
    };
    for (const char* text : answers) {
        host.calls.clear();
        EXPECT_FALSE(answer(text)) << text;
        EXPECT_THAT(host.calls, ElementsAre("drop pending")) << text;
    }
    EXPECT_THAT(ui.boxes, IsEmpty());
    EXPECT_FALSE(ironvale().versionConfirmed);
    EXPECT_EQ(ironvale().version, packVersion(1, 4));
}

TEST_F(VersionCheckTest, FileNamesThatLeaveTheDownloadFolderAreRefused)
{
    const char* answers[] = {
        "me host.example /updates ../iv.rtp 2.0 1020 REQ",
        "me host.example /updates .. 2.0 1020 REQ",
        "me host.example /updates /etc/passwd 2.0 1020 REQ",
        "me host.example /updates sub/iv.rtp 2.0 1020 REQ",
        "me host.example /updates ..\\..\\tavlo 2.0 1020 REQ",
        "me host.example ../../private iv.rtp 2.0 1020 REQ",
        "me host.example /updates/../../private iv.rtp 2.0 1020 REQ",
        "me host.example updates\\..\\private iv.rtp 2.0 1020 REQ",
    };
    // Eight Yes answers are ready, so a name checked only after the question would lead to a
    // download. The empty box list shows each name is refused before the user is asked.
    ui.boxAnswers = {DialogAnswer::Yes, DialogAnswer::Yes, DialogAnswer::Yes, DialogAnswer::Yes,
                     DialogAnswer::Yes, DialogAnswer::Yes, DialogAnswer::Yes, DialogAnswer::Yes};
    for (const char* text : answers) {
        host.calls.clear();
        EXPECT_FALSE(answer(text)) << text;
        EXPECT_THAT(host.calls, ElementsAre("drop pending")) << text;
    }
    EXPECT_THAT(ui.boxes, IsEmpty());
    EXPECT_THAT(installer.downloads, IsEmpty());

    // The names matter only for a download: a current product goes on whatever they say.
    EXPECT_TRUE(answer("me host.example ../x ../x 1.4 1020 REQ"));
    EXPECT_TRUE(ironvale().versionConfirmed);
}

TEST_F(VersionCheckTest, AnswerForAProductThatIsNotInstalledRefuses)
{
    // Duskfall is not installed. A required answer also resets the join, while an optional one
    // only drops the request.
    EXPECT_FALSE(answer("me host.example /updates dk.rtp 2.0 1008 REQ"));
    EXPECT_THAT(host.calls, ElementsAre("reset join", "drop pending"));
    host.calls.clear();
    EXPECT_FALSE(answer("me host.example /updates dk.rtp 2.0 1008 OPT"));
    EXPECT_THAT(host.calls, ElementsAre("drop pending"));
    EXPECT_THAT(ui.boxes, IsEmpty());
}

TEST_F(VersionCheckTest, GameUpdateNeedsTheClientRecordForItsDownloadFolder)
{
    InstalledProducts gameOnly;
    gameOnly.add(ironvale());
    // Without the client's record there is no download folder, so the update is refused after the
    // running check and before any box is shown.
    VersionCheck gameOnlyCheck{gameOnly, ui, host, installer, kSupport};
    EXPECT_FALSE(gameOnlyCheck.handleCheckAnswer("me host.example /updates iv.rtp 2.0 1020 REQ"));
    EXPECT_THAT(ui.boxes, IsEmpty());
    EXPECT_THAT(host.calls, ElementsAre("running? IRONVALE", "reset join", "drop pending"));
}

TEST(VersionAnswer, ReadsFieldsAndTheRequiredFlag)
{
    struct Case {
        const char* text;
        const char* host;
        bool required;
    };
    // Only a single leading colon is stripped, and only upper-case REQ or REQUIRED marks an update
    // as required. Repeated spaces and extra trailing words are accepted.
    const Case cases[] = {
        {"me :a.example /d f 1.2 1008 REQ", "a.example", true},
        {"me a.example /d f 1.2 1008 REQUIRED", "a.example", true},
        {"me ::a.example /d f 1.2 1008 REQ", ":a.example", true},
        {"me a.example /d f 1.2 1008 req", "a.example", false},
        {"me a.example /d f 1.2 1008 RE", "a.example", false},
        {"me  a.example  /d f 1.2 1008 OPT extra words", "a.example", false},
    };
    for (const auto& c : cases) {
        PendingUpdate update;
        ASSERT_TRUE(parseVersionAnswer(c.text, update)) << c.text;
        EXPECT_EQ(update.host, c.host) << c.text;
        EXPECT_EQ(update.remoteDir, "/d") << c.text;
        EXPECT_EQ(update.fileName, "f") << c.text;
        EXPECT_EQ(update.newVersion, packVersion(1, 2)) << c.text;
        EXPECT_EQ(update.sku, 1008) << c.text;
        EXPECT_EQ(update.required, c.required) << c.text;
    }
}

}  // namespace
}  // namespace tavlo

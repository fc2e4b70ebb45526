// Feeds arbitrary bytes to the version check as a server answer. The first byte picks the user's
// answer and how the download and the patch end, so that every branch meets hostile names.
#include "platform/Paths.h"
#include "platform/Ui.h"
#include "update/InstalledProducts.h"
#include "update/VersionCheck.h"

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

using namespace tavlo;

// Yes/No questions are answered with the `yes` flag, and every other box answers Ok; every prompt
// for text, a font or a file is refused.
class QuietUi : public Ui {
public:
    int messageBox(const std::string&, const std::string&, MessageIcon, MessageButtons buttons) override
    {
        return buttons == MessageButtons::YesNo ? (yes ? DialogAnswer::Yes : DialogAnswer::No) : DialogAnswer::Ok;
    }
    bool askText(const std::string&, const std::string&, std::string&, std::size_t) override { return false; }
    bool chooseFont(FontChoice&) override { return false; }
    bool chooseFile(const std::string&, const std::string&, const std::string&, std::string&) override { return false; }
    void beep() override {}
    void setClipboardText(const std::string&) override {}
    void clearClipboard() override {}
    void playSound(const std::string&, bool) override {}

    bool yes = false;
};

class QuietHost : public UpdateHost {
public:
    // Sending the version check always reports success, so the answer handling is always reached.
    bool sendVersionCheck(std::int32_t, std::uint32_t) override { return true; }
    bool isGameRunning(const std::string&) override { return running; }
    void disconnect() override {}
    void closeConnection() override {}
    void resetFailedJoin() override {}
    void dropPendingRequest() override {}
    void closeMainWindow() override {}

    bool running = false;
};

// Every file the update asks for must stay inside the folders it was given.
class CheckingInstaller : public UpdateInstaller {
public:
    explicit CheckingInstaller(std::string root) : root_(std::move(root)) {}

    // The download target is localDir joined with fileName; it must stay under root, and the
    // `downloads` flag decides whether it succeeds.
    bool download(const PendingUpdate& update) override
    {
        requireInside(joinPath(update.localDir, update.fileName));
        return downloads;
    }
    bool applyPatch(const std::string&, const std::string& patchFile, std::int32_t& resultCode) override
    {
        requireInside(patchFile);
        // A result code of 0 goes with success and 1 with failure, following the `patches` flag.
        resultCode = patches ? 0 : 1;
        return patches;
    }

    bool downloads = false;
    bool patches = false;

private:
    void requireInside(const std::string& path) const
    {
        // lexically_normal resolves ".." without touching the disk, so
        // "/tmp/tavlo-fuzz-abc123/x/../../etc" becomes "/tmp/etc" and fails the prefix test.
        const std::string normal = std::filesystem::path(path).lexically_normal().string();
        // Comparing root plus "/" rejects the root itself and any sibling folder whose name merely
        // starts with the root's name.
        if (normal.compare(0, root_.size() + 1, root_ + "/") != 0)
            std::abort();
    }

    std::string root_;
};

std::string& workFolder()
{
    // The folder lives in a function-local static so that the capture-less atexit lambda can still
    // reach it.
    static std::string folder;
    return folder;
}

// A private folder for the registry and the installation, removed when the run ends.
const std::string& makeWorkFolder()
{
    std::string pattern = (std::filesystem::temp_directory_path() / "tavlo-fuzz-XXXXXX").string();
    // mkdtemp replaces the XXXXXX in place, so afterwards `pattern` holds the path of the folder
    // it created.
    if (!::mkdtemp(pattern.data()))
        std::abort();
    ::setenv("TAVLO_REGISTRY", joinPath(pattern, "registry.reg").c_str(), 1);
    // The environment variable TAVLO_REGISTRY is set to a file inside the work folder before any
    // check runs.
    workFolder() = pattern;
    std::atexit([] {
        std::error_code ignored;
        std::filesystem::remove_all(workFolder(), ignored);
    });
    return workFolder();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // Because this is a static, the folder is created once per process, on the first input.
    static const std::string root = makeWorkFolder();
    // An empty input is skipped because byte 0 is needed for the choices.
    if (size == 0)
        return 0;
    // Bit 1 sets the Yes answer, 2 marks the game as running, 4 makes downloads succeed and 8
    // makes patches succeed; for example, 0x0D means Yes, not running, and both steps succeeding.
    const std::uint8_t choices = data[0];

    InstalledProducts products;
    ProductRecord client;
    client.displayName = "Quorvane Chat";
    client.sku = ProductSku::Tavlo;
    client.version = 0x00010005;
    // Both install paths sit under root, so any file an update targets beside them must pass
    // requireInside.
    client.installPath = joinPath(root, "tavlo/tavlo");
    client.registryKey = "SOFTWARE\\Quorvane\\Tavlo";
    products.add(client);
    ProductRecord game;
    game.displayName = "Ironvale";
    game.sku = ProductSku::Ironvale;
    game.version = 0x00010004;
    game.installPath = joinPath(root, "ironvale/ironvale");
    game.registryKey = "SOFTWARE\\Quorvane\\Ironvale";
    products.add(game);

    QuietUi ui;
    ui.yes = choices & 1;
    QuietHost host;
    host.running = choices & 2;
    CheckingInstaller installer(root);
    installer.downloads = choices & 4;
    installer.patches = choices & 8;
    VersionCheck check(products, ui, host, installer, "support@quorvane.example");
    // Every byte after the choice byte is passed on as the server's answer.
    check.handleCheckAnswer(std::string(reinterpret_cast<const char*>(data) + 1, size - 1));
    return 0;
}

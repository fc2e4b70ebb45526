/*
 * Tests InstalledProducts, which builds records from product keys under SOFTWARE\Quorvane in the
 * LocalMachine root of RegistryStore. It fills in traits from the SKU as each record is added, and
 * it writes an accepted new version back to that key. The fixture writes keys through the shared
 * store, and skus() lists the records in their stored order. The last two tests cover KnownGames,
 * which names the three games and maps alternative numbers to a game's main number.
 */
#include "update/InstalledProducts.h"

#include "support/TestEnvironment.h"
#include "platform/RegistryStore.h"
#include "update/KnownGames.h"
#include "update/VersionNumber.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vector>

namespace tavlo {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

class InstalledProductsTest : public test::TestEnvironment {
protected:
    // A product key as the installation writes it; an empty text leaves that value out.
    void writeProduct(const std::string& subkey, const std::string& name, std::int32_t sku, std::uint32_t version,
                      const std::string& installPath)
    {
        const std::string key = "SOFTWARE\\Quorvane\\" + subkey;
        RegistryStore& store = RegistryStore::instance();
        ASSERT_EQ(store.createKey(RegistryRoot::LocalMachine, key), RegistryError::Success);
        if (!name.empty())
            store.setValue(RegistryRoot::LocalMachine, key, "Name", RegistryValue::ofText(name));
        // SKUs are stored as unsigned numbers; the cast keeps the bit pattern of a negative value.
        store.setValue(RegistryRoot::LocalMachine, key, "SKU", RegistryValue::ofNumber(static_cast<std::uint32_t>(sku)));
        store.setValue(RegistryRoot::LocalMachine, key, "Version", RegistryValue::ofNumber(version));
        if (!installPath.empty())
            store.setValue(RegistryRoot::LocalMachine, key, "InstallPath", RegistryValue::ofText(installPath));
    }

    std::vector<std::int32_t> skus() const
    {
        std::vector<std::int32_t> result;
        for (const auto& record : products.records())
            result.push_back(record.sku);
        return result;
    }

    InstalledProducts products;
};

// Both folders come from the client's record, so with no record they are empty.
TEST_F(InstalledProductsTest, FreshRegistryGivesAnEmptyListWithoutFolders)
{
    products.loadInstalledProducts();
    EXPECT_TRUE(products.records().empty());
    EXPECT_EQ(products.find(ProductSku::Tavlo), nullptr);
    EXPECT_EQ(products.installDirectory(), "");
    EXPECT_EQ(products.downloadDirectory(), "");
}

TEST_F(InstalledProductsTest, ReadsCompleteKeysOnlyAndPutsEachNewRecordFirst)
{
    writeProduct("Tavlo", "Quorvane Chat", 1016, packVersion(1, 5), "/opt/quorvane/tavlo/tavlo");
    writeProduct("Ironvale", "Ironvale", 1021, packVersion(1, 4), "/opt/quorvane/ironvale/ironvale");
    // Only the Tavlo, Ironvale and Atlas keys are complete. A missing path, a missing name, a
    // 41-character name and a text version each make a key unreadable, while the unknown SKU 2000
    // is still kept.
    writeProduct("NoPath", "Half installed", 1008, packVersion(1, 0), "");
    writeProduct("NoName", "", 1001, packVersion(1, 0), "/opt/quorvane/larkspur/larkspur");
    writeProduct("LongName", std::string(41, 'n'), 1005, packVersion(1, 0), "/opt/quorvane/duskfall/duskfall");
    writeProduct("Atlas", "Atlas Server", 2000, packVersion(3, 0), "/opt/quorvane/atlas/atlas");
    // A version stored as text does not read as a number.
    writeProduct("TextVersion", "Larkspur", 1001, 0, "/opt/quorvane/larkspur/larkspur");
    RegistryStore::instance().setValue(RegistryRoot::LocalMachine, "SOFTWARE\\Quorvane\\TextVersion", "Version",
                                       RegistryValue::ofText("1.0"));

    products.loadInstalledProducts();
    // The expected order is the reverse of the write order, since each loaded record goes to the
    // front.
    EXPECT_THAT(skus(), ElementsAre(2000, 1021, 1016));

    const ProductRecord* client = products.find(ProductSku::Tavlo);
    ASSERT_NE(client, nullptr);
    EXPECT_EQ(client->displayName, "Quorvane Chat");
    EXPECT_EQ(client->version, packVersion(1, 5));
    EXPECT_EQ(client->installPath, "/opt/quorvane/tavlo/tavlo");
    EXPECT_EQ(client->registryKey, "SOFTWARE\\Quorvane\\Tavlo");
    // Loading never confirms a version; only a version check sets this flag.
    EXPECT_FALSE(client->versionConfirmed);
    // The install folder is the client's path without its last part: "/opt/quorvane/tavlo/tavlo"
    // gives "/opt/quorvane/tavlo", and downloads go to "DOWNLOAD" below it.
    EXPECT_EQ(products.installDirectory(), "/opt/quorvane/tavlo");
    EXPECT_EQ(products.downloadDirectory(), "/opt/quorvane/tavlo/DOWNLOAD");

    // Loading again starts from an empty list.
    products.loadInstalledProducts();
    // Three, not six, because a reload replaces the earlier records.
    EXPECT_EQ(products.records().size(), 3u);
}

TEST_F(InstalledProductsTest, DerivesGameTraitsFromTheProductNumber)
{
    struct Case {
        std::int32_t sku;
        int minPlayers;
        int maxPlayers;
        const char* productKey;
        const char* downloadFolder;
        std::vector<std::int32_t> aliases;
        bool known;
        bool game;
    };
    // Every Ironvale or Duskfall edition carries its game's whole alias list, including its own
    // number. Larkspur's list, in contrast, holds only 1101.
    const std::vector<std::int32_t> ironvale = {1103, 1003, 1021, 1022, 1020, 1023, 1024};
    const std::vector<std::int32_t> duskfall = {1105, 1005, 1007, 1006, 1008, 1009};
    // 1016 is the client: known, but not a game, and without player counts. 1004, 1025 and 1101
    // are unknown, so they get the "SERVER" key and no download folder, even though 1101 is an
    // alias of Larkspur.
    const Case cases[] = {
        {1001, 2, 6, "LARKSPUR", "LARKSPUR", {1101}, true, true},
        {1003, 2, 2, "IRONVALE", "Ironvale", ironvale, true, true},
        {1020, 2, 2, "IRONVALE", "Ironvale", ironvale, true, true},
        {1024, 2, 2, "IRONVALE", "Ironvale", ironvale, true, true},
        {1005, 2, 2, "DUSKFALL", "DUSKFALL", duskfall, true, true},
        {1009, 2, 2, "DUSKFALL", "DUSKFALL", duskfall, true, true},
        {1016, 0, 0, "TAVLO", "TAVLO", {}, true, false},
        {1004, 0, 0, "SERVER", "", {}, false, false},
        {1025, 0, 0, "SERVER", "", {}, false, false},
        {1101, 0, 0, "SERVER", "", {}, false, false},
    };
    for (const auto& c : cases) {
        ProductRecord record;
        record.sku = c.sku;
        // add puts each record first, so front() is the one just added, while earlier ones pile up
        // behind it.
        products.add(record);
        const ProductRecord& added = products.records().front();
        EXPECT_EQ(added.minPlayers, c.minPlayers) << c.sku;
        EXPECT_EQ(added.maxPlayers, c.maxPlayers) << c.sku;
        EXPECT_EQ(added.productKey, c.productKey) << c.sku;
        EXPECT_EQ(added.downloadFolder, c.downloadFolder) << c.sku;
        EXPECT_THAT(added.aliases, ElementsAreArray(c.aliases)) << c.sku;
        EXPECT_EQ(added.isKnown, c.known) << c.sku;
        EXPECT_EQ(isGameSku(c.sku), c.game) << c.sku;
    }
}

TEST_F(InstalledProductsTest, RecordNewVersionUpdatesRecordAndRegistry)
{
    writeProduct("Duskfall", "Duskfall", 1008, packVersion(1, 2), "/opt/quorvane/duskfall/duskfall");
    products.loadInstalledProducts();
    ProductRecord* game = products.find(1008);
    ASSERT_NE(game, nullptr);

    // A version text that does not parse is refused, and the record keeps its old version; "1.30"
    // is read as minor 30.
    EXPECT_FALSE(products.recordNewVersion(*game, "1.x"));
    EXPECT_EQ(game->version, packVersion(1, 2));

    ASSERT_TRUE(products.recordNewVersion(*game, "1.30"));
    EXPECT_EQ(game->version, packVersion(1, 30));
    RegistryValue stored;
    ASSERT_EQ(RegistryStore::instance().getValue(RegistryRoot::LocalMachine, "SOFTWARE\\Quorvane\\Duskfall",
                                                 "Version", stored),
              RegistryError::Success);
    EXPECT_EQ(stored, RegistryValue::ofNumber(packVersion(1, 30)));
    // The reload shows that the new version reached the registry key, not only the record.
    products.loadInstalledProducts();
    EXPECT_EQ(products.find(1008)->version, packVersion(1, 30));
}

TEST(KnownGames, ListsTheThreeGamesByNameWhetherInstalledOrNot)
{
    KnownGames known;
    ASSERT_EQ(known.games().size(), 3u);
    EXPECT_EQ(known.find(1020)->displayName, "Ironvale");
    EXPECT_EQ(known.find(1008)->displayName, "Duskfall");
    EXPECT_EQ(known.find(1001)->displayName, "Larkspur");
    EXPECT_EQ(known.find(1001)->maxPlayers, 6);
    // find(1021) is null even though 1021 is in Ironvale's alias list, so lookups take a game's
    // main number.
    EXPECT_EQ(known.find(1016), nullptr);
    EXPECT_EQ(known.find(1021), nullptr);
}

TEST(KnownGames, MapsAlternativeNumbersToTheGame)
{
    struct Case {
        std::int32_t number;
        std::int32_t sku;
    };
    // Every number that belongs to no game, including 0 and negative values, maps to 0.
    const Case cases[] = {
        {1101, 1001}, {1103, 1020}, {1003, 1020}, {1020, 1020}, {1024, 1020}, {1105, 1008}, {1005, 1008},
        {1008, 1008}, {1009, 1008},
        // Larkspur's own number is not among its alternatives; callers test the main number first.
        {1001, 0},    {1016, 0},    {1004, 0},    {1025, 0},    {0, 0},       {-1020, 0},
    };
    KnownGames known;
    for (const auto& c : cases)
        EXPECT_EQ(known.mapAlias(c.number), c.sku) << c.number;
}

}  // namespace
}  // namespace tavlo

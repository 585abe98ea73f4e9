// The start-up batch: labels loaded together, kept by label, typed look-ups, and whole-batch failure.
#include "framework/AssetLoading/AssetDatabase.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/ContentFolder.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/base/Log.h"
#include "engine/data/TypeRegistry.h"
#include "framework/AssetLoading/AssetDatabaseConfig.h"

namespace Corvane {
namespace {

// Loads batches of labelled assets from a small content folder and checks what the database holds
// afterwards. The fixture writes a label list, two good configs, a template and a config that
// can't be read, then each test puts its own AssetDatabase on top of the engine loader of the same
// name. Load runs a batch and returns its error instead of throwing, so a test can look at both
// the error and the map left behind. Look-ups then go by label, either for all assets or for those
// of one type.
class AssetDatabaseTest : public ::testing::Test {
protected:
    // The members already exist when this body runs, so the types are registered and the files
    // written after m_loader is built, but before a test loads anything.
    AssetDatabaseTest() {
        RegisterAssetLoadingTypes(m_types);
        // "configs/b" stands before "configs/a" so that catalog order differs from sorted order.
        // "Broken" starts with a good asset, so its failure comes from the second one.
        m_content
            .Write("labels.json", R"({
                "Configs": ["configs/b", "configs/a"],
                "Mixed": ["templates/t", "configs/a"],
                "Empty": [],
                "Broken": ["configs/a", "configs/bad"]
            })")
            .Write("configs/a.json",
                   R"({"$kind": "config", "$type": "AssetDatabaseConfig", "m_assetGroups": ["A"]})")
            .Write("configs/b.json", R"({"$kind": "config", "$type": "AssetDatabaseConfig"})")
            .Write("configs/bad.json",
                   R"({"$kind": "config", "$type": "AssetDatabaseConfig", "m_assetGroups": 3})")
            .Write("templates/t.json", R"({"$kind": "template", "name": "T"})");
    }

    /// Runs a batch to its end; the error it failed with, or null.
    std::exception_ptr Load(AssetDatabase& database, std::vector<std::string> groups) {
        engine::Task<void> task = database.LoadAssets(std::move(groups));
        // Nothing is stepped here: the batch must be finished by the time LoadAssets returns.
        EXPECT_TRUE(task.IsDone());
        return task.Error();
    }

    static std::vector<std::string> Addresses(const std::vector<engine::Ref<engine::Asset>>& assets) {
        std::vector<std::string> out;
        for (const auto& asset : assets) {
            // An empty reference becomes a visible word, so a lost asset shows up as a readable
            // mismatch rather than a crash.
            out.push_back(asset ? asset->Address() : "<gone>");
        }
        return out;
    }

    engine::ScopedLogCapture m_log;
    engine::testing::ContentFolder m_content;
    engine::TypeRegistry m_types;
    // Must stay below m_content and m_types: members are built in declaration order and this one
    // uses both.
    engine::AssetDatabase m_loader{m_content.Root(), &m_types};
};

TEST_F(AssetDatabaseTest, KeepsEachLabelInTheOrderAskedWithItsAssetsInCatalogOrder) {
    AssetDatabase database(m_loader);
    // The labels are asked for in an order that is not alphabetical, so a map sorted by key would
    // fail the check below.
    ASSERT_EQ(Load(database, {"Mixed", "Empty", "Configs"}), nullptr);

    std::vector<std::string> labels;
    for (const auto& [label, assets] : database.Assets()) {
        labels.push_back(label);
    }
    EXPECT_EQ(labels, (std::vector<std::string>{"Mixed", "Empty", "Configs"}));
    EXPECT_EQ(Addresses(database.GetAssets("Configs")), (std::vector<std::string>{"configs/b", "configs/a"}));
    EXPECT_TRUE(database.GetAssets("Empty").empty());
    EXPECT_TRUE(database.GetAssets<engine::ObjectTemplate>("Empty").empty());

    // The typed look-up skips assets of other types and keeps the stored order.
    const std::vector<engine::ObjectTemplate*> templates =
        database.GetAssets<engine::ObjectTemplate>("Mixed");
    // Stops the test here if the count is wrong, since the next line indexes the result.
    ASSERT_EQ(templates.size(), 1u);
    EXPECT_EQ(templates[0]->Address(), "templates/t");
    const std::vector<AssetDatabaseConfig*> configs = database.GetAssets<AssetDatabaseConfig>("Mixed");
    ASSERT_EQ(configs.size(), 1u);
    // Only configs/a has the group "A", so this shows which config was returned.
    EXPECT_EQ(configs[0]->Groups(), (std::vector<std::string>{"A"}));
}

TEST_F(AssetDatabaseTest, AnEmptyLabelListGivesAnEmptyMapAtOnce) {
    AssetDatabase database(m_loader);
    engine::Task<void> task = database.LoadAssets({});
    EXPECT_TRUE(task.IsDone());
    EXPECT_EQ(task.Error(), nullptr);
    EXPECT_TRUE(database.Assets().empty());
}

TEST_F(AssetDatabaseTest, ALabelThatWasNotLoadedIsAMissingKeyError) {
    AssetDatabase database(m_loader);
    // The label is in the catalog, so the error depends on what has been loaded, not on what
    // exists. It is checked before a first batch and again after one without it.
    EXPECT_THROW(database.GetAssets("Configs"), std::out_of_range);
    ASSERT_EQ(Load(database, {"Empty"}), nullptr);
    EXPECT_THROW(database.GetAssets("Configs"), std::out_of_range);
    EXPECT_THROW(database.GetAssets<engine::ObjectTemplate>("Configs"), std::out_of_range);
}

TEST_F(AssetDatabaseTest, ASecondBatchReplacesTheFirstWhole) {
    AssetDatabase database(m_loader);
    ASSERT_EQ(Load(database, {"Configs"}), nullptr);
    ASSERT_EQ(Load(database, {"Empty"}), nullptr);
    EXPECT_TRUE(database.GetAssets("Empty").empty());
    // Had the batches been merged, "Configs" would still be found.
    EXPECT_THROW(database.GetAssets("Configs"), std::out_of_range);
}

TEST_F(AssetDatabaseTest, AFailingBatchFailsWholeAndLeavesTheStoredMapAsItWas) {
    struct Case {
        const char* Name;
        std::vector<std::string> Groups;
        const char* Message;
    };
    // Each message is searched for as a part of the error text. In the last case both labels fail,
    // and the one listed first must be reported.
    const Case cases[] = {
        {"an asset that does not load", {"Configs", "Broken"}, "configs/bad.json"},
        {"a label not in the catalog", {"Configs", "Nope"}, "no label 'Nope'"},
        {"a label listed twice", {"Empty", "Configs", "Empty"}, "'Empty' is listed twice"},
        {"the first error in list order", {"Nope", "Broken"}, "no label 'Nope'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        AssetDatabase database(m_loader);
        // A good batch goes in first, so there is a stored map that the failing batch could
        // damage.
        ASSERT_EQ(Load(database, {"Mixed"}), nullptr);

        const std::exception_ptr error = Load(database, c.Groups);
        ASSERT_NE(error, nullptr);
        try {
            // An exception_ptr gives no access to its message, so the error is thrown again and
            // caught by its base type.
            std::rethrow_exception(error);
        } catch (const std::exception& e) {
            EXPECT_NE(std::string(e.what()).find(c.Message), std::string::npos) << e.what();
        }
        EXPECT_EQ(database.Assets().size(), 1u);
        EXPECT_EQ(Addresses(database.GetAssets("Mixed")),
                  (std::vector<std::string>{"templates/t", "configs/a"}));
        // In the first three cases "Configs" is a good label in the failing list, and still
        // nothing of it may be kept.
        EXPECT_THROW(database.GetAssets("Configs"), std::out_of_range);
    }
}

}  // namespace
}  // namespace Corvane

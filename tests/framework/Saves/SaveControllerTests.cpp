// The aggregate store: loading at injection, adding, finding and removing records of registered types.
#include "framework/Saves/SaveController.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "engine/base/Log.h"
#include "engine/core/Scene.h"
#include "engine/platform/DataFolder.h"
#include "framework/Controllers/LogController.h"
#include "framework/Controllers/StateController.h"
#include "framework/Saves/GameSave.h"

namespace Corvane::aggregatetests {

// Two small types with one distinct field each, so a test can tell from the value which record it
// got back.
struct Score : IGameSave {
    int Best = 0;
    template <class V>
    void VisitFields(V& v) {
        IGameSave::VisitFields(v);
        v("Best", Best);
    }
};

struct Options : IGameSave {
    bool Sound = true;
    template <class V>
    void VisitFields(V& v) {
        IGameSave::VisitFields(v);
        v("Sound", Sound);
    }
};

/// Never registered: the aggregate cannot name it.
struct Stranger : IGameSave {};

class SaveControllerFixture : public ::testing::Test {
protected:
    // The aggregate holds records through their base, so the concrete types must be registered
    // before a controller loads or saves. This runs for every test, so registering a type again
    // has to be accepted.
    SaveControllerFixture() {
        engine::TypeRegistry::Default().Register<Score, IGameSave>();
        engine::TypeRegistry::Default().Register<Options, IGameSave>();
    }
    ~SaveControllerFixture() override {
        std::error_code ignored;
        std::filesystem::remove_all(m_folder, ignored);
    }
    static std::filesystem::path MakeTemporaryFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "quellar-aggregate-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) {
            throw std::runtime_error("mkdtemp failed");
        }
        return pattern;
    }
    /// A controller injected in a container of its own, as a scene installer would.
    SaveController& StartController() {
        // Each call adds another services object and a fresh container to the same scene. A second
        // call thus stands for the next start of the game, sharing only the data folder with the
        // first controller.
        auto& object = m_scene.CreateObject("Services");
        auto container = std::make_unique<engine::Container>();
        container->BindInstance(object.AddComponent<LogController>());
        container->BindInstance(object.AddComponent<StateController>());
        auto& saves = object.AddComponent<SaveController>();
        // All three bindings come before the start, because injection happens there and with it
        // the controller's load from disk. A file a test wants loaded must therefore exist before
        // this method is called.
        container->BindInstance(saves);
        container->Start();
        // Kept until the fixture ends, so the returned controller does not outlive its container.
        m_containers.push_back(std::move(container));
        return saves;
    }
    // Reads the file itself and not the controller's memory, so tests can see what was really
    // written; a missing file gives an empty string.
    static std::string SavedText() {
        std::ifstream stream(GameSave::GetFilePath<SaveController::GameData>(), std::ios::binary);
        std::ostringstream text;
        text << stream.rdbuf();
        return text.str();
    }

    std::filesystem::path m_folder = MakeTemporaryFolder();
    engine::ScopedDataFolder m_dataFolder{m_folder};
    engine::ScopedLogCapture m_log;
    engine::Scene m_scene;
    // Declared last so that the containers are destroyed before the scene that owns the components
    // bound in them.
    std::vector<std::unique_ptr<engine::Container>> m_containers;
};

TEST_F(SaveControllerFixture, AddedRecordsAreWrittenAtOnceAndReadBackByTheNextController) {
    SaveController& first = StartController();
    EXPECT_TRUE(first.GameGameData.Saves.empty());
    // Starting without a file gives an empty aggregate but does not create one.
    EXPECT_FALSE(std::filesystem::exists(GameSave::GetFilePath<SaveController::GameData>()));

    auto score = std::make_unique<Score>();
    score->Best = 40;
    // Ownership passes to the controller, and no separate save call follows: adding is what writes
    // the file.
    first.AddSave(std::move(score));
    auto options = std::make_unique<Options>();
    options->Sound = false;
    first.AddSave(std::move(options));
    EXPECT_EQ(GameSave::GetFilePath<SaveController::GameData>().filename(), "GameData.save");
    EXPECT_NE(SavedText().find("\"$type\": \"Corvane::SaveController::GameData\""), std::string::npos);

    SaveController& second = StartController();
    ASSERT_EQ(second.GameGameData.Saves.size(), 2u);
    // The pointer's type tells `TryGetSave` which record to look for, so each type needs a
    // variable of its own.
    Score* foundScore = nullptr;
    Options* foundOptions = nullptr;
    ASSERT_TRUE(second.TryGetSave(foundScore));
    ASSERT_TRUE(second.TryGetSave(foundOptions));
    EXPECT_EQ(foundScore->Best, 40);
    EXPECT_FALSE(foundOptions->Sound);
    EXPECT_TRUE(m_log.Contains("[Initialize]"));
}

TEST_F(SaveControllerFixture, ASecondRecordOfATypeGoesBesideTheFirstAndRemoveTakesTheFirst) {
    SaveController& saves = StartController();
    for (int best : {1, 2}) {
        auto score = std::make_unique<Score>();
        score->Best = best;
        saves.AddSave(std::move(score));
    }
    Score* found = nullptr;
    ASSERT_TRUE(saves.TryGetSave(found));
    EXPECT_EQ(found->Best, 1);

    // The stored records have 1 and 2. The selector carries 2, yet the record with 1 is removed,
    // since the first of the type is taken whatever its values are.
    Score selector;
    selector.Best = 2;  // selects the type only
    EXPECT_TRUE(saves.RemoveSave(selector));
    // The pointer still refers to the record just removed, so it must be looked up again before
    // use.
    ASSERT_TRUE(saves.TryGetSave(found));
    EXPECT_EQ(found->Best, 2);
    EXPECT_EQ(saves.GameGameData.Saves.size(), 1u);
    EXPECT_NE(SavedText().find("\"Best\": 2"), std::string::npos);
    EXPECT_EQ(SavedText().find("\"Best\": 1"), std::string::npos);
}

TEST_F(SaveControllerFixture, RemovingATypeThatIsNotKeptReturnsFalseAndDoesNotWrite) {
    SaveController& saves = StartController();
    Options* options = nullptr;
    EXPECT_FALSE(saves.TryGetSave(options));
    EXPECT_EQ(options, nullptr);
    EXPECT_FALSE(saves.RemoveSave(Options{}));
    // Nothing was removed, so nothing is written, and the file still does not exist.
    EXPECT_FALSE(std::filesystem::exists(GameSave::GetFilePath<SaveController::GameData>()));
}

TEST_F(SaveControllerFixture, AnUnregisteredRecordCannotBeSavedAndTheFileKeepsTheLastGoodAggregate) {
    SaveController& saves = StartController();
    saves.AddSave(std::make_unique<Score>());
    const std::string before = SavedText();

    // The aggregate is written as a whole, so one record that cannot be named makes the entire
    // save fail. The file keeps the earlier text with the score alone.
    saves.AddSave(std::make_unique<Stranger>());
    EXPECT_TRUE(m_log.Contains("Cannot save Corvane::SaveController::GameData. Reason "));
    EXPECT_EQ(SavedText(), before);
}

TEST_F(SaveControllerFixture, ABrokenAggregateStartsEmptyAndIsKeptAside) {
    const std::filesystem::path file = GameSave::GetFilePath<SaveController::GameData>();
    std::filesystem::create_directories(file.parent_path());
    // The JSON is valid and the outer type is right; only the inner record names an unregistered
    // type. That is enough to reject the whole aggregate and move the file aside.
    std::ofstream(file)
        << R"({"$type": "Corvane::SaveController::GameData", "Saves": [{"$type": "Nobody"}]})";

    SaveController& saves = StartController();
    EXPECT_TRUE(saves.GameGameData.Saves.empty());
    EXPECT_TRUE(m_log.Contains("Save parse error. Reason: "));
    EXPECT_TRUE(std::filesystem::exists(file.string() + ".broken.1"));
}

}  // namespace Corvane::aggregatetests

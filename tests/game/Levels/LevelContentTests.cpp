// The bundled levels: three levels, the first with two expeditions, each loading its world and HUD.
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "game/Levels/LevelsFixture.h"
#include "game/Levels/PlayerLevelConfig.h"
#include "game/UI/LevelPanels.h"

namespace Quellar::Scripts {
namespace {

class LevelContentFixture : public levelstests::LevelsFixture {
protected:
    LevelContentFixture() {
        const char* root = std::getenv("QUELLAR_CONTENT_DIR");
        m_contentRoot =
            root ? std::filesystem::path(root) : std::filesystem::path(QUELLAR_SOURCE_DIR) / "content";
        m_configAddress = "levels/levels_config";
        m_panelsLabel = "LevelPanels";
    }
    /// The loaded level has its light and ground, and the HUD opened in it; it brings no camera of its own
    /// (the scene's default view films it, so the world is drawn once a frame).
    void ExpectWorld(const std::string& name) {
        LevelInstaller* level = m_levels->CurrentLevelInstaller();
        ASSERT_NE(level, nullptr) << name;
        engine::SceneObject& root = level->GetObject();
        EXPECT_EQ(root.Name(), name);
        EXPECT_TRUE(root.GetComponentsInChildren<engine::Camera>(true).empty()) << name;
        ASSERT_NE(root.Find("Sun"), nullptr) << name;
        EXPECT_NE(root.Find("Sun")->GetComponent<engine::Light>(), nullptr);
        EXPECT_NE(root.Find("Ground"), nullptr) << name;
        EXPECT_NE(m_ui->GetPanel<MainStatePanel>(), nullptr) << name;
    }
};

TEST_F(LevelContentFixture, EveryBundledLevelAndExpeditionLoadsWithItsWorldAndTaskList) {
    Start();
    ASSERT_EQ(m_levels->Levels()->Levels().size(), 3u);
    const char* names[] = {"Level1", "Level2", "Level3"};
    for (std::int32_t id = 0; id < 3; ++id) {
        m_levels->Data().CurrentLevelID = id;
        m_levels->LoadStartLevel();
        ExpectWorld(names[id]);
        EXPECT_NE(m_ui->GetPanel<TopTaskPanel>(), nullptr);
        m_levels->HideUIPanels(false);
        m_run->Scene.Step(0.1);
    }
    m_levels->Data().CurrentLevelID = 0;
    std::vector<LevelContext> expeditions = m_levels->GetSublevels();
    ASSERT_EQ(expeditions.size(), 2u);
    const char* expeditionNames[] = {"Expedition1", "Expedition2"};
    for (std::size_t i = 0; i < expeditions.size(); ++i) {
        m_levels->LoadSublevel(expeditions[i].ID);
        m_levels->LoadCurrentSublevel();
        ExpectWorld(expeditionNames[i]);
        EXPECT_NE(m_ui->GetPanel<SublevelTaskPanel>(), nullptr);
        EXPECT_FALSE(m_levels->GetRequiredSublevelTasks(0, expeditions[i].ID).empty());
        m_levels->HideUIPanels(false);
        m_run->Scene.Step(0.1);
    }
    EXPECT_FALSE(Logged("Exception"));
}

TEST_F(LevelContentFixture, TheExperienceTableRisesLevelByLevel) {
    Start();
    const auto& table = m_run->Loader->Load<PlayerLevelConfig>("levels/player_levels");
    ASSERT_GE(table.Costs().size(), 2u);
    for (std::size_t i = 1; i < table.Costs().size(); ++i) {
        EXPECT_EQ(table.Costs()[i].Level, table.Costs()[i - 1].Level + 1);
        EXPECT_GT(table.Costs()[i].RequiredXP, table.Costs()[i - 1].RequiredXP);
    }
    EXPECT_FALSE(table.CanUnlockLevel(table.Costs().back().Level, 1 << 30).first);
}

}  // namespace
}  // namespace Quellar::Scripts

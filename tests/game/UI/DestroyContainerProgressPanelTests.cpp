// The panel over a group of sinkable objects: the present share, its text, and the worth per currency.
#include "game/UI/WorldPanels/DestroyContainerProgressPanel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Registration.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/data/TypeRegistry.h"
#include "engine/di/Container.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiRegistration.h"
#include "framework/Animators/AnchorsUIAnimator.h"
#include "game/Entities/EntitiesDatabase.h"
#include "game/GameResources/GameResourcesConfig.h"
#include "game/Objects/DestroyableObjectsContainer.h"
#include "game/Registration.h"

namespace Quellar::Scripts {
namespace {

/// The bundled catalogue (id 1 pays money, 2 wheat, 3 wood) and a panel with two price labels.
class ContainerPanelFixture : public ::testing::Test {
protected:
    // Order matters here: the engine and game types and the UI loaders are registered before the
    // first Load, and both configs are bound before the container starts. The panel is assembled
    // by hand and injected last, once all its parts are in place.
    ContainerPanelFixture() {
        engine::RegisterEngineTypes(m_types);
        RegisterGameTypes(m_types);
        engine::RegisterUiLoaders(m_assets);
        m_services.BindInstance(m_assets.Load<EntitiesDatabase>("configs/entities_database"));
        m_services.BindInstance(m_assets.Load<GameResourcesConfig>("configs/game_resources"));
        m_services.Start();

        auto& panel = m_scene.CreateObject("Panel");
        auto& fill = engine::RectTransform::CreateChild(panel, "Fill");
        m_anchors = &fill.GetObject().AddComponent<Corvane::AnchorsUIAnimator>();
        // Only the maximum anchor of the fill is driven, so the tests read the bar's share as
        // MaxResultSize().x, where 0.4 stands for 40%.
        m_anchors->SetRectTransform(fill);
        m_anchors->SetAnchorsMask(Corvane::AnchorsUIAnimator::Anchors::Max);
        auto& bar = panel.AddComponent<ProgressBar>();
        // Without animation the bar takes a new share at once, so the tests can check it without
        // stepping the scene.
        bar.SetProgressAnimator(*m_anchors).SetAnimated(false);
        m_text = &m_scene.CreateObject("Percent", &panel).AddComponent<engine::Text>();
        std::vector<CostElement*> labels;
        for (const char* name : {"Cost0", "Cost1"}) {
            auto& object = m_scene.CreateObject(name, &panel);
            auto& text = object.AddComponent<engine::Text>();
            auto& label = object.AddComponent<CostElement>();
            label.SetDisplay(&text, nullptr, "{0}");
            labels.push_back(&label);
        }
        m_panel = &panel.AddComponent<DestroyContainerProgressPanel>();
        m_panel->SetDisplay(&bar, m_text, labels);
        // Kept in the order given to the panel, so that Shown and Amount can address a label by
        // its position.
        m_labels = labels;
        m_services.InjectObject(panel);
    }

    /// One object per id in `ids`, each worth `cost`.
    DestroyableObjectsContainer& Group(const std::vector<int>& ids, float cost) {
        auto& root = m_scene.CreateObject("Group");
        std::vector<DefaultDestroyObject*> objects;
        for (int id : ids) {
            auto& prop = m_scene.CreateObject("Prop", &root);
            auto& object = prop.AddComponent<DefaultDestroyObject>();
            DestroyableObjectContext context;
            // The id picks the catalogue entry and through it the currency, while the worth comes
            // from the cost set here.
            context.EntityID = id;
            context.Cost = cost;
            object.SetContext(context);
            object.SetTarget(&prop.GetTransform());
            objects.push_back(&object);
        }
        auto& container = root.AddComponent<DestroyableObjectsContainer>();
        container.SetObjects(objects);
        // The link has to run both ways: the container lists the objects, and each object needs
        // its container for RemoveFromContainer in Sink.
        for (DefaultDestroyObject* object : objects) {
            object->SetContainer(&container);
        }
        return container;
    }
    // The index refers to the container's list, which has to keep its slots after a removal. The
    // first test sinks 0 to 5 of ten objects; a list that shrank would have five entries left when
    // i is 5, and at() would throw.
    void Sink(DestroyableObjectsContainer& container, std::size_t i) {
        DefaultDestroyObject& object = *container.ObjectsContainer().Objects().at(i).Get();
        object.SetActiveAndTriggers(false);
        object.RemoveFromContainer();
    }
    bool Shown(std::size_t label) const { return m_labels[label]->GetObject().ActiveSelf(); }
    std::string Amount(std::size_t label) const { return m_labels[label]->TextField()->GetText(); }

    // Declared first because m_assets takes its address. The scene comes after the services and
    // assets and is therefore destroyed before them, and the raw pointers below it refer to
    // components that the scene owns.
    engine::TypeRegistry m_types;
    engine::AssetDatabase m_assets{engine::AssetDatabase::DefaultRoot(), &m_types};
    engine::Container m_services{nullptr, "Services"};
    engine::Scene m_scene;
    DestroyContainerProgressPanel* m_panel = nullptr;
    Corvane::AnchorsUIAnimator* m_anchors = nullptr;
    engine::Text* m_text = nullptr;
    std::vector<CostElement*> m_labels;
};

TEST_F(ContainerPanelFixture, TenObjectsWithFourPresentShowFortyPercent) {
    DestroyableObjectsContainer& group = Group(std::vector<int>(10, 3), 2.5f);
    m_panel->Initialize(group);
    EXPECT_EQ(m_text->GetText(), "100%");
    EXPECT_EQ(Amount(0), "25");
    for (std::size_t i = 0; i < 6; ++i) {
        Sink(group, i);
    }
    // Four of ten objects are left, so the share is 4 / 10 = 0.4 and the worth 4 x 2.5 = 10. Wood
    // is the only currency, which leaves the second label hidden.
    m_panel->UpdateProgress();
    EXPECT_EQ(m_text->GetText(), "40%");
    EXPECT_FLOAT_EQ(m_anchors->MaxResultSize().x, 0.4f);
    EXPECT_EQ(Amount(0), "10");
    EXPECT_FALSE(Shown(1));
}

TEST_F(ContainerPanelFixture, CurrenciesBeyondTheLabelsAreNotShownAndAGoneCurrencyHidesItsLabel) {
    // Wheat, then wood, then money, in the order they are met.
    DestroyableObjectsContainer& group = Group({2, 3, 1, 3}, 1.5f);
    m_panel->Initialize(group);
    // The totals keep all three currencies (wheat 1.5, wood 3, money 1.5) although only the first
    // two met have a label.
    ASSERT_EQ(m_panel->TotalRewardPerCurrency().size(), 3u);
    EXPECT_TRUE(Shown(0));
    EXPECT_TRUE(Shown(1));
    EXPECT_EQ(Amount(0), "2");  // 1.5 rounds to 2, halves to even
    EXPECT_EQ(Amount(1), "3");
    // Object 0 is the only one that pays wheat. Its label is hidden and not handed on to money,
    // and three of four objects make 75%.
    Sink(group, 0);
    m_panel->UpdateProgress();
    EXPECT_FALSE(Shown(0));
    EXPECT_TRUE(Shown(1));
    EXPECT_EQ(m_text->GetText(), "75%");
}

TEST_F(ContainerPanelFixture, AGroupWithoutObjectsShowsNoUndefinedShare) {
    DestroyableObjectsContainer& group = Group({}, 1.0f);
    // With no objects the share would be 0 / 0; the panel has to settle on 0 for both the text and
    // the anchor, and leave the label hidden.
    m_panel->Initialize(group);
    EXPECT_EQ(m_text->GetText(), "0%");
    EXPECT_FLOAT_EQ(m_anchors->MaxResultSize().x, 0.0f);
    EXPECT_FALSE(Shown(0));
}

}  // namespace
}  // namespace Quellar::Scripts

// The saucer's energy, fight and health bars, bound to stand-in energy and fight controllers, and left
// inactive when nothing publishes what they show.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/Registration.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/assets/ContentFolder.h"
#include "engine/assets/Instantiate.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/core/Scene.h"
#include "engine/data/TypeRegistry.h"
#include "engine/di/Container.h"
#include "engine/reactive/Property.h"
#include "engine/ui/RectTransform.h"
#include "framework/GameResources/IntGameResource.h"
#include "framework/Registration.h"
#include "game/Player/IEnergyController.h"
#include "game/Player/IFightController.h"
#include "game/Player/PlayerController.h"
#include "game/Registration.h"
#include "game/UI/Progress/PlayerBars.h"

namespace Quellar::Scripts {
namespace {

// Builds small HUDs from JSON templates written at run time and checks what each bar shows for
// values held by two fake controllers. The fixture registers the types, writes the templates and
// then opens the asset database over them. A test binds its fakes into the container before it
// calls Make, because it checks the bar's active state right after instantiation. It then changes
// the fakes' public fields and reads the result back from the label's text and the fill's anchor.
// The last test binds nothing and expects inactive bars.
class FakeEnergy : public engine::Component, public IEnergyController {
public:
    using ContainerInterfaces = engine::Interfaces<IEnergyController>;
    float Slowdown() const override { return 1.0f; }
    void SetState(bool) override {}
    // Hands out the address of a member, so the pointer is good only while this component lives.
    const engine::Property<float>* Energy() const override { return &m_energy; }
    const engine::Property<float>* MaxEnergy() const override { return &m_max; }
    float Progress() const override { return m_energy.Value() / m_max.Value(); }
    // Public so that a test can write the value, while users of the interface get const pointers.
    engine::Property<float> m_energy{5.0f};
    engine::Property<float> m_max{10.0f};
};

class FakeFight : public engine::Component, public IFightController {
public:
    using ContainerInterfaces = engine::Interfaces<IFightController>;
    void OnEnemyEnter(engine::Component&) override {}
    void OnEnemyExit(engine::Component&) override {}
    bool HasWeapon() const override { return true; }
    float ReloadProgress() const override { return m_reload; }
    Corvane::IGameResource<std::int32_t>* HealthResource() override { return &m_health; }
    // A plain float announces no change. A bar can follow it only by calling ReloadProgress again,
    // so the fight test steps the scene after each new value.
    float m_reload = 0.25f;
    Corvane::IntGameResource m_health{40};
};

/// A counter with a text and a bar, the way HUD counters are authored, under the bar "Bar".
constexpr const char* kCounter = R"({"name": "Counter", "transform": {"$type": "RectTransform"},
    "components": [{"$type": "ResourceElement", "m_text": "Bar/Counter/Text", "m_amountMask": "{0}/{1}", "m_hasTarget": true,
                    "m_immediateMode": true, "m_progressBar": "Bar/Counter/Bar"}],
    "children": [{"name": "Text", "transform": {"$type": "RectTransform"}, "components": [{"$type": "Text"}]},
                 {"name": "Bar", "transform": {"$type": "RectTransform"},
                  "components": [{"$type": "ProgressBar", "m_animated": false, "m_progressAnimator": "Bar/Counter/Bar/Fill"}],
                  "children": [{"name": "Fill", "transform": {"$type": "RectTransform", "m_anchorMax": [0, 1]},
                                "components": [{"$type": "UiImage"}, {"$type": "AnchorsUIAnimator",
                                                "m_rectTransform": "Bar/Counter/Bar/Fill", "m_anchorsMask": "Max"}]}]}]})";

class PlayerBarsFixture : public ::testing::Test {
protected:
    // Types are registered before anything is loaded, since the database gets a pointer to m_types
    // to build the templates' components from.
    PlayerBarsFixture() {
        engine::RegisterEngineTypes(m_types);
        Corvane::RegisterFrameworkTypes(m_types);
        RegisterGameTypes(m_types);
        // The gradient runs from red at 0 to green at 1, so a share of 0.5 gives 0.5 in both
        // channels. The tinted image sits on the same Fill object that the counter's bar resizes.
        Write("energy", std::string(R"({"$type": "EnergyBar", "m_energyElement": "Bar/Counter",
            "m_progressImage": "Bar/Counter/Bar/Fill",
            "m_energyGradient": {"ColorKeys": [{"Color": [1, 0, 0, 1], "Time": 0}, {"Color": [0, 1, 0, 1], "Time": 1}]}})"),
              kCounter);
        Write("health", R"({"$type": "HPBar", "m_resourceElement": "Bar/Counter"})", kCounter);
        // The fill is authored with an anchor max of 0 in x, so a non-zero reading later must have
        // been written by the bar. With m_animated off it lands without a tween.
        Write("fight", R"({"$type": "FightBar", "m_reloadProgress": "Bar/Reload"})",
              R"({"name": "Reload", "transform": {"$type": "RectTransform"},
                  "components": [{"$type": "ProgressBar", "m_animated": false, "m_progressAnimator": "Bar/Reload/Fill"}],
                  "children": [{"name": "Fill", "transform": {"$type": "RectTransform", "m_anchorMax": [0, 1]},
                                "components": [{"$type": "AnchorsUIAnimator", "m_rectTransform": "Bar/Reload/Fill",
                                                "m_anchorsMask": "Max"}]}]})");
        m_assets = std::make_unique<engine::AssetDatabase>(m_content.Root(), &m_types);
        engine::RegisterEngineLoaders(*m_assets);
    }
    /// A HUD holding one bar "Bar" with `component` and its child `child`, as HUD panels hold them.
    void Write(const std::string& address, const std::string& component, const std::string& child) {
        // The component sits on "Bar" and the child below it. Paths inside the JSON therefore
        // start with "Bar/", while the tests search from the bar itself and leave that part out.
        m_content.Write(address + ".json",
                        R"({"$kind": "template", "name": "Hud", "transform": {"$type": "RectTransform"},
            "children": [{"name": "Bar", "transform": {"$type": "RectTransform"}, "components": [)" +
                            component + R"(], "children": [)" + child + "]}]}");
    }
    /// The bar of a new HUD made from `address`.
    engine::SceneObject& Make(const std::string& address, engine::Container& container) {
        // The result of Find is dereferenced unchecked, which relies on Write nesting a "Bar" in
        // every template.
        return *engine::Instantiate(m_assets->Load<engine::ObjectTemplate>(address), container, m_scene)
                    .Find("Bar");
    }
    // Works for the templates made with kCounter; the fight bar has no text child.
    static std::string Shown(engine::SceneObject& bar) {
        return bar.Find("Counter/Text")->GetComponent<engine::Text>()->GetText();
    }
    // The animators move just the anchor max, so its x is the filled share: 0.5 for a bar half
    // full.
    static float Fill(engine::SceneObject& bar, const std::string& path) {
        return bar.Find(path)->GetComponent<engine::RectTransform>()->AnchorMax().x;
    }

    engine::testing::ContentFolder m_content;
    engine::TypeRegistry m_types;
    // Declared after the content folder and the registry it uses, so it is destroyed before them.
    std::unique_ptr<engine::AssetDatabase> m_assets;
    engine::Scene m_scene;
    engine::Container m_container{nullptr, "Saucer"};
};

TEST_F(PlayerBarsFixture, TheEnergyBarShowsEnergyOverItsMaximumAtOnceColouredByTheShareLeft) {
    auto& energy = m_scene.CreateObject("Energy").AddComponent<FakeEnergy>();
    m_container.BindInstance(energy);
    engine::SceneObject& bar = Make("energy", m_container);
    ASSERT_TRUE(bar.ActiveSelf());
    // No step runs between Make and this check: the counter's immediate mode has to show the value
    // without a frame passing.
    EXPECT_EQ(Shown(bar), "5/10");
    EXPECT_FLOAT_EQ(Fill(bar, "Counter/Bar/Fill"), 0.5f);
    const glm::vec4 half = bar.Find("Counter/Bar/Fill")->GetComponent<engine::UiImage>()->Color();
    EXPECT_NEAR(half.x, 0.5f, 1e-3f);
    EXPECT_NEAR(half.y, 0.5f, 1e-3f);

    energy.m_energy.SetValue(2.0f);
    EXPECT_EQ(Shown(bar), "2/10");
    energy.m_max.SetValue(4.0f);  // a new maximum redraws too
    EXPECT_EQ(Shown(bar), "2/4");
    // 2 of 4 is half again although the energy itself did not move, so the fill too must follow
    // the maximum.
    EXPECT_FLOAT_EQ(Fill(bar, "Counter/Bar/Fill"), 0.5f);
}

TEST_F(PlayerBarsFixture, TheHealthBarShowsHealthOverTheHealthAtSetUp) {
    auto& fight = m_scene.CreateObject("Fight").AddComponent<FakeFight>();
    m_container.BindInstance(fight);
    engine::SceneObject& bar = Make("health", m_container);
    ASSERT_TRUE(bar.ActiveSelf());
    // Takes 10 out of the 40, leaving 30. The number after the slash must stay at the 40 read when
    // the bar was set up.
    fight.m_health.Get(10);
    for (int i = 0; i < 10; ++i) {
        m_scene.Step(0.1);
    }
    EXPECT_EQ(Shown(bar), "30/40");
}

TEST_F(PlayerBarsFixture, TheFightBarShowsOnlyWhileFightingAndFollowsTheReload) {
    auto& fight = m_scene.CreateObject("Fight").AddComponent<FakeFight>();
    auto& player = m_scene.CreateObject("Saucer").AddComponent<PlayerController>();
    m_container.BindInstance(fight);
    m_container.BindInstance(player);
    engine::SceneObject& object = Make("fight", m_container);
    auto* bar = object.GetComponent<FightBar>();
    ASSERT_TRUE(object.ActiveSelf());
    // Hidden here is an animator state: the object itself stays active, unlike a bar that found no
    // controller.
    EXPECT_EQ(bar->Context().State, Corvane::AnimatorState::Hidden);

    player.SetStateFlag(State::Fight);
    m_scene.Step(0.1);
    EXPECT_EQ(bar->Context().State, Corvane::AnimatorState::Showed);
    // 0.25 is the fake's starting reload, picked up in the same step that showed the bar.
    EXPECT_FLOAT_EQ(Fill(object, "Reload/Fill"), 0.25f);
    fight.m_reload = 0.75f;
    m_scene.Step(0.1);
    EXPECT_FLOAT_EQ(Fill(object, "Reload/Fill"), 0.75f);

    player.SetStateFlag(State::Full);  // still fighting: stays
    EXPECT_EQ(bar->Context().State, Corvane::AnimatorState::Showed);
    // Clearing Fight alone must hide the bar, even though Full is still set.
    player.ResetState(State::Fight);
    m_scene.Step(0.1);
    EXPECT_EQ(bar->Context().State, Corvane::AnimatorState::Hidden);
    fight.m_reload = 1.0f;
    m_scene.Step(0.1);
    EXPECT_FLOAT_EQ(Fill(object, "Reload/Fill"), 0.75f) << "hidden, the reload is not followed";
}

TEST_F(PlayerBarsFixture, WithNothingPublishingThemTheBarsStayInactive) {
    for (const char* address : {"energy", "health", "fight"}) {
        // Nothing has been bound in this test's container, so instantiation must also get through
        // with the bars' controllers missing.
        engine::SceneObject& bar = Make(address, m_container);
        EXPECT_FALSE(bar.ActiveSelf()) << address;
    }
}

}  // namespace
}  // namespace Quellar::Scripts

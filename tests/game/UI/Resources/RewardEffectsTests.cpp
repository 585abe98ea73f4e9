// The big reward icon and the particles that fly for show.
#include "game/UI/Resources/BigResourcePanel.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/ui/RectTransform.h"
#include "framework/UI/UIController.h"
#include "game/GameResources/GameResourcesController.h"
#include "game/States/StartSceneFixture.h"
#include "game/UI/Resources/FakeResourceParticlesPanel.h"
#include "game/UI/Resources/ResourcesPanel.h"

namespace Quellar::Scripts::shelltests {
namespace {

// Checks two reward effects in the running start scene: the big icon, which credits the wallet and
// holds the counter while it flies, and the particles for show, which move between two given ends
// and credit nothing. Each test opens its panel, starts the effect, steps frames until a callback
// reports the end and then expects the panel to be gone. Whether a resource row is open decides if
// the icon flies at all.
class EffectsFixture : public StartSceneFixture {
protected:
    void SetUp() override {
        StartUp();
        Steps(70);  // through the loading screen
    }
    Corvane::UIController& Panels() const { return Service<Corvane::UIController>(); }
    Corvane::IntGameResource& Money() const {
        return Service<GameResourcesController>().GetResource(CurrencyType::Money);
    }
    // Gives up after 300 frames, so an effect that never ends fails the test instead of hanging
    // it.
    bool StepUntil(const std::function<bool()>& done) {
        for (int i = 0; i < 300 && !done(); ++i) {
            Steps(1);
        }
        return done();
    }
};

TEST_F(EffectsFixture, TheBigIconCreditsAtOnceHoldsTheCounterInFlightAndLetsItGoOnLanding) {
    Money().Set(3);
    ResourcesPanel& row = Panels().ShowPanel<ResourcesPanel>(
        m_assets->Load<engine::ObjectTemplate>("ui/resources/resources_row"));
    Steps(30);
    // Looked up once and reused to the end, which works because the row stays open throughout the
    // test.
    UIResourceContext counter;
    ASSERT_TRUE(row.TryGetResource(CurrencyType::Money, counter));
    BigResourcePanel& panel = Panels().ShowPanel<BigResourcePanel>();
    EXPECT_FALSE(panel.Image()->GetObject().ActiveSelf()) << "hidden until it has a start";
    panel.SetStartPosition(glm::vec3(540.0f, 700.0f, 0.0f));
    EXPECT_TRUE(panel.Image()->GetObject().ActiveSelf());
    int landed = 0;
    panel.AutoEmit(CurrencyType::Money, 50, [&] { ++landed; });
    EXPECT_EQ(Money().Amount(), 53);
    EXPECT_EQ(panel.AmountText()->GetText(), "+50");
    EXPECT_TRUE(panel.IsHoldingCounter());
    Steps(10);
    // The wallet already holds 53 here, so a shown 3 can only come from the hold.
    EXPECT_FLOAT_EQ(counter.Scroller.Get()->CurrentValue(), 3.0f) << "held while the icon flies";
    EXPECT_EQ(landed, 0);
    ASSERT_TRUE(StepUntil([&] { return landed > 0; }));
    EXPECT_EQ(counter.Scroller.Get()->ManualScrollers(), 0);
    Steps(30);
    EXPECT_FLOAT_EQ(counter.Scroller.Get()->CurrentValue(), 53.0f);
    EXPECT_EQ(landed, 1);
    EXPECT_EQ(Panels().GetPanel<BigResourcePanel>(), nullptr);
}

TEST_F(EffectsFixture, WithoutACounterTheBigIconCreditsAndCallsBackAtOnce) {
    Money().Set(0);
    BigResourcePanel& panel = Panels().ShowPanel<BigResourcePanel>();
    int landed = 0;
    // No row is open, so there is nowhere to fly: the credit and the callback both happen inside
    // this call, and no start position is needed.
    panel.AutoEmit(CurrencyType::Money, 8, [&] { ++landed; });
    EXPECT_EQ(Money().Amount(), 8);
    EXPECT_EQ(landed, 1);
    EXPECT_FALSE(panel.IsHoldingCounter());
    Steps(1);
    EXPECT_EQ(Panels().GetPanel<BigResourcePanel>(), nullptr);
}

TEST_F(EffectsFixture, ParticlesForShowReportEachFinishAndTheLastFollowTheirEndsAndCreditNothing) {
    Money().Set(0);
    FakeResourceParticlesPanel& panel = Panels().ShowPanel<FakeResourceParticlesPanel>();
    // The attractor follows a canvas element as it moves; the emitter sits at a canvas point.
    engine::RectTransform& target =
        engine::RectTransform::CreateChild(Panels().Canvas()->GetObject(), "Target");
    target.SetAnchoredPosition(glm::vec2(200.0f, 600.0f));
    // The target is passed by address and read again on later frames, so it must live as long as
    // the effect. As a child of the canvas it does.
    panel.SetEmittingConstraints(glm::vec3(100.0f, 100.0f, 0.0f), &target, false);
    EXPECT_EQ(panel.EmitterConstraint()->GetTransform().Position(), glm::vec3(100.0f, 100.0f, 0.0f));
    // The emitter was in place as soon as the call returned; the attractor follows its element and
    // is compared after a frame.
    Steps(1);
    EXPECT_EQ(panel.AttractorConstraint()->GetTransform().Position(), target.Position());
    // Moving the target between frames tells following apart from a position copied once at the
    // start.
    target.SetAnchoredPosition(glm::vec2(-150.0f, 300.0f));
    Steps(1);
    EXPECT_EQ(panel.AttractorConstraint()->GetTransform().Position(), target.Position());

    int any = 0;
    int last = 0;
    // No currency is given. Each of the four particles calls the first callback, and the last one
    // calls the second as well.
    panel.Emit(
        std::nullopt, 0.2f, 4, [&] { ++any; }, [&] { ++last; });
    ASSERT_TRUE(StepUntil([&] { return last > 0; }));
    EXPECT_EQ(any, 4);
    EXPECT_EQ(last, 1);
    EXPECT_EQ(Money().Amount(), 0);
    Steps(1);
    EXPECT_EQ(Panels().GetPanel<FakeResourceParticlesPanel>(), nullptr);

    // Nothing to fly ends the effect at once instead of never.
    FakeResourceParticlesPanel& empty = Panels().ShowPanel<FakeResourceParticlesPanel>();
    int ended = 0;
    // With no particle there is no last arrival, so the end is reported inside the call. The
    // callback for single arrivals may be left empty.
    empty.Emit(std::nullopt, 0.5f, 0, {}, [&] { ++ended; });
    EXPECT_EQ(ended, 1);
}

}  // namespace
}  // namespace Quellar::Scripts::shelltests

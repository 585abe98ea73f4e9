// The saucer's look: the beam's length, width and colours, the catch collider, the aura, the model's
// pilot, spin and blush, and the move animations' lean, heading, model swap, pulse and jumps.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/Registration.h"
#include "engine/anim/CameraRig.h"
#include "engine/anim/TransformSpring.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/assets/Instantiate.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/data/TypeRegistry.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/input/Joystick.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/render/LightBeam.h"
#include "engine/render/MeshRenderer.h"
#include "engine/routine/Task.h"
#include "engine/tween/TweenManager.h"
#include "engine/assets/ContentFolder.h"
#include "framework/Animators/RepeatScaleAnimator.h"
#include "framework/Animators/ScaleAnimator.h"
#include "framework/Registration.h"
#include "framework/Utils/RenderersContainer.h"
#include "game/Player/AuraController.h"
#include "game/Player/BeamController.h"
#include "game/Player/BeamSizeSetter.h"
#include "game/Player/BeamSizeUpgradeTransform.h"
#include "game/Player/ModelUFO.h"
#include "game/Player/MoveAnimations.h"
#include "game/Player/SaucerFixture.h"
#include "game/Registration.h"

namespace Quellar::Scripts {
namespace {

using saucertests::Ladder;
using saucertests::SaucerFixture;

// A gradient of one colour. A single key at time 0 holds over the whole range, so a test may
// evaluate it at 0 or at 0.5 and get the same value. The alpha has its own key list, so `color.w`
// has to be passed a second time.
engine::Gradient Solid(const glm::vec4& color) {
    return engine::Gradient({engine::GradientColorKey{color, 0.0f}},
                            {engine::GradientAlphaKey{color.w, 0.0f}});
}

// Compares component by component with a strict limit: a difference equal to the tolerance already
// fails. A NaN component fails too, since no comparison with NaN is true.
bool Near(const glm::vec4& a, const glm::vec4& b, float tolerance = 1e-3f) {
    return glm::all(glm::lessThan(glm::abs(a - b), glm::vec4(tolerance)));
}

/// An animated element that records what it is asked.
class RecordingAnimator : public Corvane::AnimatorElement {
public:
    Corvane::AnimatorContext Context() const override { return {m_state}; }
    // The state flips at once, with no animation in between. The callback and the float are
    // ignored, so a caller that waits for the callback is never called back.
    AnimatorElement& Show(Corvane::Action, float) override {
        m_calls.push_back("show");
        m_state = Corvane::AnimatorState::Showed;
        return *this;
    }
    AnimatorElement& Hide(Corvane::Action, float) override {
        m_calls.push_back("hide");
        m_state = Corvane::AnimatorState::Hidden;
        return *this;
    }
    AnimatorElement& ShowImmediately(Corvane::Action) override {
        m_calls.push_back("showNow");
        return *this;
    }
    AnimatorElement& HideImmediately(Corvane::Action) override {
        m_calls.push_back("hideNow");
        m_state = Corvane::AnimatorState::Hidden;
        return *this;
    }
    // The requests in call order. Tests compare the whole list, so one extra or repeated call
    // fails them; clear it to leave the set-up calls out of a check.
    std::vector<std::string> m_calls;
    Corvane::AnimatorState m_state = Corvane::AnimatorState::Hidden;
};

class SaucerVisualsFixture : public SaucerFixture {
protected:
    // The default parameters plus a ladder for the beam size. `MakeSaucer()` without this argument
    // gives the case where the beam has no size at all.
    static UpgradeParametersContext WithBeamSize() {
        UpgradeParametersContext parameters = DefaultParameters();
        parameters.Parameters.push_back(Ladder(Parameter::BeamSize, {10, 4}));
        return parameters;
    }
    // Read from the upgrades on each call, so the value changes after `ForceUpgradeParameter`.
    // Tests that compare sizes store the old one first.
    float BeamSizeValue() const {
        return m_upgrades->GetUpgradeParameterInfo(Parameter::BeamSize).CurrentValue;
    }
    // Steps the scene in fixed slices and rounds a partial slice up: `Run(0.12f)` makes three
    // steps of 0.05. The 1e-4 margin absorbs the rounding error that builds up in `t`, so
    // `Run(1.0f)` makes 20 steps and not 21.
    void Run(float seconds, float step = 0.05f) {
        for (float t = 0.0f; t < seconds - 1e-4f; t += step) {
            m_scene.Step(step);
        }
    }

    /// A beam under the saucer, its far-end handle 6 units below, and the catch capsule with its visual.
    BeamController& MakeBeam() {
        // Everything hangs from the player's object, so `MakeSaucer` must have run before.
        engine::SceneObject& root = m_player->GetObject();
        auto& beamObject = m_scene.CreateObject("Beam", &root);
        auto& light = beamObject.AddComponent<engine::LightBeam>();
        auto& handle = m_scene.CreateObject("Handle", &root);
        // The length of this offset sets the beam's reach: with a range multiplier of 1.5 the beam
        // ends at 6 x 1.5 = 9 units.
        handle.GetTransform().SetLocalPosition({0.0f, -6.0f, 0.0f});
        auto& beam = beamObject.AddComponent<BeamController>();
        beam.SetParts(light, handle.GetTransform());
        auto& catchObject = m_scene.CreateObject("Catch", &root);
        m_capsule = &catchObject.AddComponent<engine::CapsuleCollider>();
        m_radiusVisual = &m_scene.CreateObject("Radius", &catchObject).GetTransform();
        catchObject.AddComponent<BeamSizeSetter>().SetParts(m_capsule, m_radiusVisual);
        // The beam is bound before the objects are injected, so that whatever they ask the
        // container for can already be found. The parts are set before that for the same reason:
        // injection must meet complete components.
        m_saucerContainer->BindInstance(beam);
        m_saucerContainer->InjectObject(beamObject);
        m_saucerContainer->InjectObject(catchObject);
        return beam;
    }

    // Both pointers are null until `MakeBeam` runs. They only refer to parts of scene objects and
    // own nothing.
    engine::CapsuleCollider* m_capsule = nullptr;
    engine::Transform* m_radiusVisual = nullptr;
};

// ---- Beam ----

TEST_F(SaucerVisualsFixture, TheBeamWidensOncePerSinkWindowAndNarrowsTwoSecondsAfterTheFirst) {
    // These numbers make the two widths easy to tell apart: idle is size x 2 x 50 % = size, and
    // sinking is size x 2 x 100 % = twice the size.
    m_config.BeamCtx().SpotAngleMultiplier = 2.0f;
    m_config.BeamCtx().IdlePercent = 50;
    m_config.BeamCtx().SinkPercent = 100.0f;
    MakeSaucer(WithBeamSize());
    BeamController& beam = MakeBeam();
    const float size = BeamSizeValue();
    // The width eases, so the beam gets time to settle before it is measured.
    Run(3.0f);
    EXPECT_NEAR(beam.Beam()->SpotAngle(), size, 1e-3f);  // idle: size x 2 x 50 %

    m_player->Spiral()->OnEnableCircles().Invoke();
    EXPECT_TRUE(beam.IsSinking());
    Run(1.0f);
    m_player->Spiral()->OnPopOnStash().Invoke();  // within the window: no extension
    // Counted from the first event, this ends at 1.9 s and the next run at 2.1 s, either side of
    // the two-second window. Had the pop at 1.0 s restarted the window, the beam would still be
    // sinking until 3.0 s.
    Run(0.9f);
    EXPECT_TRUE(beam.IsSinking());
    EXPECT_GT(beam.Beam()->SpotAngle(), 1.9f * size);
    Run(0.2f);
    EXPECT_FALSE(beam.IsSinking());
    Run(3.0f);
    EXPECT_NEAR(beam.Beam()->SpotAngle(), size, 1e-3f);

    m_player->Spiral()->OnPopOnStash().Invoke();  // a new window after the first ended
    EXPECT_TRUE(beam.IsSinking());
}

TEST_F(SaucerVisualsFixture, AnIdlePercentOfZeroClosesTheBeam) {
    m_config.BeamCtx().IdlePercent = 0;
    m_config.BeamCtx().SinkPercent = 100.0f;
    MakeSaucer(WithBeamSize());
    BeamController& beam = MakeBeam();
    Run(4.0f);
    EXPECT_EQ(beam.Beam()->SpotAngle(), 0.0f);
}

TEST_F(SaucerVisualsFixture, AnUpgradeMovesTheColliderAtOnceAndTheBeamWidthEases) {
    // At 100 % idle and with the default multiplier, the settled width is the beam size itself, so
    // the width can be compared with the ladder's value directly.
    m_config.BeamCtx().IdlePercent = 100;
    MakeSaucer(WithBeamSize());
    BeamController& beam = MakeBeam();
    const float before = BeamSizeValue();
    // No step has run yet, so the radius must already have been set during injection. The visual
    // is scaled to 1.3 times the radius.
    EXPECT_FLOAT_EQ(m_capsule->Radius(), before);
    EXPECT_FLOAT_EQ(m_radiusVisual->LocalScale().x, before * 1.3f);
    Run(4.0f);
    ASSERT_NEAR(beam.Beam()->SpotAngle(), before, 1e-3f);

    m_upgrades->ForceUpgradeParameter(Parameter::BeamSize);
    const float after = BeamSizeValue();
    // Guards the checks below: with an upgrade that changed nothing, they could not tell an
    // updated collider from an untouched one.
    ASSERT_NE(after, before);
    EXPECT_FLOAT_EQ(m_capsule->Radius(), after);
    EXPECT_FLOAT_EQ(m_radiusVisual->LocalScale().z, after * 1.3f);
    EXPECT_FLOAT_EQ(beam.CurrentBeamSize().CurrentValue, after);
    // After a single step the width must lie strictly between the two sizes. A jump to the new
    // size or no movement at all would both fail.
    m_scene.Step(0.05f);
    EXPECT_GT(beam.Beam()->SpotAngle(), before);
    EXPECT_LT(beam.Beam()->SpotAngle(), after);
    Run(4.0f);
    EXPECT_NEAR(beam.Beam()->SpotAngle(), after, 1e-3f);
}

TEST_F(SaucerVisualsFixture, TheBeamReachesPastItsHandleAndPointsDownUnderATiltedSaucer) {
    m_config.BeamCtx().RangeMultiplier = 1.5f;
    m_config.BeamCtx().Color = Solid({0.0f, 1.0f, 1.0f, 0.5f});
    m_config.BeamCtx().ColorInvalid = Solid({1.0f, 0.0f, 0.0f, 0.5f});
    MakeSaucer(WithBeamSize());
    BeamController& beam = MakeBeam();
    EXPECT_TRUE(Near(beam.Beam()->GetGradient().Evaluate(0.5f), {0.0f, 1.0f, 1.0f, 0.5f}));
    // The tilt tells two ways of measuring apart. The handle's distance stays 6 under any
    // rotation, which gives 9, while its height below the saucer shrinks to 6 x cos 25° = 5.44,
    // which would give about 8.16. The beam's own direction must ignore the tilt and stay straight
    // down.
    m_player->GetTransform().SetEulerAngles({0.0f, 40.0f, 25.0f});
    m_scene.Step(0.05f);
    EXPECT_NEAR(beam.Beam()->FallOffEnd(), 9.0f, 1e-4f);
    const glm::vec3 forward = beam.Beam()->GetTransform().Forward();
    EXPECT_NEAR(forward.y, -1.0f, 1e-5f);

    beam.ChangeColorBeam(false);
    EXPECT_TRUE(Near(beam.Beam()->GetGradient().Evaluate(0.5f), {1.0f, 0.0f, 0.0f, 0.5f}));
    // A copy with only the valid colour changed, so the config keeps its own. The beam is showing
    // its invalid colours at this point, which is what lets the next check see that `Initialize`
    // switches back to the valid ones.
    BeamContext boost = m_config.BeamCtx();
    boost.Color = Solid({1.0f, 1.0f, 0.0f, 1.0f});
    beam.Initialize(boost);  // a new look shows its valid colours
    EXPECT_TRUE(Near(beam.Beam()->GetGradient().Evaluate(0.5f), {1.0f, 1.0f, 0.0f, 1.0f}));
}

TEST_F(SaucerVisualsFixture, ABeamSizeTransformScalesItsOwnOrTheGivenTransform) {
    MakeSaucer(WithBeamSize());
    auto& own = m_scene.CreateObject("Own", &m_player->GetObject());
    // With true the component scales its own object and needs no target. With false it scales the
    // transform passed in, as the second component below does.
    own.AddComponent<BeamSizeUpgradeTransform>().Set(true, 0.5f, nullptr);
    auto& other = m_scene.CreateObject("Other", &m_player->GetObject());
    auto& given = m_scene.CreateObject("Given", &m_player->GetObject());
    other.AddComponent<BeamSizeUpgradeTransform>().Set(false, 2.0f, &given.GetTransform());
    m_saucerContainer->InjectObject(own);
    m_saucerContainer->InjectObject(other);
    const float size = BeamSizeValue();
    EXPECT_FLOAT_EQ(own.GetTransform().LocalScale().y, size * 0.5f);
    EXPECT_FLOAT_EQ(given.GetTransform().LocalScale().y, size * 2.0f);
    // Still 1: a component that was given a target leaves its own object alone.
    EXPECT_FLOAT_EQ(other.GetTransform().LocalScale().y, 1.0f);
    m_upgrades->ForceUpgradeParameter(Parameter::BeamSize);
    EXPECT_FLOAT_EQ(given.GetTransform().LocalScale().x, BeamSizeValue() * 2.0f);
}

TEST_F(SaucerVisualsFixture, WithoutABeamSizeLadderTheBeamClosesAndTheColliderIsLeftAlone) {
    // With 100 % idle the percentage cannot be what closes the beam, so a width of 0 has to come
    // from the missing size.
    m_config.BeamCtx().IdlePercent = 100;
    MakeSaucer();
    BeamController& beam = MakeBeam();
    const float radius = m_capsule->Radius();
    Run(3.0f);
    EXPECT_EQ(beam.Beam()->SpotAngle(), 0.0f);
    EXPECT_EQ(m_capsule->Radius(), radius);
}

// ---- Aura ----

class AuraFixture : public SaucerVisualsFixture {
protected:
    // Makes the saucer itself, so a test must fill in the aura's config before calling this. The
    // animators are set before injection because the aura already uses them there. The last two
    // parts are left null, and the aura has to work without them.
    AuraController& MakeAura() {
        MakeSaucer();
        auto& object = m_scene.CreateObject("Aura", &m_player->GetObject());
        m_animator = &object.AddComponent<RecordingAnimator>();
        m_scale = &object.AddComponent<Corvane::ScaleAnimator>();
        m_repeat = &object.AddComponent<Corvane::RepeatScaleAnimator>();
        auto& aura = object.AddComponent<AuraController>();
        aura.SetParts(m_animator, m_scale, m_repeat, nullptr, nullptr);
        m_saucerContainer->InjectObject(object);
        return aura;
    }
    RecordingAnimator* m_animator = nullptr;
    Corvane::ScaleAnimator* m_scale = nullptr;
    Corvane::RepeatScaleAnimator* m_repeat = nullptr;
};

TEST_F(AuraFixture, SetUpHidesTheAuraAndAnObjectSoonAfterDoesNotShowIt) {
    m_config.AuraCtx().ActiveSize = glm::vec3(2.0f);
    m_config.AuraCtx().HiddenSize = glm::vec3(0.1f);
    m_config.AuraCtx().RepeatScale = glm::vec3(2.4f);
    m_config.AuraCtx().DelayFromLastSink = 1.0f;
    AuraController& aura = MakeAura();
    // Checked before any step, so both calls were made while injecting. The aura counts as active
    // although its element was just hidden, and this is why an object that arrives soon after does
    // not show it.
    EXPECT_EQ(m_animator->m_calls, (std::vector<std::string>{"show", "hideNow"}));
    EXPECT_TRUE(aura.IsActive());
    EXPECT_EQ(m_scale->StartScale(), glm::vec3(0.1f));
    EXPECT_EQ(m_scale->ResultScale(), glm::vec3(2.0f));
    // The repeat starts and hides at the active size, the same scale at which the show ends, so
    // one animation takes over from the other without a jump.
    EXPECT_EQ(m_repeat->StartScale(), glm::vec3(2.0f));
    EXPECT_EQ(m_repeat->ResultScale(), glm::vec3(2.4f));
    EXPECT_EQ(m_repeat->HideScale(), glm::vec3(2.0f));

    // The object at 0.5 s restarts the one-second delay, which moves the hide from 1.0 s to 1.5 s.
    // Nothing has happened at 1.4 s, and the hide has come by 1.6 s.
    Run(0.5f);
    m_player->Spiral()->OnNewObject().Invoke();  // still active from set-up: no show
    Run(0.9f);
    EXPECT_EQ(m_animator->m_calls.size(), 2u);
    Run(0.2f);
    EXPECT_EQ(m_animator->m_calls.back(), "hide");
    EXPECT_FALSE(aura.IsActive());
}

TEST_F(AuraFixture, ABurstShowsTheAuraOnceAndItHidesAfterTheLastObject) {
    m_config.AuraCtx().DelayFromLastSink = 1.0f;
    AuraController& aura = MakeAura();
    // Outlasts the one-second delay that set-up started. Without this wait the aura would still be
    // active and the first object would not show it.
    Run(1.1f);
    m_animator->m_calls.clear();
    // The objects come at 0, 0.6, 1.2 and 1.8 s, each gap shorter than the one-second delay, so
    // the aura stays up throughout. The loop ends at 2.4 s, the hide is due at 2.8 s, and the run
    // that follows reaches 2.9 s.
    for (int i = 0; i < 4; ++i) {
        m_player->Spiral()->OnNewObject().Invoke();
        Run(0.6f);
    }
    EXPECT_EQ(m_animator->m_calls, std::vector<std::string>{"show"});
    Run(0.5f);
    EXPECT_EQ(m_animator->m_calls, (std::vector<std::string>{"show", "hide"}));
    EXPECT_FALSE(aura.IsActive());
}

// ---- Model ----

class ModelFixture : public SaucerVisualsFixture {
protected:
    ModelUFO& MakeModel(const std::string& name = "Model", engine::SceneObject* parent = nullptr) {
        auto& root = m_scene.CreateObject(name, parent);
        auto& base = m_scene.CreateObject("Base", &root);
        auto& body = m_scene.CreateObject("Body", &base);
        m_bodyRenderer = &body.AddComponent<engine::MeshRenderer>();
        // Body and dome each get a material of their own, since blushing starts one tween per
        // material and the tests count two.
        m_bodyRenderer->SetSharedMaterial(std::make_shared<engine::Material>());
        auto& dome = m_scene.CreateObject("Dome", &base);
        m_domeRenderer = &dome.AddComponent<engine::MeshRenderer>();
        m_domeRenderer->SetSharedMaterial(std::make_shared<engine::Material>());
        auto& alien = m_scene.CreateObject("Alien", &root);
        auto& renderers = root.AddComponent<Corvane::RenderersContainer>();
        // Collects the renderers below the root, so it has to come after the body and the dome
        // have theirs.
        renderers.Container().Reset(root.GetTransform());
        auto& model = root.AddComponent<ModelUFO>();
        model.SetParts(&alien.GetTransform(), &base.GetTransform(), &renderers);
        model.SetBlushing(
            engine::Gradient({{{1.0f, 1.0f, 1.0f, 1.0f}, 0.0f}, {{1.0f, 0.0f, 0.0f, 1.0f}, 1.0f}},
                             {{1.0f, 0.0f}}),
            0.5f);
        return model;
    }
    engine::MeshRenderer* m_bodyRenderer = nullptr;
    engine::MeshRenderer* m_domeRenderer = nullptr;
};

TEST_F(ModelFixture, BlushingTwiceStartsOneSetOfTweensAndHidingRestoresWhite) {
    ModelUFO& model = MakeModel();
    model.BlushingShow();
    model.BlushingShow();
    EXPECT_EQ(model.RunningBlushTweens(), 2u);  // one per material
    Run(0.25f);
    const glm::vec4 flushed = m_bodyRenderer->GetMaterial().MainColor();
    // Along the gradient from white to red, red stays at 1 while green and blue fall. High red
    // with lowered green therefore shows that the colour is on its way, and not just darker.
    EXPECT_GT(flushed.x, 0.9f);
    EXPECT_LT(flushed.y, 0.9f);

    model.BlushingHide();
    EXPECT_FALSE(model.IsBlushing());
    // Zero right after the hide, while the colours may still be on their way back: the count
    // covers the blush and not the return to white.
    EXPECT_EQ(model.RunningBlushTweens(), 0u);
    Run(0.6f);
    EXPECT_TRUE(Near(m_bodyRenderer->GetMaterial().MainColor(), glm::vec4(1.0f)));
    EXPECT_TRUE(Near(m_domeRenderer->GetMaterial().MainColor(), glm::vec4(1.0f)));
}

TEST_F(ModelFixture, HidingWithoutAShowStillTweensTheColoursToWhite) {
    ModelUFO& model = MakeModel();
    // An arbitrary colour that is not on the blush gradient. Seeing it partway at 0.2 s shows that
    // hiding tweens from the current colour and does not set white at once.
    m_bodyRenderer->GetMaterial().SetMainColor({0.2f, 0.3f, 0.4f, 1.0f});
    model.BlushingHide();
    Run(0.2f);
    const glm::vec4 midway = m_bodyRenderer->GetMaterial().MainColor();
    EXPECT_GT(midway.x, 0.2f);
    EXPECT_LT(midway.x, 1.0f);
    Run(0.4f);
    EXPECT_TRUE(Near(m_bodyRenderer->GetMaterial().MainColor(), glm::vec4(1.0f)));
}

TEST_F(ModelFixture, ThePilotTurnsTowardTheLookAndTheBodySpinsWithTheStick) {
    ModelUFO& model = MakeModel();
    const glm::quat look = glm::angleAxis(glm::radians(90.0f), glm::vec3(0.0f, 1.0f, 0.0f));
    for (int i = 0; i < 40; ++i) {
        m_scene.Step(0.05f);
        model.UpdateDirection({1.0f, 0.0f}, look);
    }
    // A quaternion and its negative are the same rotation, so the tests compare the absolute dot
    // product. It is the cosine of half the angle between the two: 1 is an exact match, and a
    // tolerance of 1e-3 allows about 5 degrees.
    EXPECT_NEAR(std::abs(glm::dot(model.AlienRotation(), look)), 1.0f, 1e-3f);
    // A full push settles the spin at 3 and does not let it grow further. After the stick is
    // released, three seconds of steps bring it back to 0.
    EXPECT_NEAR(model.BaseRotation().y, 3.0f, 0.01f);
    for (int i = 0; i < 60; ++i) {
        m_scene.Step(0.05f);
        model.UpdateDirection({0.0f, 0.0f}, look);
    }
    EXPECT_NEAR(model.BaseRotation().y, 0.0f, 0.01f);
}

TEST(NormalisedBlend, TakesTheShortWayAndNeverVanishes) {
    // `glm::quat` takes w first, so this is the identity.
    const glm::quat a(1.0f, 0.0f, 0.0f, 0.0f);
    const glm::quat b = glm::angleAxis(glm::radians(90.0f), glm::vec3(0.0f, 1.0f, 0.0f));
    // The dot product of `a` and `-b` is negative. Without a sign flip the blend would go the long
    // way round to -135 degrees, and the comparison with 45 degrees would give 0 where 1 is
    // expected.
    const glm::quat half = NormalisedBlend(a, -b, 0.5f);  // -b is b: still the 45-degree midway
    EXPECT_NEAR(std::abs(glm::dot(half, glm::angleAxis(glm::radians(45.0f), glm::vec3(0, 1, 0)))), 1.0f,
                1e-4f);
    // The plain midpoint of a quaternion and its negative is zero, and normalising that gives NaN.
    // The same sign flip prevents it.
    const glm::quat same = NormalisedBlend(a, -a, 0.5f);
    EXPECT_FALSE(std::isnan(same.w));
    EXPECT_NEAR(std::abs(same.w), 1.0f, 1e-5f);
}

// ---- Move animations ----

class MoveAnimationsFixture : public ModelFixture {
protected:
    // Builds player, frame, holder and spring in the order in which they are nested. A test that
    // needs the beam calls `MakeBeam` first, so that the beam is bound before the player's object
    // is injected here.
    MoveAnimations& MakeAnimations() {
        engine::SceneObject& root = m_player->GetObject();
        auto& frame = m_scene.CreateObject("ModelFrame", &root);
        // The quarter turn makes the frame's +z point along the saucer's +x, so expected leans and
        // offsets have to be written in the frame's axes and not in the saucer's.
        frame.GetTransform().SetLocalEulerAngles({0.0f, 90.0f, 0.0f});
        auto& holder = m_scene.CreateObject("ModelHolder", &frame);
        holder.GetTransform().SetLocalPosition({0.0f, 0.5f, 0.0f});
        m_spring = &holder.AddComponent<engine::TransformSpring>();
        auto& animations = root.AddComponent<MoveAnimations>();
        animations.SetTarget(holder.GetTransform(), *m_spring);
        m_saucerContainer->BindInstance(animations);
        m_saucerContainer->InjectObject(root);
        return animations;
    }
    /// The templates of two saucer levels' models, each with its pilot.
    void LoadModels() {
        m_content.Write("templates/model_a.json", ModelJson("ModelA"));
        m_content.Write("templates/model_b.json", ModelJson("ModelB"));
        // The types are registered before the database is made, as it gets a pointer to this
        // registry and needs the types to build the components named in the templates.
        engine::RegisterEngineTypes(m_types);
        Corvane::RegisterFrameworkTypes(m_types);
        RegisterGameTypes(m_types);
        m_assets = std::make_unique<engine::AssetDatabase>(m_content.Root(), &m_types);
    }
    static std::string ModelJson(const std::string& name) {
        // `m_alien` and `m_ufoBase` refer to children by name, so the strings must match the names
        // in the `children` list.
        return R"({"$kind": "template", "name": ")" + name + R"(",
            "components": [{"$type": "ModelUFO", "m_alien": "Alien", "m_ufoBase": "Base"}],
            "children": [{"name": "Base"}, {"name": "Alien"}]})";
    }
    // Uses the database that `LoadModels` creates, so that must have been called first.
    const engine::ObjectTemplate& Model(const std::string& address) {
        return m_assets->Load<engine::ObjectTemplate>(address);
    }

    engine::testing::ContentFolder m_content;
    // Declared before `m_assets` and so destroyed after it, which keeps the pointer held by the
    // database valid for as long as the database lives.
    engine::TypeRegistry m_types;
    std::unique_ptr<engine::AssetDatabase> m_assets;
    engine::TransformSpring* m_spring = nullptr;
};

TEST_F(MoveAnimationsFixture, TheSaucerReachesItsMoveAnimationsAndTheSpringLeansWithTheStick) {
    MakeSaucer();
    MoveAnimations& animations = MakeAnimations();
    engine::Input input;
    engine::Joystick stick;
    m_scene.AddSystem<engine::InputSystem>(input, stick);
    EXPECT_EQ(animations.Target(), &m_spring->GetTransform());

    // With the stick untouched the target must be the holder's rest position, 0.5 up, and not the
    // origin.
    m_scene.Step(0.05f);
    EXPECT_NEAR(glm::length(m_spring->TargetPosition() - glm::vec3(0.0f, 0.5f, 0.0f)), 0.0f, 1e-5f);

    stick.PointerDown({500.0f, 500.0f});
    stick.PointerDrag({650.0f, 500.0f});  // full push right
    m_scene.Step(0.05f);
    // A push to the right points along +z in the turned frame. A 30 degree turn about x tips that
    // side down, and the offset of 2 down and 1 along z is added to the rest position, giving (0,
    // -1.5, 1).
    const glm::quat lean = engine::Transform::FromEulerDegrees({30.0f, 0.0f, 0.0f});
    EXPECT_NEAR(std::abs(glm::dot(m_spring->TargetRotation(), lean)), 1.0f, 1e-4f);
    EXPECT_NEAR(glm::length(m_spring->TargetPosition() - glm::vec3(0.0f, 0.5f - 2.0f, 1.0f)), 0.0f, 1e-4f);
}

struct HeadingCase {
    const char* name;
    glm::vec3 velocity;
    float yaw;  // degrees; -1: the heading before is kept
};

class HeadingTest : public MoveAnimationsFixture, public ::testing::WithParamInterface<HeadingCase> {};

TEST_P(HeadingTest, ThePilotsHeadingFollowsTheVelocityAndHasNoNaNAlongTheUpAxis) {
    MakeSaucer();
    MoveAnimations& animations = MakeAnimations();
    const glm::quat before = glm::angleAxis(glm::radians(45.0f), glm::vec3(0.0f, 1.0f, 0.0f));
    // A starting heading of 45 degrees, which none of the cases has as its result, so a heading
    // that was kept cannot be mistaken for a new one.
    animations.SetRotate({1.0f, 0.0f, 1.0f});
    ASSERT_NEAR(std::abs(glm::dot(animations.LookRotation(), before)), 1.0f, 1e-5f);

    animations.SetRotate(GetParam().velocity);
    const glm::quat look = animations.LookRotation();
    // A velocity straight up or down has no horizontal part, and normalising that zero vector
    // would give NaN. In such cases the old heading stays.
    EXPECT_FALSE(std::isnan(look.w) || std::isnan(look.x) || std::isnan(look.y) || std::isnan(look.z));
    const glm::quat expected =
        GetParam().yaw < 0.0f ? before : glm::angleAxis(glm::radians(GetParam().yaw), glm::vec3(0, 1, 0));
    EXPECT_NEAR(std::abs(glm::dot(look, expected)), 1.0f, 1e-5f);
}

// Yaw is measured from +z towards +x, so +x is 90 and -x is 270. The climbing case shows that the
// vertical part is dropped, and the last case shows that a tiny horizontal speed counts as
// standing still.
INSTANTIATE_TEST_SUITE_P(Velocities, HeadingTest,
                         ::testing::Values(HeadingCase{"Right", {3.0f, 0.0f, 0.0f}, 90.0f},
                                           HeadingCase{"Back", {0.0f, 0.0f, -2.0f}, 180.0f},
                                           HeadingCase{"LeftAndClimbing", {-1.0f, 4.0f, 0.0f}, 270.0f},
                                           HeadingCase{"StraightUp", {0.0f, 5.0f, 0.0f}, -1.0f},
                                           HeadingCase{"StraightDown", {0.0f, -5.0f, 0.0f}, -1.0f},
                                           HeadingCase{"Still", {0.0f, 0.0f, 0.0f}, -1.0f},
                                           HeadingCase{"BelowTheThreshold", {1e-6f, 0.0f, 0.0f}, -1.0f}),
                         [](const ::testing::TestParamInfo<HeadingCase>& caseInfo) {
                             // GoogleTest accepts only letters, digits and underscores here, and
                             // each name must be unique, so a new case needs a name without
                             // spaces.
                             return std::string(caseInfo.param.name);
                         });

TEST_F(MoveAnimationsFixture, AModelSwapKeepsThePilotsOrientation) {
    LoadModels();
    MakeSaucer();
    MoveAnimations& animations = MakeAnimations();
    animations.InstantiateModel(Model("templates/model_a"));
    ModelUFO* first = animations.Model();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->GetObject().Parent(), &m_spring->GetObject());
    animations.SetRotate({1.0f, 0.0f, 0.0f});
    // Half a second is long enough to start the turn and too short to finish it. A pilot still at
    // the identity would match any fresh model, and the comparison after the swap would prove
    // nothing.
    for (int i = 0; i < 10; ++i) {
        m_scene.Step(0.05f);
    }
    const glm::quat pilot = first->AlienRotation();
    ASSERT_GT(std::abs(glm::dot(pilot, glm::quat(1.0f, 0.0f, 0.0f, 0.0f))), 0.0f);
    ASSERT_LT(std::abs(glm::dot(pilot, glm::quat(1.0f, 0.0f, 0.0f, 0.0f))), 0.999f);  // mid-turn

    animations.InstantiateModel(Model("templates/model_b"));
    ModelUFO* second = animations.Model();
    ASSERT_NE(second, first);
    // Compared before the next step, so the new model must take over the pose during the swap
    // itself and not turn towards it later.
    EXPECT_NEAR(std::abs(glm::dot(second->AlienRotation(), pilot)), 1.0f, 1e-5f);
    // The count is taken after a step, which gives the old model's removal time to take effect.
    m_scene.Step(0.05f);
    EXPECT_EQ(m_spring->GetObject().ChildCount(), 1u);  // the old model is gone
}

TEST_F(MoveAnimationsFixture, BeforeTheFirstHeadingThePilotKeepsItsModelsPose) {
    LoadModels();
    MakeSaucer();
    MoveAnimations& animations = MakeAnimations();
    animations.InstantiateModel(Model("templates/model_a"));
    // Facing backwards is neither the identity nor the heading set later, so both a reset and an
    // early turn would show.
    const glm::quat greeting = glm::angleAxis(glm::radians(180.0f), glm::vec3(0.0f, 1.0f, 0.0f));
    animations.Model()->InitializeImmediately(glm::vec3(0.0f), greeting);
    Run(1.0f);
    EXPECT_NEAR(std::abs(glm::dot(animations.Model()->AlienRotation(), greeting)), 1.0f, 1e-5f);
    animations.SetRotate({1.0f, 0.0f, 0.0f});
    Run(1.0f);
    // The new heading is 90 degrees away from the greeting, where the dot product is about 0.71.
    // Below 0.9 means that the pilot has turned by more than about 52 degrees.
    EXPECT_LT(std::abs(glm::dot(animations.Model()->AlienRotation(), greeting)), 0.9f);
}

TEST_F(MoveAnimationsFixture, ATemplateWithoutAModelIsRefusedAndTheOldModelStays) {
    LoadModels();
    m_content.Write("templates/plain.json", R"({"$kind": "template", "name": "Plain"})");
    MakeSaucer();
    MoveAnimations& animations = MakeAnimations();
    animations.InstantiateModel(Model("templates/model_a"));
    ModelUFO* first = animations.Model();
    animations.InstantiateModel(Model("templates/plain"));
    EXPECT_EQ(animations.Model(), first);
    EXPECT_NE(m_log.Contains("has no ModelUFO"), false);
    m_scene.Step(0.05f);
    // One child means that the refused instance was removed as well and did not stay next to the
    // old model.
    EXPECT_EQ(m_spring->GetObject().ChildCount(), 1u);
}

TEST_F(MoveAnimationsFixture, BlushingTwiceStartsOnePulseAndHidingResetsScaleAndBeam) {
    m_config.BeamCtx().Color = Solid({0.0f, 1.0f, 1.0f, 0.5f});
    m_config.BeamCtx().ColorInvalid = Solid({1.0f, 0.0f, 0.0f, 0.5f});
    MakeSaucer(WithBeamSize());
    // Made before the animations, so that it is bound in the container when they are injected; the
    // blush changes this beam's colours.
    BeamController& beam = MakeBeam();
    MoveAnimations& animations = MakeAnimations();
    animations.BlushingHide();  // without a show
    EXPECT_EQ(m_spring->TargetScale(), glm::vec3(1.0f));
    EXPECT_TRUE(Near(beam.Beam()->GetGradient().Evaluate(0.0f), {0.0f, 1.0f, 1.0f, 0.5f}));

    animations.BlushingShow();
    animations.BlushingShow();
    EXPECT_TRUE(animations.IsPulsing());
    // The manager is asked for the tweens that belong to `animations`. A second show that started
    // its own pulse would make this 2.
    EXPECT_EQ(engine::TweenManager::Of(m_scene).Find(animations).size(), 1u);
    EXPECT_TRUE(Near(beam.Beam()->GetGradient().Evaluate(0.0f), {1.0f, 0.0f, 0.0f, 0.5f}));
    Run(0.15f);
    EXPECT_GT(m_spring->TargetScale().x, 1.0f);
    EXPECT_LE(m_spring->TargetScale().x, 1.1f + 1e-5f);

    // No step runs between the hide and the checks, so scale and colours must be put back at once
    // and not eased.
    animations.BlushingHide();
    EXPECT_FALSE(animations.IsPulsing());
    EXPECT_EQ(m_spring->TargetScale(), glm::vec3(1.0f));
    EXPECT_TRUE(Near(beam.Beam()->GetGradient().Evaluate(0.0f), {0.0f, 1.0f, 1.0f, 0.5f}));
}

TEST_F(MoveAnimationsFixture, AJumpWithoutAFinalScaleKeepsTheScaleAndTheReturnPutsEverythingBack) {
    MakeSaucer();
    MoveAnimations& animations = MakeAnimations();
    engine::Transform& holder = m_spring->GetTransform();
    // A scale other than 1, so that a jump which resets the scale can be told from one that keeps
    // it.
    holder.SetLocalScale(glm::vec3(0.8f));
    auto& point = m_scene.CreateObject("RocketSeat");
    point.GetTransform().SetPosition({10.0f, 3.0f, 4.0f});
    engine::SceneObject& saucer = m_player->GetObject();

    engine::Task<void> jump = animations.JumpToPoint(saucer, point.GetTransform(), std::nullopt);
    // Checked before any step: the task runs up to its first wait inside the call, so the saucer
    // is already inactive and the model already hangs from the point.
    EXPECT_FALSE(saucer.ActiveSelf());
    EXPECT_FALSE(m_spring->Enabled());
    EXPECT_EQ(holder.GetObject().Parent(), &point);
    Run(1.2f);
    ASSERT_TRUE(jump.IsDone());
    EXPECT_NEAR(glm::distance(holder.Position(), glm::vec3(10.0f, 3.0f, 4.0f)), 0.0f, 1e-3f);
    // The point is not scaled, so the scale in the world equals the holder's own 0.8.
    EXPECT_NEAR(holder.LossyScale().x, 0.8f, 1e-4f);

    engine::Task<void> back = animations.ReturnFromPoint(saucer);
    Run(1.2f);
    ASSERT_TRUE(back.IsDone());
    EXPECT_TRUE(saucer.ActiveSelf());
    EXPECT_TRUE(m_spring->Enabled());
    // The holder has to return under the frame and not just under the saucer, or it would lose the
    // frame's quarter turn.
    EXPECT_EQ(holder.GetObject().Parent(), saucer.Find("ModelFrame"));
}

TEST_F(MoveAnimationsFixture, AJumpWithAFinalScaleEndsAtIt) {
    MakeSaucer();
    MoveAnimations& animations = MakeAnimations();
    auto& point = m_scene.CreateObject("RocketSeat");
    engine::Task<void> jump =
        animations.JumpToPoint(m_player->GetObject(), point.GetTransform(), glm::vec3(0.25f));
    Run(1.2f);
    ASSERT_TRUE(jump.IsDone());
    EXPECT_NEAR(m_spring->GetTransform().LocalScale().x, 0.25f, 1e-4f);
}

class LackOfEnergyCameraFixture : public MoveAnimationsFixture {
protected:
    /// A saucer whose follow camera stands 12 units off and pulls back 6 more over 1 s.
    MoveAnimations& MakeWithCamera() {
        LoadModels();
        m_content.Write("templates/follow_camera.json",
                        R"({"$kind": "template", "name": "FollowCamera",
                            "components": [{"$type": "CameraRig", "m_cameraDistance": 12}]})");
        m_assets = std::make_unique<engine::AssetDatabase>(m_content.Root(), &m_types);
        m_config.MoveAnimationsCtx().CameraDistanceAdjOnLackOfEnergy = 6.0f;
        m_config.MoveAnimationsCtx().CameraSpeedOnLackOfEnergy = 1.0f;
        MakeSaucer();
        // The camera is loaded before the animations are made, so that they can take its 12 units
        // as the distance to return to.
        m_player->LoadCamera(Model("templates/follow_camera"));
        return MakeAnimations();
    }
    // Needs a loaded camera: `Camera()` is null for a saucer that never had one.
    float Distance() const { return m_player->Camera()->CameraDistance(); }
};

TEST_F(LackOfEnergyCameraFixture, TheCameraPullsBackWhileEnergyIsLackingAndSnapsBackWhenItReturns) {
    MoveAnimations& animations = MakeWithCamera();
    ASSERT_NE(m_player->Camera(), nullptr);
    EXPECT_FLOAT_EQ(animations.DefaultCameraDistance(), 12.0f);

    m_player->SetStateFlag(State::LackOfEnergy);
    Run(0.5f);
    // Wide bounds around the halfway point: the camera must be well on its way between 12 and 18,
    // but the shape of the easing is left open.
    EXPECT_GT(Distance(), 12.5f);
    EXPECT_LT(Distance(), 17.5f);
    Run(0.6f);
    EXPECT_NEAR(Distance(), 18.0f, 1e-4f);
    // Other flags coming and going leave the pull-back alone.
    m_player->SetStateFlag(State::Full);
    m_player->ResetState(State::Full);
    // As long as a whole pull-back, so one that restarted or reversed because of the other flag
    // would have time to show.
    Run(1.0f);
    EXPECT_NEAR(Distance(), 18.0f, 1e-4f);

    m_player->ResetState(State::LackOfEnergy);
    EXPECT_FLOAT_EQ(Distance(), 12.0f) << "at once, without a tween";
    EXPECT_FALSE(animations.IsPullingBack());
}

TEST_F(LackOfEnergyCameraFixture, EnergyReturningMidwayStopsThePullBackSoTheCameraStaysHome) {
    MoveAnimations& animations = MakeWithCamera();
    m_player->SetStateFlag(State::LackOfEnergy);
    Run(0.2f);
    ASSERT_GT(Distance(), 12.0f);
    m_player->ResetState(State::LackOfEnergy);
    EXPECT_FLOAT_EQ(Distance(), 12.0f);
    // Longer than the one-second pull-back. A tween that was still running would have moved the
    // camera out to 18 again by now.
    Run(1.5f);
    EXPECT_FLOAT_EQ(Distance(), 12.0f);
    EXPECT_FALSE(animations.IsPullingBack());
    // A second lack starts from home again.
    m_player->SetStateFlag(State::LackOfEnergy);
    Run(1.2f);
    // 12 + 6 again: the pull-back is added to the home distance and does not pile up over repeated
    // lacks.
    EXPECT_NEAR(Distance(), 18.0f, 1e-4f);
}

TEST_F(LackOfEnergyCameraFixture, ASaucerWithoutAFollowCameraIgnoresTheLack) {
    // Makes the saucer directly and not through `MakeWithCamera`, so no camera is ever loaded.
    MakeSaucer();
    MoveAnimations& animations = MakeAnimations();
    m_player->SetStateFlag(State::LackOfEnergy);
    Run(0.2f);
    m_player->ResetState(State::LackOfEnergy);
    EXPECT_FALSE(animations.IsPullingBack());
    EXPECT_EQ(m_player->Camera(), nullptr);
}

// ---- The bundled models ----

class BundledModelTest : public ::testing::TestWithParam<const char*> {};

TEST_P(BundledModelTest, AModelHasItsPilotBodyAndWhiteMaterialsSoABlushRestoresItsLook) {
    // The environment variable takes precedence; without it the content folder of the source tree
    // is used.
    const char* root = std::getenv("QUELLAR_CONTENT_DIR");
    engine::TypeRegistry types;
    engine::RegisterEngineTypes(types);
    Corvane::RegisterFrameworkTypes(types);
    RegisterGameTypes(types);
    engine::AssetDatabase assets(
        root ? std::filesystem::path(root) : std::filesystem::path(QUELLAR_SOURCE_DIR) / "content", &types);
    // The bundled templates bring real meshes and materials, which need the engine's loaders. The
    // small templates written by the fixtures name only components and do without.
    engine::RegisterEngineLoaders(assets);
    engine::Scene scene;
    // A container with no parent and no bindings, so the model has to come to life without
    // anything from a saucer.
    engine::Container container{nullptr, "Saucer"};
    engine::SceneObject& instance =
        engine::Instantiate(assets.Load<engine::ObjectTemplate>(GetParam()), container, scene);
    auto* model = instance.GetComponent<ModelUFO>();
    ASSERT_NE(model, nullptr);
    auto* renderers = instance.GetComponent<Corvane::RenderersContainer>();
    ASSERT_NE(renderers, nullptr);
    ASSERT_EQ(renderers->Container().Count(), 2u);  // body and pilot
    for (const auto& renderer : renderers->Container().Objects()) {
        ASSERT_TRUE(renderer);
        ASSERT_TRUE(renderer->GetMesh());
        // Hiding a blush always tweens to white and not to a remembered colour. A model whose
        // material was tinted would lose its tint after the first blush.
        EXPECT_TRUE(Near(renderer->SharedMaterial()->MainColor(), glm::vec4(1.0f)));
    }
    const glm::quat turned = glm::angleAxis(glm::radians(70.0f), glm::vec3(0.0f, 1.0f, 0.0f));
    model->InitializeImmediately(glm::vec3(0.0f), turned);
    EXPECT_NEAR(std::abs(glm::dot(model->AlienRotation(), turned)), 1.0f, 1e-5f);  // the pilot is wired

    model->BlushingShow();
    // 0.3 s of blushing, then 0.6 s for the return below. The times rely on the blush settings
    // that come with the bundled models, so a slower blush there needs more steps here.
    for (int i = 0; i < 6; ++i) {
        scene.Step(0.05f);
    }
    EXPECT_FALSE(Near(renderers->Container().Objects()[0]->GetMaterial().MainColor(), glm::vec4(1.0f)));
    model->BlushingHide();
    for (int i = 0; i < 12; ++i) {
        scene.Step(0.05f);
    }
    for (const auto& renderer : renderers->Container().Objects()) {
        EXPECT_TRUE(Near(renderer->GetMaterial().MainColor(), glm::vec4(1.0f)));
    }
}

INSTANTIATE_TEST_SUITE_P(SaucerLevels, BundledModelTest,
                         ::testing::Values("templates/saucer_model_1", "templates/saucer_model_2"));

}  // namespace
}  // namespace Quellar::Scripts

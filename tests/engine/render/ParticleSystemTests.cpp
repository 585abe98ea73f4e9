// CPU particles: emission, lifetimes, motion, play and stop with children.
#include <gtest/gtest.h>

#include "engine/base/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/render/ParticleSystem.h"

namespace engine {
namespace {

// Runs particle systems without drawing them. Most tests take a stopped system from AddStill, set
// it up, then fill it with Emit or with Play and advance it by calling Simulate, so that the
// elapsed time is exact. One test goes through the scene loop instead, to cover play on awake.
// Ranges with equal ends take the chance out of sizes, speeds and lifetimes, which lets the tests
// compare counts and values directly.
class Particles : public ::testing::Test {
protected:
    ParticleSystem& Add(SceneObject& object) {
        auto& p = object.AddComponent<ParticleSystem>();
        return p;
    }
    ParticleSystem& AddStill(const char* name, SceneObject* parent = nullptr) {
        SceneObject& object = parent ? parent->CreateChild(name) : m_scene.CreateObject(name);
        auto& p = object.AddComponent<ParticleSystem>();
        p.SetPlayOnAwake(false);
        // Adding the component has already set it playing, so clearing the flag alone would leave
        // it running.
        p.Stop();
        return p;
    }

    ScopedLogCapture m_log;
    Scene m_scene;
};

TEST_F(Particles, EmitGivesExactlyNWithStartSettingsAndMaxParticlesCapsThem) {
    ParticleSystem& p = AddStill("fx");
    p.GetTransform().SetPosition({1, 2, 3});
    p.SetStartSize({0.5f, 0.5f}).SetStartColor({1, 0, 0, 1}).SetStartLifetime({2, 2}).SetStartSpeed({4, 4});
    p.Emit(7);
    ASSERT_EQ(p.ParticleCount(), 7u);
    for (const Particle& particle : p.Particles()) {
        EXPECT_EQ(particle.position, glm::vec3(1, 2, 3));
        EXPECT_NEAR(glm::length(particle.velocity), 4.0f, 1e-4f);
        EXPECT_EQ(particle.size, 0.5f);
        EXPECT_EQ(particle.color, glm::vec4(1, 0, 0, 1));
    }
    // Emit does not start playback. Playing and alive are separate states: here live particles
    // alone make the system alive.
    EXPECT_FALSE(p.IsPlaying());
    EXPECT_TRUE(p.IsAlive());
    p.SetMaxParticles(10);
    // 7 + 5 would be 12; the cap cuts the second call short at 10.
    p.Emit(5);
    EXPECT_EQ(p.ParticleCount(), 10u);
}

TEST_F(Particles, ParticlesMoveFallAndDieAtTheEndOfTheirLife) {
    ParticleSystem& p = AddStill("fx");
    // A cone angle of zero leaves forward as the only direction, so the motion can be worked out
    // by hand.
    p.SetConeAngle(0.0f).SetStartSpeed({2, 2}).SetGravityModifier(1.0f).SetStartLifetime({1, 1});
    p.SetEndColor({1, 1, 1, 0});
    p.Emit(1);
    p.Simulate(0.5f);
    ASSERT_EQ(p.ParticleCount(), 1u);
    const Particle& particle = p.Particles()[0];
    // Forward (+Z) at 2 units/s; gravity adds 9.81 x 0.5 downward speed (explicit Euler).
    EXPECT_NEAR(particle.position.z, 1.0f, 1e-4f);
    EXPECT_NEAR(particle.velocity.y, -9.81f * 0.5f, 1e-4f);
    // Half of the one-second life has passed, so alpha is halfway from 1 to 0.
    EXPECT_NEAR(particle.color.w, 0.5f, 1e-4f);
    // The age reaches 0.5 + 0.6 = 1.1, past the life of 1.
    p.Simulate(0.6f);
    EXPECT_EQ(p.ParticleCount(), 0u);
    EXPECT_FALSE(p.IsAlive());
}

TEST_F(Particles, PlayOnAwakeEmitsAtItsRateThroughTheSceneLoop) {
    auto& p = m_scene.CreateObject("fx").AddComponent<ParticleSystem>();
    p.SetEmissionRate(10.0f).SetBurstCount(3).SetStartLifetime({100, 100});
    EXPECT_TRUE(p.IsPlaying());
    // 51 steps make 1.02 seconds, and 10 a second gives 10.2, so ten whole particles. Stopping at
    // exactly one second would leave the tenth to rounding. The long lifetimes keep any from dying
    // before the count.
    m_scene.Run(51, 0.02);  // just over one second: the burst and ten more
    EXPECT_EQ(p.ParticleCount(), 13u);
    // Deactivating the object both removes the live particles and ends playback.
    p.GetObject().SetActive(false);
    EXPECT_EQ(p.ParticleCount(), 0u);
    EXPECT_FALSE(p.IsPlaying());
}

TEST_F(Particles, OneShotStopsEmittingAfterItsDurationAndStopsPlayingWhenEmpty) {
    ParticleSystem& p = AddStill("fx");
    p.SetLooping(false).SetDuration(1.0f).SetEmissionRate(4.0f).SetStartLifetime({0.5f, 0.5f});
    p.Play();
    p.Simulate(0.75f);
    EXPECT_TRUE(p.IsEmitting());
    p.Simulate(0.75f);  // the cycle ends inside this step: 4 emitted in all
    EXPECT_FALSE(p.IsEmitting());
    // Emission ends with the cycle, but playing lasts until the final particle has died, which the
    // next step brings about.
    EXPECT_TRUE(p.IsPlaying());
    p.Simulate(1.0f);
    EXPECT_EQ(p.ParticleCount(), 0u);
    EXPECT_FALSE(p.IsPlaying());
}

TEST_F(Particles, LoopingRestartsTheCycleWithItsBurst) {
    ParticleSystem& p = AddStill("fx");
    // With a rate of zero only bursts add particles, so the count shows how many cycles have
    // begun.
    p.SetDuration(1.0f).SetEmissionRate(0.0f).SetBurstCount(2).SetStartLifetime({100, 100});
    p.Play();
    p.Simulate(0.5f);
    EXPECT_EQ(p.ParticleCount(), 2u);
    // Time goes from 0.5 to 1.5 and passes the end of the cycle at 1.0 once, so one more burst of
    // two is added.
    p.Simulate(1.0f);
    EXPECT_EQ(p.ParticleCount(), 4u);
}

TEST_F(Particles, HugeRatesAndStepsFillToTheCapAndReturn) {
    ParticleSystem& p = AddStill("fx");
    p.SetMaxParticles(50).SetStartLifetime({100, 100}).SetEmissionRate(1e12f).SetBurstCount(0);
    p.Play();
    p.Simulate(0.02f);  // owes 2e10 particles: more than an int counts
    EXPECT_EQ(p.ParticleCount(), 50u);
    p.Clear();
    p.Simulate(0.02f);
    EXPECT_EQ(p.ParticleCount(), 50u);  // the debt beyond the cap was not carried into nonsense

    // A step so long that one cycle is lost in its rounding still ends (the loop used to spin forever).
    ParticleSystem& q = AddStill("long");
    q.SetDuration(0.01f).SetEmissionRate(10.0f).SetBurstCount(3).SetMaxParticles(20).SetStartLifetime(
        {1e12f, 1e12f});
    q.Play();
    // Floats near 1e9 lie 64 apart, so taking a cycle of 0.01 from such a value leaves it
    // unchanged. The lifetime of 1e12 outlasts the step, so the particles are still there to
    // count.
    q.Simulate(1e9f);
    EXPECT_TRUE(q.IsEmitting());
    EXPECT_GE(q.ParticleCount(), 3u);  // at least the first burst
    EXPECT_LE(q.ParticleCount(), 20u);
}

TEST_F(Particles, PlayAndStopReachTheChildrenUnlessToldNot) {
    ParticleSystem& parent = AddStill("fx");
    ParticleSystem& child = AddStill("spark", &parent.GetObject());
    for (ParticleSystem* p : {&parent, &child}) {
        p->SetStartLifetime({100, 100});
    }
    parent.Play(false);
    EXPECT_TRUE(parent.IsPlaying());
    EXPECT_FALSE(child.IsPlaying());
    // The parent is already playing, yet the call must still reach the child.
    parent.Play();
    EXPECT_TRUE(child.IsPlaying());
    parent.Simulate(1.0f);
    child.Simulate(1.0f);
    ASSERT_GT(child.ParticleCount(), 0u);

    parent.Stop();
    EXPECT_FALSE(child.IsPlaying());
    EXPECT_FALSE(child.IsEmitting());
    const std::size_t left = child.ParticleCount();
    child.Simulate(1.0f);
    EXPECT_EQ(child.ParticleCount(), left);  // live ones finish their life, no new ones
    EXPECT_TRUE(parent.IsAlive());

    // Both systems have stopped already; clearing has to work on them all the same, children
    // included.
    parent.Stop(true, ParticleSystem::StopBehavior::StopEmittingAndClear);
    EXPECT_EQ(parent.ParticleCount(), 0u);
    EXPECT_EQ(child.ParticleCount(), 0u);
    EXPECT_FALSE(parent.IsAlive());
}

TEST_F(Particles, TheSameSeedGivesTheSameParticles) {
    ParticleSystem& a = AddStill("a");
    ParticleSystem& b = AddStill("b");
    for (ParticleSystem* p : {&a, &b}) {
        // The seed is set right before Emit, so both systems draw their random numbers from the
        // same starting point.
        p->SetConeAngle(180.0f).SetStartSpeed({1, 3}).SetShapeRadius(2.0f).SetRandomSeed(42);
        p->Emit(20);
    }
    for (std::size_t i = 0; i < 20; ++i) {
        EXPECT_EQ(a.Particles()[i].position, b.Particles()[i].position);
        EXPECT_EQ(a.Particles()[i].velocity, b.Particles()[i].velocity);
        // No time has been simulated, so these are the starting positions, which the shape radius
        // of 2 bounds.
        EXPECT_LE(glm::length(a.Particles()[i].position), 2.0f + 1e-4f);
    }
}

TEST_F(Particles, ConeDirectionsStayWithinTheAngleOfForward) {
    ParticleSystem& p = AddStill("fx");
    // Turning the object shows that the cone follows its forward axis and not a fixed world
    // direction.
    p.GetTransform().SetEulerAngles({90, 0, 0});  // forward points down
    // The cap is set to the number emitted, so it cannot cut the sample short.
    p.SetConeAngle(20.0f).SetStartSpeed({1, 1}).SetMaxParticles(500);
    p.Emit(500);
    const glm::vec3 forward = p.GetTransform().Forward();
    for (const Particle& particle : p.Particles()) {
        // The dot product of unit vectors is the cosine of the angle between them and shrinks as
        // the angle grows, so staying within 20 degrees means at least about 0.94.
        EXPECT_GE(glm::dot(glm::normalize(particle.velocity), forward),
                  std::cos(glm::radians(20.0f)) - 1e-4f);
    }
}

TEST_F(Particles, QuadsFaceTheCameraWithTheParticleSize) {
    ParticleSystem& p = AddStill("fx");
    p.SetStartSize({2, 2}).SetStartSpeed({0, 0});
    p.Emit(2);
    std::vector<MeshVertex> vertices;
    std::vector<std::uint32_t> indices;
    // The first two arguments are the camera's right and up axes. A size of 2 puts the corners one
    // unit either way along each, so from (-1, -1) to (1, 1).
    p.AppendQuads({1, 0, 0}, {0, 1, 0}, vertices, indices);
    ASSERT_EQ(vertices.size(), 8u);
    ASSERT_EQ(indices.size(), 12u);
    EXPECT_EQ(vertices[0].position, glm::vec3(-1, -1, 0));
    EXPECT_EQ(vertices[2].position, glm::vec3(1, 1, 0));
    // Six indices make one quad, so this one opens the second, whose vertices start at 4.
    EXPECT_EQ(indices[6], 4u);
    for (const MeshVertex& v : vertices) {
        EXPECT_EQ(v.position.z, 0.0f);  // in the camera's plane
    }
}

}  // namespace
}  // namespace engine

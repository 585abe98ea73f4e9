// CPU particles.
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/constants.hpp>

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"

namespace engine {
namespace {

// Simulates particles on the CPU and turns them into quads for drawing. The frame update feeds the
// scene's frame time into one step, which first ages, moves and removes live particles and then
// emits new ones, so room freed by the dead is reused at once. Starting a system merely sets flags
// and resets its cycle clock; the next step acts on them. Playing and emitting are separate
// states: a one-shot system plays on without emitting until its particles are gone. The particle
// list, the cycle clock and the fraction of a particle still owed carry over from step to step.
constexpr float Gravity = 9.81f;
constexpr std::uint64_t DefaultSeed = 0x9E3779B97F4A7C15ull;

// Equal bounds take no number from the generator, so turning a constant into a range shifts the
// random values that later draws of the same seed receive.
float Draw(Random& random, const FloatRange& range) {
    return range.min == range.max ? range.min : random.Range(range.min, range.max);
}

/// Any unit vector perpendicular to `v` (unit length).
glm::vec3 Perpendicular(const glm::vec3& v) {
    // A nearly vertical `v` is crossed with the x axis instead: crossed with y it would give a
    // vector close to zero, which cannot be normalized reliably.
    const glm::vec3 other = std::abs(v.y) < 0.99f ? glm::vec3(0, 1, 0) : glm::vec3(1, 0, 0);
    return glm::normalize(glm::cross(v, other));
}

}  // namespace

// New systems share one seed, so two with equal settings and equal steps emit the same pattern
// until one is reseeded.
ParticleSystem::ParticleSystem() : m_random(DefaultSeed) {}

std::vector<ParticleSystem*> ParticleSystem::Family(bool withChildren) {
    if (!withChildren) {
        return {this};
    }
    return GetObject().GetComponentsInChildren<ParticleSystem>();
}

void ParticleSystem::PlaySelf() {
    // A one-shot system that has finished emitting but still has live particles passes this test
    // and starts a new cycle; those particles stay.
    if (m_playing && m_emitting) {
        return;
    }
    m_playing = true;
    m_emitting = true;
    m_cycleTime = 0.0f;
    m_emitDebt = 0.0f;
    // The burst waits for the next `Simulate`, so settings changed right after `Play` still count
    // for it.
    m_burstDue = true;
}

void ParticleSystem::Play(bool withChildren) {
    for (ParticleSystem* system : Family(withChildren)) {
        system->PlaySelf();
    }
}

void ParticleSystem::Stop(bool withChildren, StopBehavior behavior) {
    for (ParticleSystem* system : Family(withChildren)) {
        system->m_emitting = false;
        system->m_burstDue = false;
        if (behavior == StopBehavior::StopEmittingAndClear) {
            system->m_particles.clear();
        }
        // Live particles still finish after this, because `Simulate` ages them without looking at
        // `m_playing`; `IsAlive` stays true until they are gone.
        system->m_playing = false;
    }
}

void ParticleSystem::Clear(bool withChildren) {
    for (ParticleSystem* system : Family(withChildren)) {
        system->m_particles.clear();
    }
}

bool ParticleSystem::IsAlive(bool withChildren) const {
    if (!withChildren) {
        return m_playing || !m_particles.empty();
    }
    for (const ParticleSystem* system : GetObject().GetComponentsInChildren<ParticleSystem>()) {
        if (system->m_playing || !system->m_particles.empty()) {
            return true;
        }
    }
    return false;
}

void ParticleSystem::Emit(int count) {
    // No more tries than there is room: a huge count costs no time once the system is full.
    count = std::min(count, m_maxParticles - static_cast<int>(m_particles.size()));
    for (int i = 0; i < count; ++i) {
        EmitOne();
    }
}

void ParticleSystem::EmitOne() {
    if (static_cast<int>(m_particles.size()) >= m_maxParticles) {
        return;
    }
    const Transform& t = GetTransform();
    const glm::vec3 forward = t.Forward();
    glm::vec3 direction;
    if (m_coneAngle >= 180.0f) {
        direction = m_random.OnUnitSphere();
    } else {
        // Uniform over the spherical cap around forward.
        const float cosMax = std::cos(glm::radians(m_coneAngle));
        // Equal slices of a sphere's height have equal area, so a uniform cosine gives a uniform
        // direction. At 60 degrees `cosMax` is 0.5 and the cosine is spread evenly over 0.5 to 1;
        // at 0 degrees it is 1 and the direction is exactly forward.
        const float cosTheta = 1.0f - m_random.Value() * (1.0f - cosMax);
        // Rounding can push the difference slightly below zero, where the square root would give
        // NaN.
        const float sinTheta = std::sqrt(std::max(0.0f, 1.0f - cosTheta * cosTheta));
        const float phi = glm::two_pi<float>() * m_random.Value();
        const glm::vec3 side = Perpendicular(forward);
        const glm::vec3 other = glm::cross(forward, side);
        direction = forward * cosTheta + (side * std::cos(phi) + other * std::sin(phi)) * sinTheta;
    }
    Particle p;
    // The random calls run in a fixed order (direction, position, speed, size, lifetime); changing
    // it changes what a given seed looks like. A zero radius skips its call.
    p.position =
        t.Position() + (m_shapeRadius > 0.0f ? m_random.InsideUnitSphere() * m_shapeRadius : glm::vec3(0.0f));
    p.velocity = direction * Draw(m_random, m_startSpeed);
    p.size = Draw(m_random, m_startSize);
    // The floor keeps the lifetime positive, since `Simulate` divides the age by it.
    p.lifetime = std::max(1e-4f, Draw(m_random, m_startLifetime));
    p.color = m_startColor;
    m_particles.push_back(p);
}

void ParticleSystem::Simulate(float seconds) {
    if (seconds <= 0.0f) {
        return;
    }
    // Age and move the live ones, dropping those whose life is over (order kept).
    const glm::vec3 gravity(0.0f, -Gravity * m_gravityModifier, 0.0f);
    // Survivors are packed towards the front in place; `kept` never passes `i`, so no unread
    // particle is overwritten.
    std::size_t kept = 0;
    for (std::size_t i = 0; i < m_particles.size(); ++i) {
        Particle p = m_particles[i];
        p.age += seconds;
        if (p.age >= p.lifetime) {
            continue;
        }
        // Velocity changes before position, so the new speed already counts in this step: from
        // rest at modifier 1, 0.1 s gives -0.981 units/s and a fall of 0.0981 units.
        p.velocity += gravity * seconds;
        p.position += p.velocity * seconds;
        // Computed afresh from the current settings, so a changed start or end colour also reaches
        // live particles. With an end alpha of 0, a particle at half its life has half its start
        // alpha.
        p.color = m_startColor * glm::mix(glm::vec4(1.0f), m_endColor, p.age / p.lifetime);
        m_particles[kept++] = p;
    }
    m_particles.resize(kept);

    if (m_emitting) {
        // Covers the first cycle after a start; bursts of later cycles come from the wrap at the
        // end of the loop below.
        if (m_burstDue) {
            m_burstDue = false;
            Emit(m_burstCount);
        }
        float remaining = seconds;
        // The time is cut at cycle ends, so a long frame gets the burst of each cycle it steps
        // through.
        while (remaining > 0.0f && m_emitting) {
            const float untilCycleEnd = m_duration - m_cycleTime;
            const float step = std::min(remaining, untilCycleEnd);
            // Fractions are carried over so that low rates still emit: at 10 a second, a step of
            // 0.25 s owes 2.5, emits 2 and keeps 0.5.
            m_emitDebt += m_emissionRate * step;
            // What is owed beyond the room left is dropped, as `Emit` would drop it; counting it first in
            // floats keeps a huge rate from overflowing the conversion to a count.
            const int room = std::max(0, m_maxParticles - static_cast<int>(m_particles.size()));
            int whole = room;
            if (m_emitDebt < static_cast<float>(room)) {
                whole = static_cast<int>(m_emitDebt);
                m_emitDebt -= static_cast<float>(whole);
            } else {
                // Only the fraction survives a full system: with 7.25 owed and room for 3, 3 are
                // emitted and 0.25 is kept. An infinite debt would turn into NaN here, so it is
                // reset to zero.
                m_emitDebt = std::isfinite(m_emitDebt) ? m_emitDebt - std::floor(m_emitDebt) : 0.0f;
            }
            Emit(whole);
            // Land exactly on the cycle's end when it is reached, so float rounding cannot stall here.
            m_cycleTime = step == untilCycleEnd ? m_duration : m_cycleTime + step;
            // At 1e9 seconds neighbouring floats are 64 apart, so taking off a 5 second cycle
            // changes nothing and the loop would not end.
            if (remaining - step == remaining) {
                // A step so long that a cycle is lost in its rounding: the cycles in it are passed over.
                remaining = std::fmod(remaining, m_duration);
            } else {
                remaining -= step;
            }
            if (m_cycleTime >= m_duration) {
                if (m_looping) {
                    m_cycleTime = 0.0f;
                    Emit(m_burstCount);
                } else {
                    m_emitting = false;
                }
            }
        }
    }
    // Tested after emission, so a one-shot system whose last particles appear in this step keeps
    // playing until they die.
    if (m_playing && !m_emitting && m_particles.empty()) {
        m_playing = false;
    }
}

void ParticleSystem::AppendQuads(const glm::vec3& cameraRight, const glm::vec3& cameraUp,
                                 std::vector<MeshVertex>& vertices,
                                 std::vector<std::uint32_t>& indices) const {
    vertices.reserve(vertices.size() + m_particles.size() * 4);
    indices.reserve(indices.size() + m_particles.size() * 6);
    const glm::vec3 normal = glm::cross(cameraUp, cameraRight);
    for (const Particle& p : m_particles) {
        const glm::vec3 r = cameraRight * (p.size * 0.5f);
        const glm::vec3 u = cameraUp * (p.size * 0.5f);
        // The arrays may already hold other quads, so indices count from the current end.
        const auto base = static_cast<std::uint32_t>(vertices.size());
        vertices.push_back({p.position - r - u, normal, {0.0f, 1.0f}, p.color});
        vertices.push_back({p.position + r - u, normal, {1.0f, 1.0f}, p.color});
        vertices.push_back({p.position + r + u, normal, {1.0f, 0.0f}, p.color});
        vertices.push_back({p.position - r + u, normal, {0.0f, 0.0f}, p.color});
        // This order makes the cross product of each triangle's edges point along `normal`, given
        // perpendicular camera axes.
        for (std::uint32_t i : {0u, 2u, 1u, 0u, 3u, 2u}) {
            indices.push_back(base + i);
        }
    }
}

void ParticleSystem::OnEnabled() {
    RenderLists::Enter(*this);
    if (m_playOnAwake) {
        PlaySelf();
    }
}

void ParticleSystem::OnUpdate() {
    // Runs whether or not the system plays, so particles from a direct `Emit` move and die too.
    Simulate(GetScene().GetTime().DeltaTime());
}

void ParticleSystem::OnDisabled() {
    RenderLists::Leave(*this);
    m_playing = false;
    m_emitting = false;
    m_particles.clear();
}

ParticleSystem& ParticleSystem::SetDuration(float seconds) {
    // The lower bound keeps the number of cycles per step limited and gives `fmod` in `Simulate` a
    // divisor above zero. At 0.01 s, a one second frame still runs about 100 cycles, bursts
    // included.
    m_duration = std::max(seconds, 0.01f);
    return *this;
}
ParticleSystem& ParticleSystem::SetLooping(bool looping) {
    m_looping = looping;
    return *this;
}
ParticleSystem& ParticleSystem::SetPlayOnAwake(bool play) {
    m_playOnAwake = play;
    return *this;
}
ParticleSystem& ParticleSystem::SetStartLifetime(FloatRange seconds) {
    m_startLifetime = seconds;
    return *this;
}
ParticleSystem& ParticleSystem::SetStartSpeed(FloatRange unitsPerSecond) {
    m_startSpeed = unitsPerSecond;
    return *this;
}
ParticleSystem& ParticleSystem::SetStartSize(FloatRange units) {
    m_startSize = units;
    return *this;
}
ParticleSystem& ParticleSystem::SetStartColor(const glm::vec4& color) {
    m_startColor = color;
    return *this;
}
ParticleSystem& ParticleSystem::SetEndColor(const glm::vec4& multiplier) {
    m_endColor = multiplier;
    return *this;
}
ParticleSystem& ParticleSystem::SetGravityModifier(float modifier) {
    m_gravityModifier = modifier;
    return *this;
}
ParticleSystem& ParticleSystem::SetEmissionRate(float perSecond) {
    // An infinite or NaN rate is ignored and the earlier one stays; a negative rate becomes 0.
    if (std::isfinite(perSecond)) {
        m_emissionRate = std::max(perSecond, 0.0f);
    }
    return *this;
}
ParticleSystem& ParticleSystem::SetBurstCount(int count) {
    m_burstCount = std::max(count, 0);
    return *this;
}
ParticleSystem& ParticleSystem::SetMaxParticles(int count) {
    // Lowering the limit removes no live particles; emission resumes once enough have died to make
    // room.
    m_maxParticles = std::max(count, 0);
    return *this;
}
ParticleSystem& ParticleSystem::SetShapeRadius(float units) {
    m_shapeRadius = std::max(units, 0.0f);
    return *this;
}
ParticleSystem& ParticleSystem::SetConeAngle(float degrees) {
    m_coneAngle = std::clamp(degrees, 0.0f, 180.0f);
    return *this;
}
ParticleSystem& ParticleSystem::SetRandomSeed(std::uint64_t seed) {
    // The seed is not stored in `m_randomSeed`, which holds the authored seed alone, so
    // `VisitFields` does not show a seed set here.
    m_random.Seed(seed);
    return *this;
}
ParticleSystem& ParticleSystem::SetSharedMaterial(std::shared_ptr<Material> material) {
    m_material = std::move(material);
    return *this;
}

}  // namespace engine

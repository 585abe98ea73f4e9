/*
 * Emits particles, moves them and draws each as a quad in the object's local space. Play only sets
 * up a run; Simulate then releases the particles as they fall due, moves everything and removes
 * the aged. It is called from the frame update or, for a hosted system, from outside. All
 * randomness comes from the system's own generator, so a seed and the same sequence of calls
 * repeat the same effect.
 */
#include "engine/ui/UiParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Scene.h"
#include "engine/ui/UiMesh.h"

namespace engine {

UiParticleSystem& UiParticleSystem::SetEmission(int count, float seconds) {
    m_emitCount = std::max(0, count);
    m_emitDuration = std::max(0.0f, seconds);
    return *this;
}

// Keeps the top 24 bits and divides by 2^24. A float holds 24 bits exactly, so the result runs
// from 0 to just below 1 and never rounds up to 1.
float UiParticleSystem::Random01() {
    // From the generator's raw output (fixed by the standard), so every platform draws the same numbers.
    return static_cast<float>(m_random() >> 8) * (1.0f / 16777216.0f);
}

void UiParticleSystem::Emit(int count) {
    // The order of the random draws is part of what a seed means: angle, speed, then two more only
    // with a spawn radius. Reordering them changes every seeded effect.
    for (int i = 0; i < count; ++i) {
        Particle p;
        p.Id = m_nextId++;
        // A direction of 90 with a spread of 40 gives angles from 70 up to 110 degrees.
        const float angle = (m_direction + (Random01() - 0.5f) * m_spread) * 3.14159265f / 180.0f;
        const float speed = m_speedMin + (m_speedMax - m_speedMin) * Random01();
        p.Velocity = glm::vec2(std::cos(angle), std::sin(angle)) * speed;
        if (m_spawnRadius > 0) {
            const float a = Random01() * 6.2831853f;
            // The square root spreads particles evenly over the disc: the inner half of the radius
            // holds a quarter of the area, and so gets a quarter of the draws.
            p.Position = glm::vec2(std::cos(a), std::sin(a)) * (m_spawnRadius * std::sqrt(Random01()));
        }
        p.Lifetime = m_lifetime;
        p.Size = m_size;
        m_particles.push_back(p);
    }
}

void UiParticleSystem::Play() {
    // Replaces whatever an earlier Play still owed; live particles stay.
    m_pendingEmission = m_emitCount;
    m_emittedByPlay = 0;
    m_emissionClock = 0.0f;
    if (m_emitDuration <= 0.0f) {
        EmitPendingNow();
    }
}

void UiParticleSystem::EmitPendingNow() {
    const int count = m_pendingEmission;
    m_pendingEmission = 0;
    Emit(count);
}

void UiParticleSystem::Clear() {
    m_particles.clear();
    m_pendingEmission = 0;
}

int UiParticleSystem::Simulate(float seconds, bool dieOfAge) {
    if (m_pendingEmission > 0) {
        m_emissionClock += seconds;
        // Particle k of the run is due at k * duration / count.
        const int total = m_emittedByPlay + m_pendingEmission;
        // The duration may have been set to 0 since `Play`: what is left is due at once. The share is
        // taken in floats and capped before it becomes a count.
        const float share = m_emitDuration > 0.0f ? m_emissionClock / m_emitDuration : 1.0f;
        // The added 1 is for the first particle, due at time 0. With 10 particles over 1 second
        // and 0.25 elapsed, floor(2.5) + 1 makes 3 due, those of 0, 0.1 and 0.2 seconds. At the
        // end the sum is 11, which the next line caps at 10.
        const float dueNow = std::floor(std::min(share, 1.0f) * static_cast<float>(total)) + 1.0f;
        const int due = dueNow >= static_cast<float>(total) ? total : static_cast<int>(dueNow);
        // A duration lengthened during the run can put the due count below what was already
        // emitted.
        const int now = std::max(0, due - m_emittedByPlay);
        m_emittedByPlay += now;
        m_pendingEmission -= now;
        Emit(now);
    }
    // Exponential decay slows the velocity by the same factor however the time is split into
    // frames. Damping 2 over 0.5 seconds keeps about 37 percent.
    const float keep = std::exp(-m_damping * seconds);
    int died = 0;
    for (Particle& p : m_particles) {
        p.Age += seconds;
        // Attracted particles still age, but the host sets their position.
        if (!p.Attracted) {
            p.Position += p.Velocity * seconds;
            p.Velocity *= keep;
        }
    }
    if (dieOfAge) {
        // remove_if keeps the survivors in emission order, which the host relies on for the order
        // of arrivals.
        const auto dead = std::remove_if(m_particles.begin(), m_particles.end(),
                                         [](const Particle& p) { return p.Age >= p.Lifetime; });
        died = static_cast<int>(m_particles.end() - dead);
        m_particles.erase(dead, m_particles.end());
    }
    return died;
}

void UiParticleSystem::OnUpdate() {
    if (!m_hosted) {
        Simulate(GetScene().GetTime().DeltaTime(), true);
    }
}

void UiParticleSystem::PopulateMesh(UiMesh& mesh) const {
    const Texture* texture = m_sprite && m_sprite->texture ? m_sprite->texture.get() : nullptr;
    mesh.SetTexture(texture, GetMaterial().get());
    // The minimum belongs to the quad's lower-left corner, so its v is the sprite's bottom row,
    // the larger value because rows count from the top.
    glm::vec2 uvMin(0.0f, 1.0f);
    glm::vec2 uvMax(1.0f, 0.0f);
    if (texture && texture->Width() > 0 && texture->Height() > 0) {
        const glm::vec2 size(static_cast<float>(texture->Width()), static_cast<float>(texture->Height()));
        const glm::vec4& r = m_sprite->rect;
        uvMin = glm::vec2(r.x, r.y + r.w) / size;
        uvMax = glm::vec2(r.x + r.z, r.y) / size;
    }
    const glm::vec4 color = VertexColor();
    for (const Particle& p : m_particles) {
        const glm::vec2 half(p.Size * 0.5f);
        mesh.AddRect(p.Position - half, p.Position + half, uvMin, uvMax, color);
    }
}

}  // namespace engine

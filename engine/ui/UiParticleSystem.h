// Particles drawn on a canvas: emitted from their object's pivot, moving, fading out of life.
#pragma once

#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "engine/render/Texture.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiAssets.h"

namespace engine {

/// A particle emitter and its live particles, simulated in the object's local space (units of its rect
/// transform), drawn as sprite quads. Steps itself each frame unless a `UiParticleHost` drives it.
///
/// Particles start at the pivot within `SpawnRadius`, with a speed drawn from `StartSpeed` in a direction
/// within `SpreadDegrees` around `DirectionDegrees` (0 right, 90 up), slowing by `Damping` per second.
/// `Play` emits `EmitCount` particles spread evenly over `EmitDuration` seconds (all at once for 0).
class UiParticleSystem : public Graphic {
public:
    struct Particle {
        std::uint64_t Id = 0;
        glm::vec2 Position{0.0f};
        glm::vec2 Velocity{0.0f};
        float Age = 0.0f;
        float Lifetime = 1.0f;
        float Size = 40.0f;
        // Attraction: where the pull started and how long it has run.
        bool Attracted = false;
        glm::vec2 AttractFrom{0.0f};
        float AttractElapsed = 0.0f;
    };

    UiParticleSystem& SetSprite(std::optional<Sprite> sprite) {
        m_sprite = std::move(sprite);
        return *this;
    }
    const std::optional<Sprite>& GetSprite() const { return m_sprite; }
    UiParticleSystem& SetStartLifetime(float seconds) {
        m_lifetime = seconds;
        return *this;
    }
    UiParticleSystem& SetStartSpeed(float min, float max) {
        m_speedMin = min;
        m_speedMax = max;
        return *this;
    }
    UiParticleSystem& SetStartSize(float size) {
        m_size = size;
        return *this;
    }
    UiParticleSystem& SetDirection(float degrees, float spreadDegrees) {
        m_direction = degrees;
        m_spread = spreadDegrees;
        return *this;
    }
    UiParticleSystem& SetDamping(float perSecond) {
        m_damping = perSecond;
        return *this;
    }
    UiParticleSystem& SetSpawnRadius(float radius) {
        m_spawnRadius = radius;
        return *this;
    }
    /// What `Play` emits: `count` particles evenly over `seconds`.
    UiParticleSystem& SetEmission(int count, float seconds);
    int EmitCount() const { return m_emitCount; }
    float EmitDuration() const { return m_emitDuration; }
    /// Restarts the system's own generator: the same seed gives the same particles.
    void SetRandomSeed(std::uint32_t seed) { m_random.seed(seed); }

    /// Emits `count` particles now.
    void Emit(int count);
    /// Starts the emission set by `SetEmission`.
    void Play();
    /// Stops emitting; live particles carry on.
    void Stop() { m_pendingEmission = 0; }
    /// Removes every particle and the pending emission.
    void Clear();
    bool IsEmitting() const { return m_pendingEmission > 0; }
    /// Particles not yet emitted by the running `Play`.
    int PendingEmission() const { return m_pendingEmission; }
    const std::vector<Particle>& Particles() const { return m_particles; }
    std::vector<Particle>& EditParticles() { return m_particles; }

    /// Advances emission and motion by `seconds`; with `dieOfAge`, particles past their lifetime go.
    /// Returns how many died of age.
    int Simulate(float seconds, bool dieOfAge);
    /// Emits everything `Play` still owes at once.
    void EmitPendingNow();
    /// True while a host drives this system (then it does not step itself).
    void SetHosted(bool hosted) { m_hosted = hosted; }

    void OnUpdate() override;

    /// Authored fields; `m_sprite` and `m_spriteName` name the sprite as an image's do.
    template <class V>
    void VisitFields(V& v) {
        Graphic::VisitFields(v);
        v("m_sprite", m_spriteField);
        v("m_spriteName", m_spriteName);
        v("m_startLifetime", m_lifetime);
        v("m_startSpeedMin", m_speedMin);
        v("m_startSpeedMax", m_speedMax);
        v("m_startSize", m_size);
        v("m_directionDegrees", m_direction);
        v("m_spreadDegrees", m_spread);
        v("m_damping", m_damping);
        v("m_spawnRadius", m_spawnRadius);
        v("m_emitCount", m_emitCount);
        v("m_emitDuration", m_emitDuration);
    }
    /// An authored emission is kept at 0 or more, as `SetEmission` keeps it.
    void OnFieldsRead() { SetEmission(m_emitCount, m_emitDuration); }

protected:
    void PopulateMesh(UiMesh& mesh) const override;

private:
    float Random01();

    std::optional<Sprite> m_sprite;
    float m_lifetime = 1.0f;
    float m_speedMin = 200.0f;
    float m_speedMax = 400.0f;
    float m_size = 40.0f;
    float m_direction = 90.0f;
    float m_spread = 360.0f;
    float m_damping = 2.0f;
    float m_spawnRadius = 0.0f;
    int m_emitCount = 10;
    float m_emitDuration = 0.0f;
    int m_pendingEmission = 0;
    float m_emissionClock = 0.0f;
    int m_emittedByPlay = 0;
    bool m_hosted = false;
    std::uint64_t m_nextId = 1;
    std::mt19937 m_random{12345u};
    std::vector<Particle> m_particles;
    // Authored: which sprite the content names; binding it fills `m_sprite`.
    std::string m_spriteName;
    UiSpriteField m_spriteField{m_sprite, m_spriteName};
};

}  // namespace engine

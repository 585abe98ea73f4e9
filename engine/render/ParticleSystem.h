// CPU particles: emitted from an object, moved by speed and gravity, drawn as camera-facing quads.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include <glm/glm.hpp>

#include "engine/base/Random.h"
#include "engine/core/Component.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/RenderAssets.h"
#include "engine/render/RenderLists.h"

namespace engine {

/// A value drawn uniformly between two bounds (equal bounds give a constant).
struct FloatRange {
    float min = 0.0f;
    float max = 0.0f;

    template <class V>
    void VisitFields(V& v) {
        v("min", min);
        v("max", max);
    }
};

/// One live particle, in world space.
struct Particle {
    glm::vec3 position{0.0f};
    glm::vec3 velocity{0.0f};
    glm::vec4 color{1.0f};
    /// Edge of the quad, world units.
    float size = 1.0f;
    /// Seconds lived so far.
    float age = 0.0f;
    /// Seconds it lives in all.
    float lifetime = 1.0f;
};

/// A particle effect simulated on the CPU in world space.
///
/// While playing it emits `EmissionRate` particles a second and `BurstCount` at the start of every
/// cycle of `Duration` seconds; a looping system starts a new cycle at the end of each, a one-shot
/// system stops emitting instead and stops playing once its last particle has died. Each particle
/// starts at the object's position (anywhere within `ShapeRadius` of it), moving along a direction
/// within `ConeAngle` degrees of the object's forward (180: any direction) at the start speed, with
/// the start size, colour and lifetime; gravity pulls it down by 9.81 x `GravityModifier` units/s².
/// Its colour runs from the start colour to start colour x `EndColor` over its life.
///
/// `Play` and `Stop` reach the particle systems of the children too unless told not to; stopping
/// ends emission and lets live particles finish (or clears them). A system that plays on awake starts
/// when it is enabled; disabling it stops and clears it. The simulation advances with the scene's
/// scaled frame time. Randomness comes from the system's own generator, so an effect never disturbs
/// the game's shared sequence.
class ParticleSystem : public Component {
public:
    enum class StopBehavior { StopEmitting, StopEmittingAndClear };

    ParticleSystem();

    void Play(bool withChildren = true);
    void Stop(bool withChildren = true, StopBehavior behavior = StopBehavior::StopEmitting);
    /// Removes every live particle.
    void Clear(bool withChildren = true);
    /// Emits `count` particles now, playing or not (up to `MaxParticles` alive).
    void Emit(int count);
    /// Advances the particles and emission by `seconds`; the frame update calls it.
    void Simulate(float seconds);

    bool IsPlaying() const { return m_playing; }
    bool IsEmitting() const { return m_emitting; }
    /// True while playing or any particle lives, here or (with children) below.
    bool IsAlive(bool withChildren = true) const;
    std::size_t ParticleCount() const { return m_particles.size(); }
    const std::vector<Particle>& Particles() const { return m_particles; }

    /// Appends one quad per particle facing the camera (whose right and up are given, unit length).
    void AppendQuads(const glm::vec3& cameraRight, const glm::vec3& cameraUp,
                     std::vector<MeshVertex>& vertices, std::vector<std::uint32_t>& indices) const;

    // Settings.
    float Duration() const { return m_duration; }
    ParticleSystem& SetDuration(float seconds);
    bool Looping() const { return m_looping; }
    ParticleSystem& SetLooping(bool looping);
    bool PlayOnAwake() const { return m_playOnAwake; }
    ParticleSystem& SetPlayOnAwake(bool play);
    FloatRange StartLifetime() const { return m_startLifetime; }
    ParticleSystem& SetStartLifetime(FloatRange seconds);
    FloatRange StartSpeed() const { return m_startSpeed; }
    ParticleSystem& SetStartSpeed(FloatRange unitsPerSecond);
    FloatRange StartSize() const { return m_startSize; }
    ParticleSystem& SetStartSize(FloatRange units);
    glm::vec4 StartColor() const { return m_startColor; }
    ParticleSystem& SetStartColor(const glm::vec4& color);
    glm::vec4 EndColor() const { return m_endColor; }
    /// Multiplies the start colour at the end of a particle's life (white: no change; alpha 0: fades).
    ParticleSystem& SetEndColor(const glm::vec4& multiplier);
    float GravityModifier() const { return m_gravityModifier; }
    ParticleSystem& SetGravityModifier(float modifier);
    float EmissionRate() const { return m_emissionRate; }
    ParticleSystem& SetEmissionRate(float perSecond);
    int BurstCount() const { return m_burstCount; }
    ParticleSystem& SetBurstCount(int count);
    int MaxParticles() const { return m_maxParticles; }
    ParticleSystem& SetMaxParticles(int count);
    float ShapeRadius() const { return m_shapeRadius; }
    ParticleSystem& SetShapeRadius(float units);
    float ConeAngle() const { return m_coneAngle; }
    ParticleSystem& SetConeAngle(float degrees);
    /// Restarts the system's own random sequence.
    ParticleSystem& SetRandomSeed(std::uint64_t seed);

    /// Null draws with the built-in "Particles" material (a soft round dot).
    const std::shared_ptr<Material>& SharedMaterial() const { return m_material; }
    ParticleSystem& SetSharedMaterial(std::shared_ptr<Material> material);

    void OnEnabled() override;
    void OnUpdate() override;
    void OnDisabled() override;

    /// Authored settings: `m_randomSeed` (absent or null: the built-in seed) restarts the system's own
    /// random sequence; `m_material` names a material asset (none: the built-in "Particles" material).
    template <class V>
    void VisitFields(V& v) {
        v("m_duration", m_duration);
        v("m_looping", m_looping);
        v("m_playOnAwake", m_playOnAwake);
        v("m_startLifetime", m_startLifetime);
        v("m_startSpeed", m_startSpeed);
        v("m_startSize", m_startSize);
        v("m_startColor", m_startColor);
        v("m_endColor", m_endColor);
        v("m_gravityModifier", m_gravityModifier);
        v("m_emissionRate", m_emissionRate);
        v("m_burstCount", m_burstCount);
        v("m_maxParticles", m_maxParticles);
        v("m_shapeRadius", m_shapeRadius);
        v("m_coneAngle", m_coneAngle);
        v("m_randomSeed", m_randomSeed);
        v("m_material", m_materialField);
    }
    /// Authored settings are clamped as their setters clamp them, and an authored seed is applied.
    void OnFieldsRead() {
        SetDuration(m_duration);
        SetEmissionRate(m_emissionRate);
        SetBurstCount(m_burstCount);
        SetMaxParticles(m_maxParticles);
        SetShapeRadius(m_shapeRadius);
        SetConeAngle(m_coneAngle);
        if (m_randomSeed) {
            SetRandomSeed(*m_randomSeed);
        }
    }

private:
    friend class RenderLists;
    RenderListSlot m_renderSlot;
    std::vector<ParticleSystem*> Family(bool withChildren);
    void PlaySelf();
    void EmitOne();

    std::vector<Particle> m_particles;
    Random m_random;
    bool m_playing = false;
    bool m_emitting = false;
    float m_cycleTime = 0.0f;
    float m_emitDebt = 0.0f;
    bool m_burstDue = false;

    float m_duration = 5.0f;
    bool m_looping = true;
    bool m_playOnAwake = true;
    FloatRange m_startLifetime{5.0f, 5.0f};
    FloatRange m_startSpeed{5.0f, 5.0f};
    FloatRange m_startSize{1.0f, 1.0f};
    glm::vec4 m_startColor{1.0f};
    glm::vec4 m_endColor{1.0f};
    float m_gravityModifier = 0.0f;
    float m_emissionRate = 10.0f;
    int m_burstCount = 0;
    int m_maxParticles = 1000;
    float m_shapeRadius = 0.0f;
    float m_coneAngle = 25.0f;
    std::shared_ptr<Material> m_material;
    // Authored: the seed content gives (kept so a written record says it), and the material's field.
    std::optional<std::uint64_t> m_randomSeed;
    MaterialAssetField m_materialField{m_material};
};

}  // namespace engine

// The saucer's visible model: the spinning body, the pilot who faces the way of travel, and the blush.
#include "game/Player/ModelUFO.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/tween/Tweens.h"

namespace Quellar::Scripts {

glm::quat NormalisedBlend(const glm::quat& from, const glm::quat& to, float t) {
    // The same rotation has two quaternions: blend toward the one on from's side, the short way round.
    const glm::quat end = glm::dot(from, to) < 0.0f ? -to : to;
    const glm::quat blend = from * (1.0f - t) + end * t;
    const float length = glm::length(blend);
    return length > 1e-6f ? blend / length : to;
}

void ModelUFO::SetParts(engine::Transform* alien, engine::Transform* ufoBase,
                        Corvane::RenderersContainer* renderers) {
    m_alien.Reset(alien);
    m_ufoBase.Reset(ufoBase);
    m_renderers.Reset(renderers);
}

glm::quat ModelUFO::AlienRotation() const {
    const engine::Transform* alien = m_alien.Get();
    return alien ? alien->LocalRotation() : glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
}

void ModelUFO::UpdateDirection(const glm::vec2& direction, const glm::quat& look) {
    const float delta = GetScene().GetTime().DeltaTime();
    if (engine::Transform* alien = m_alien.Get()) {
        alien->SetLocalRotation(
            NormalisedBlend(alien->LocalRotation(), look, std::min(1.0f, delta * m_alienRotationSpeed)));
    }
    const float squared = glm::dot(direction, direction);
    const float target = squared < 1e-10f ? 0.0f : glm::length(direction) * 3.0f;
    m_rotationBase += (target - m_rotationBase) * std::clamp(3.0f * delta, 0.0f, 1.0f);
    if (std::abs(m_rotationBase - target) < 1e-4f) {
        m_rotationBase = target;  // settled: a still saucer's body stops being rewritten
    }
    engine::Transform* base = m_ufoBase.Get();
    if (base && m_rotationBase != 0.0f) {
        // About its own up axis: the spin comes after whatever the body is turned by already.
        // Renormalised: the spin compounds every frame, and rounding would otherwise creep into the scale.
        base->SetLocalRotation(
            glm::normalize(base->LocalRotation() *
                           glm::angleAxis(glm::radians(m_rotationBase), glm::vec3(0.0f, 1.0f, 0.0f))));
    }
}

void ModelUFO::InitializeImmediately(const glm::vec3& baseEulerAngles, const glm::quat& alienRotation) {
    if (engine::Transform* base = m_ufoBase.Get()) {
        base->SetLocalEulerAngles(baseEulerAngles);
    }
    if (engine::Transform* alien = m_alien.Get()) {
        alien->SetLocalRotation(alienRotation);
    }
}

template <class F>
void ModelUFO::ForEachMaterial(F&& action) {
    Corvane::RenderersContainer* renderers = m_renderers.Get();
    if (!renderers) {
        return;
    }
    for (const engine::Ref<engine::MeshRenderer>& ref : renderers->Container().Objects()) {
        engine::MeshRenderer* renderer = ref.Get();
        if (!renderer) {
            continue;
        }
        renderer->GetMaterials();  // the renderer's own copies from here on
        for (const std::shared_ptr<engine::Material>& material : renderer->SharedMaterials()) {
            if (material) {
                action(*renderer, material);
            }
        }
    }
}

void ModelUFO::BlushingShow() {
    if (m_isBlushing) {
        return;
    }
    m_isBlushing = true;
    const engine::Gradient gradient = m_blushingTweenGradient;
    ForEachMaterial([&](engine::MeshRenderer& renderer, const std::shared_ptr<engine::Material>& material) {
        // The tween dies with its renderer; the weak handle keeps a late step from touching a copy that the
        // renderer has replaced.
        std::weak_ptr<engine::Material> weak = material;
        engine::Tween tween =
            engine::Tweens::Virtual(GetScene(), 0.0f, 1.0f, m_blushingTweenDuration,
                                    [weak, gradient](float value) {
                                        if (std::shared_ptr<engine::Material> live = weak.lock()) {
                                            live->SetMainColor(gradient.Evaluate(value));
                                        }
                                    })
                .SetLoops(-1, engine::LoopType::Yoyo)
                .SetTarget(renderer);
        m_tweeners.push_back(tween);
    });
}

void ModelUFO::BlushingHide() {
    m_isBlushing = false;
    for (engine::Tween& tween : m_tweeners) {
        tween.Kill(true);
    }
    m_tweeners.clear();
    ForEachMaterial([&](engine::MeshRenderer& renderer, const std::shared_ptr<engine::Material>& material) {
        std::weak_ptr<engine::Material> weak = material;
        const std::string property = m_propertyName;
        engine::Tweens::To<glm::vec4>(
            renderer,
            [weak, property] {
                std::shared_ptr<engine::Material> live = weak.lock();
                return live ? live->GetColor(property) : glm::vec4(1.0f);
            },
            [weak, property](const glm::vec4& color) {
                if (std::shared_ptr<engine::Material> live = weak.lock()) {
                    live->SetColor(property, color);
                }
            },
            glm::vec4(1.0f), m_blushingTweenDuration);
    });
}

void ModelUFO::OnDestroyed() {
    for (engine::Tween& tween : m_tweeners) {
        tween.Kill(false);
    }
    m_tweeners.clear();
}

}  // namespace Quellar::Scripts

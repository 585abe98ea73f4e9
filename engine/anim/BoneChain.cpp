#include "engine/anim/BoneChain.h"

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"

#include <glm/gtc/constants.hpp>
#include <glm/gtx/quaternion.hpp>

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// How fast (per second) a bone is pulled back to its rest direction: stiff at Slithery 0, loose at 1.
constexpr float StiffPull = 60.0f;
constexpr float LoosePull = 4.0f;
constexpr int ReachIterations = 10;

// The rotation that turns direction `from` onto direction `to` (both non-zero).
glm::quat FromTo(const glm::vec3& from, const glm::vec3& to) {
    return glm::rotation(glm::normalize(from), glm::normalize(to));
}

// `direction` turned toward `toward` so that the angle between them is at most `limit` radians.
glm::vec3 LimitAngle(const glm::vec3& direction, const glm::vec3& toward, float limit) {
    const float cosine = std::clamp(glm::dot(direction, toward), -1.0f, 1.0f);
    const float angle = std::acos(cosine);
    if (angle <= limit) {
        return direction;
    }
    glm::vec3 axis = glm::cross(toward, direction);
    if (glm::dot(axis, axis) < 1e-12f) {
        // Exactly opposite: any perpendicular axis will do.
        axis = glm::cross(toward, std::abs(toward.y) < 0.9f ? glm::vec3(0, 1, 0) : glm::vec3(1, 0, 0));
    }
    return glm::angleAxis(limit, glm::normalize(axis)) * toward;
}

}  // namespace

std::vector<Transform*> BoneChain::Bones() const {
    std::vector<Transform*> out;
    for (const Bone& bone : m_bones) {
        out.push_back(bone.Node.Get());
    }
    return out;
}

void BoneChain::CollectBones() {
    m_bones.clear();
    for (SceneObject* o = GetObject().ChildCount() > 0 ? &GetObject().Child(0) : nullptr; o;
         o = o->ChildCount() > 0 ? &o->Child(0) : nullptr) {
        Transform& t = o->GetTransform();
        m_bones.push_back({Ref<Transform>(t), t.LocalPosition(), t.LocalRotation()});
    }
    m_collected = true;
}

void BoneChain::OnEnabled() {
    m_fresh = true;
}

void BoneChain::OnLateUpdate() {
    if (!m_collected) {
        CollectBones();
    }
    Advance(GetScene().GetTime().DeltaTime());
}

void BoneChain::Advance(float dt) {
    const size_t count = m_bones.size();
    if (count < 2 || dt <= 0.0f) {
        return;
    }
    for (const Bone& bone : m_bones) {
        if (!bone.Node) {
            return;  // a bone was destroyed: the chain no longer holds together
        }
    }
    m_time += static_cast<double>(dt);

    // Rest pose, in the world as the anchor holds it now.
    for (size_t i = 0; i < count; ++i) {
        Transform& t = *m_bones[i].Node;
        if (i > 0) {
            t.SetLocalPosition(m_bones[i].RestLocalPosition);
        }
        t.SetLocalRotation(m_bones[i].RestLocalRotation);
    }
    const glm::quat baseRotation = m_bones[0].Node->Rotation();
    std::vector<glm::vec3> rest(count);
    std::vector<float> lengths(count, 0.0f);
    rest[0] = m_bones[0].Node->Position();

    // The rest shape, curled and waving: each segment's rest offset turned by the turns of all before it.
    const glm::vec3 curlAxis = baseRotation * glm::vec3(1, 0, 0);
    glm::quat bend(1.0f, 0.0f, 0.0f, 0.0f);
    for (size_t i = 1; i < count; ++i) {
        const glm::vec3 offset =
            (m_bones[i].Node->Position() - m_bones[i - 1].Node->Position()) * m_lengthMultiplier;
        glm::quat turn = glm::angleAxis(glm::radians(m_curling), curlAxis);
        if (m_waving) {
            const double phase = 2.0 * glm::pi<double>() * static_cast<double>(m_wavingSpeed) * m_time -
                                 0.5 * static_cast<double>(i);
            const glm::vec3 degrees = m_wavingAxis * m_wavingRange * static_cast<float>(std::sin(phase));
            turn = turn * baseRotation * Transform::FromEulerDegrees(degrees) * glm::inverse(baseRotation);
        }
        bend = turn * bend;
        rest[i] = rest[i - 1] + bend * offset;
        lengths[i] = glm::length(offset);
    }

    if (m_fresh || m_points.size() != count) {
        m_points = rest;
        m_previous = rest;
        m_lastAnchor = rest[0];
        m_fresh = false;
    }

    // The anchor's movement carries the bones along as far as the motion influence says it does not.
    const glm::vec3 moved = rest[0] - m_lastAnchor;
    const glm::vec3 carried(moved.x * (1.0f - m_motionInfluence), moved.y * (1.0f - m_motionInfluenceInY),
                            moved.z * (1.0f - m_motionInfluence));
    m_lastAnchor = rest[0];
    for (size_t i = 1; i < count; ++i) {
        m_points[i] += carried;
        m_previous[i] += carried;
    }
    m_points[0] = rest[0];
    m_previous[0] = rest[0];

    const float keep = std::clamp(m_springiness, 0.0f, 0.99f);
    const float pull =
        1.0f - std::exp(-dt * glm::mix(StiffPull, LoosePull, std::clamp(m_slithery, 0.0f, 1.0f)));
    const float stretch = std::max(m_maxStretching, 0.0f);
    const bool limited = m_angleLimit < 180.0f;
    const float limit = glm::radians(std::max(m_angleLimit, 0.0f));
    for (size_t i = 1; i < count; ++i) {
        const glm::vec3 velocity = (m_points[i] - m_previous[i]) * keep;
        m_previous[i] = m_points[i];
        const glm::vec3 restOffset = rest[i] - rest[i - 1];
        glm::vec3 x = m_points[i] + velocity;
        x += (m_points[i - 1] + restOffset - x) * pull;

        glm::vec3 offset = x - m_points[i - 1];
        float distance = glm::length(offset);
        if (distance < 1e-6f || lengths[i] < 1e-6f) {
            offset = restOffset;
            distance = lengths[i];
        }
        glm::vec3 direction = distance > 1e-6f ? offset / distance : glm::vec3(0.0f);
        if (limited && lengths[i] > 1e-6f) {
            direction = LimitAngle(direction, restOffset / lengths[i], limit);
        }
        distance = std::clamp(distance, lengths[i], lengths[i] * (1.0f + stretch));
        m_points[i] = m_points[i - 1] + direction * distance;
    }

    const Transform* target = m_reachTarget.Get();
    bool ownBone = false;
    for (const Bone& bone : m_bones) {
        ownBone = ownBone || bone.Node.Get() == target;
    }
    if (target && !ownBone) {
        const std::vector<glm::vec3> before = m_points;
        Reach(target->Position(), lengths);
        for (size_t i = 1; i < count; ++i) {
            m_previous[i] += m_points[i] - before[i];  // the reach is a correction, not a push
        }
    }

    // Blend over the rest shape and turn the bones onto the result, first to last.
    const float amount = m_tailChainAmount;
    for (size_t i = 0; i + 1 < count; ++i) {
        Transform& bone = *m_bones[i].Node;
        Transform& child = *m_bones[i + 1].Node;
        const glm::vec3 wanted = glm::mix(rest[i + 1], m_points[i + 1], amount);
        const glm::vec3 from = bone.Position();
        const glm::vec3 current = child.Position() - from;
        const glm::vec3 desired = wanted - from;
        if (glm::dot(current, current) > 1e-12f && glm::dot(desired, desired) > 1e-12f) {
            bone.SetRotation(FromTo(current, desired) * bone.Rotation());
        }
        child.SetPosition(wanted);
    }
}

void BoneChain::Reach(const glm::vec3& target, const std::vector<float>& lengths) {
    // Forward and backward reaching: pull the tip onto the target, then the root back onto its place.
    const size_t count = m_points.size();
    const glm::vec3 root = m_points[0];
    float total = 0.0f;
    for (float length : lengths) {
        total += length;
    }
    const float reachable = total * (1.0f + std::max(m_maxStretching, 0.0f));
    const float distance = glm::length(target - root);
    if (total < 1e-6f) {
        return;
    }
    std::vector<float> segment = lengths;
    if (distance > total) {
        // Out of reach at rest length: stretch as far as allowed, then point straight at it.
        const float scale = std::min(distance, reachable) / total;
        for (float& length : segment) {
            length *= scale;
        }
        if (distance >= reachable) {
            const glm::vec3 direction = (target - root) / distance;
            for (size_t i = 1; i < count; ++i) {
                m_points[i] = m_points[i - 1] + direction * segment[i];
            }
            return;
        }
    }
    for (int iteration = 0; iteration < ReachIterations; ++iteration) {
        m_points[count - 1] = target;
        for (size_t i = count - 1; i-- > 0;) {
            const glm::vec3 d = m_points[i] - m_points[i + 1];
            const float l = glm::length(d);
            m_points[i] = m_points[i + 1] + (l > 1e-6f ? d / l : glm::vec3(0, 1, 0)) * segment[i + 1];
        }
        m_points[0] = root;
        for (size_t i = 1; i < count; ++i) {
            const glm::vec3 d = m_points[i] - m_points[i - 1];
            const float l = glm::length(d);
            m_points[i] = m_points[i - 1] + (l > 1e-6f ? d / l : glm::vec3(0, 1, 0)) * segment[i];
        }
        if (glm::length(m_points[count - 1] - target) < 1e-4f) {
            break;
        }
    }
}

}  // namespace engine

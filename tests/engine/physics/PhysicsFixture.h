// A scene with a physics world, stepped by hand, and helpers that build colliders and bodies.
#pragma once

#include "engine/base/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/ContactRecorder.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

#include <glm/glm.hpp>

#include <string>
#include <vector>

namespace engine::testing {

class PhysicsFixture {
public:
    PhysicsFixture() : world(PhysicsWorld::Of(scene)) {}

    /// Runs `steps` frames of exactly one fixed step each.
    void Step(int steps = 1) { scene.Run(steps, 0.02); }

    SceneObject& Object(const std::string& name, const glm::vec3& position, SceneObject* parent = nullptr) {
        SceneObject& object = scene.CreateObject(name, parent);
        object.GetTransform().SetPosition(position);
        return object;
    }

    BoxCollider& Box(SceneObject& object, const glm::vec3& size = glm::vec3(1.0f), bool trigger = false) {
        auto& box = object.AddComponent<BoxCollider>(size);
        box.SetIsTrigger(trigger);
        return box;
    }

    SphereCollider& Sphere(SceneObject& object, float radius = 0.5f, bool trigger = false) {
        auto& sphere = object.AddComponent<SphereCollider>(radius);
        sphere.SetIsTrigger(trigger);
        return sphere;
    }

    Rigidbody& Kinematic(SceneObject& object) {
        auto& body = object.AddComponent<Rigidbody>();
        body.SetKinematic(true);
        return body;
    }

    ContactRecorder& Recorder(SceneObject& object, std::string tag = {}) {
        return object.AddComponent<ContactRecorder>(&log, std::move(tag));
    }

    // Declared before the scene: both outlive its tear-down, which still reports exits.
    ScopedLogCapture capture;
    std::vector<std::string> log;
    Scene scene;
    PhysicsWorld& world;
};

}  // namespace engine::testing

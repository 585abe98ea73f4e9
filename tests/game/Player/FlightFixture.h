// A flying saucer built in code: body, controller, movement and a steering stick, over the level services.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

#include <glm/glm.hpp>

#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "game/Entities/EntitiesWorkSpeed.h"
#include "game/Player/IEnergyController.h"
#include "game/Player/IMoveAnimations.h"
#include "game/Player/PlayerMovement.h"
#include "game/Player/SaucerFixture.h"
#include "game/UI/Hud/PlayerControlPanel.h"

namespace Quellar::Scripts::saucertests {

/// Records what the movement asks of the energy; `Factor` is its slow-down.
class RecordingEnergy : public engine::Component, public IEnergyController {
public:
    using ContainerInterfaces = engine::Interfaces<IEnergyController>;
    float Slowdown() const override { return Factor; }
    void SetState(bool active) override { States.push_back(active); }

    float Factor = 1.0f;
    std::vector<bool> States;
};

/// Records the tilts the movement asks for.
class RecordingMoveAnimations : public engine::Component, public IMoveAnimations {
public:
    using ContainerInterfaces = engine::Interfaces<IMoveAnimations>;
    void InstantiateModel(const engine::ObjectTemplate&) override {}
    void SetRotate(const glm::vec3& velocity) override { Rotations.push_back(velocity); }
    engine::Transform* Target() override { return nullptr; }
    engine::Task<void> JumpToPoint(engine::SceneObject&, engine::Transform&,
                                   std::optional<glm::vec3>) override {
        co_return;
    }
    engine::Task<void> ReturnFromPoint(engine::SceneObject&) override { co_return; }

    std::vector<glm::vec3> Rotations;
};

class FlightFixture : public SaucerFixture {
public:
    /// Speed 5 (then 6), work speed 1 unless given.
    static UpgradeParametersContext FlightParameters(std::optional<float> workSpeed = std::nullopt) {
        UpgradeParametersContext parameters;
        parameters.Parameters.push_back(Ladder(Parameter::Speed, {5, 1}));
        parameters.Parameters.push_back(Ladder(Parameter::Capacity, {10, 5}));
        if (workSpeed) {
            parameters.Parameters.push_back(Ladder(Parameter::WorkSpeed, {*workSpeed}));
        }
        return parameters;
    }

    /// The saucer at (0, 5, 0): a gravity-free body, controller, spiral, movement, the doubles and a stick,
    /// and a camera turned 90° to the right (stick up flies along +x). The ramp is 1 s from half to full.
    PlayerMovement& MakeFlyingSaucer(const UpgradeParametersContext& parameters = FlightParameters()) {
        StartServices(parameters);
        m_parametersConfig.ParametersContext() = parameters;
        m_config.SetParametersConfig(m_parametersConfig);
        SpeedContext& speed = m_config.PlayerCtx().SpeedContext;
        speed.Speed = 100.0f;  // the upgrade's speed wins
        speed.TargetSpeedTime = 1.0f;
        speed.TargetSpeedCurve = engine::AnimationCurve::Linear(0.0f, 0.5f, 1.0f, 1.0f);
        m_workSpeeds.SetWorkSpeeds({{"Wheat", 1, 0.4f}, {"Cow", 2, 0.8f}});

        auto& camera = m_scene.CreateObject("Camera");
        camera.AddComponent<engine::Camera>();
        camera.GetTransform().SetEulerAngles({50.0f, 90.0f, 0.0f});
        m_stick = &m_scene.CreateObject("Stick").AddComponent<PlayerControlPanel>();

        m_root = &m_scene.CreateObject("Saucer");
        m_root->GetTransform().SetPosition({0.0f, 5.0f, 0.0f});
        m_body = &m_root->AddComponent<engine::Rigidbody>();
        m_body->SetUseGravity(false).SetAngularDrag(0.0f);
        m_spiral = &m_scene.CreateObject("Spiral", m_root).AddComponent<SpiralController>();
        m_energy = &m_root->AddComponent<RecordingEnergy>();
        m_animations = &m_root->AddComponent<RecordingMoveAnimations>();
        auto& player = m_root->AddComponent<PlayerController>();
        player.SetPoints(nullptr, nullptr, nullptr);
        auto& movement = m_root->AddComponent<PlayerMovement>();
        movement.SetTarget(m_body);
        movement.SetPanel(m_stick);
        m_lean = &m_scene.CreateObject("Lights", m_root).GetTransform();
        movement.MoveObjects().push_back({engine::Ref<engine::Transform>(m_lean), 10.0f, 2.0f, {1, 0, 1}});

        m_saucerContainer = std::make_unique<engine::Container>(&m_services, "Saucer");
        m_saucerContainer->BindInstance(m_config);
        m_saucerContainer->BindInstance(m_upgrades->GetPlayerData());
        m_saucerContainer->BindInstance(m_workSpeeds);
        m_saucerContainer->BindInstance(*m_spiral);
        m_saucerContainer->BindInstance(*m_energy);
        m_saucerContainer->BindInstance(*m_animations);
        m_saucerContainer->BindInstance(movement);
        BindMore(*m_saucerContainer);
        m_saucerContainer->BindInstance(player);
        m_saucerContainer->Start();
        m_player = &player;
        m_movement = &movement;
        return movement;
    }

    /// Pushes the stick by (x, y), each in [−1, 1]; (0, 0) lets it go.
    void Push(float x, float y) {
        engine::Joystick& stick = m_stick->Joystick();
        if (x == 0.0f && y == 0.0f) {
            stick.PointerUp();
            return;
        }
        const glm::vec2 base(540.0f, 900.0f);
        stick.PointerUp();
        stick.PointerDown(base);
        stick.PointerDrag(base + glm::vec2(x, y) * stick.Radius());
    }
    /// Frames of one physics step each.
    void Steps(int count) {
        for (int i = 0; i < count; ++i) {
            m_scene.Step(kStep);
        }
    }
    static constexpr double kStep = 0.02;

protected:
    /// Binds further parts of the saucer before the controller (which gathers the controllables).
    virtual void BindMore(engine::Container& container) { (void)container; }

    EntitiesWorkSpeed m_workSpeeds;
    engine::SceneObject* m_root = nullptr;
    engine::Rigidbody* m_body = nullptr;
    SpiralController* m_spiral = nullptr;
    RecordingEnergy* m_energy = nullptr;
    RecordingMoveAnimations* m_animations = nullptr;
    PlayerControlPanel* m_stick = nullptr;
    PlayerMovement* m_movement = nullptr;
    engine::Transform* m_lean = nullptr;
};

}  // namespace Quellar::Scripts::saucertests

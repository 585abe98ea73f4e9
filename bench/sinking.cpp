// Cost of level content that can be sunk: the frame of a field of still sinkable props in their
// containers (it should follow what moves, not how many props there are), and the fixed step of the beam's
// sink zone while props it cannot sink yet stay under it (gathered, sorted and told every step).
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "game/Objects/DefaultDestroyObject.h"
#include "game/Objects/DestroyableObjectsContainer.h"
#include "game/Player/PlayerController.h"
#include "game/Player/SinkZone.h"

namespace {

using Quellar::Scripts::DefaultDestroyObject;
using Quellar::Scripts::DestroyableObjectsContainer;

/// `count` props on a square grid `spacing` apart around the origin, in containers of 20; each is a trigger
/// box with its sinking component. With `waitFor`, every container waits for it (nothing can be sunk).
void BuildProps(engine::Scene& scene, int count, float spacing, DestroyableObjectsContainer* waitFor) {
    const int side = static_cast<int>(std::ceil(std::sqrt(static_cast<double>(count))));
    engine::SceneObject* group = nullptr;
    std::vector<DefaultDestroyObject*> members;
    auto close = [&] {
        if (group) {
            auto& container = group->AddComponent<DestroyableObjectsContainer>();
            if (waitFor) {
                container.SetWaitFor(waitFor, 0.0f);
            }
            container.SetObjects(members);
            for (DefaultDestroyObject* member : members) {
                member->SetContainer(&container);
            }
        }
        members.clear();
    };
    for (int i = 0; i < count; ++i) {
        if (i % 20 == 0) {
            close();
            group = &scene.CreateObject("Group");
        }
        engine::SceneObject& prop = scene.CreateObject("Prop", group);
        prop.GetTransform().SetLocalPosition({spacing * static_cast<float>(i % side - side / 2), 0.3f,
                                              spacing * static_cast<float>(i / side - side / 2)});
        auto& trigger = prop.AddComponent<engine::BoxCollider>(glm::vec3(0.6f));
        trigger.SetIsTrigger(true);
        auto& object = prop.AddComponent<DefaultDestroyObject>();
        object.SetTarget(&prop.GetTransform());
        object.TriggersContainer().From(std::vector<engine::Collider*>{&trigger});
        members.push_back(&object);
    }
    close();
}

void BM_FrameOfStillSinkableField(benchmark::State& state) {
    engine::Scene scene;
    BuildProps(scene, static_cast<int>(state.range(0)), 2.0f, nullptr);
    scene.Run(3, 1.0 / 60.0);
    for (auto _ : state) {
        scene.Step(1.0 / 60.0);
    }
    state.counters["props"] = static_cast<double>(state.range(0));
}
BENCHMARK(BM_FrameOfStillSinkableField)->Arg(400)->Arg(4000)->Unit(benchmark::kMicrosecond);

void BM_BeamStepOverPropsItCannotSinkYet(benchmark::State& state) {
    engine::Scene scene;
    // The container they wait for never empties, so each stays under the beam, sinkable later.
    engine::SceneObject& blocker = scene.CreateObject("Blocker");
    auto& waitFor = blocker.AddComponent<DestroyableObjectsContainer>();
    auto& dummy = scene.CreateObject("Dummy", &blocker).AddComponent<DefaultDestroyObject>();
    waitFor.SetObjects({&dummy});
    const int count = static_cast<int>(state.range(0));
    // Packed into a 2.6 x 2.6 square, all inside the beam.
    const float side = std::ceil(std::sqrt(static_cast<float>(count)));
    BuildProps(scene, count, 2.6f / side, &waitFor);

    engine::SceneObject& saucer = scene.CreateObject("Saucer");
    saucer.GetTransform().SetPosition({0, 4, 0});
    saucer.AddComponent<engine::Rigidbody>().SetKinematic(true).SetUseGravity(false);
    auto& player = saucer.AddComponent<Quellar::Scripts::PlayerController>();
    player.SetState(Quellar::Scripts::State::Fly | Quellar::Scripts::State::Sink);
    engine::SceneObject& beam = scene.CreateObject("Beam", &saucer);
    beam.GetTransform().SetLocalPosition({0, -3, 0});
    beam.AddComponent<engine::CapsuleCollider>(2.0f, 6.0f).SetIsTrigger(true);  // the saucer's beam
    beam.AddComponent<Quellar::Scripts::SinkZone>().Initialize(player);
    scene.Run(3, 0.02);
    for (auto _ : state) {
        scene.Step(0.02);
    }
    state.counters["props"] = static_cast<double>(count);
}
BENCHMARK(BM_BeamStepOverPropsItCannotSinkYet)->Arg(16)->Arg(256)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();

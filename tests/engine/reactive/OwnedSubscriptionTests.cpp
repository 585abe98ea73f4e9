// Subscriptions that end with the object or component that owns them.
#include <gtest/gtest.h>

#include <vector>

#include "engine/base/Log.h"
#include "engine/core/Scene.h"
#include "engine/reactive/Property.h"

namespace engine {
namespace {

TEST(OwnedSubscription, EndsWhenItsOwnerIsDestroyedAtTheEndOfTheFrame) {
    ScopedLogCapture log;
    Scene scene;
    Property<int> value(1);
    std::vector<int> byObject;
    std::vector<int> byComponent;
    SceneObject& object = scene.CreateObject("Listener");
    Component& component = scene.CreateObject("Other").AddComponent<Component>();
    value.Subscribe([&](const int& v) { byObject.push_back(v); }).AddTo(object);
    value.Subscribe([&](const int& v) { byComponent.push_back(v); }).AddTo(component);

    value.SetValue(2);
    object.Destroy();
    component.Destroy();
    value.SetValue(3);  // still subscribed until the frame ends
    scene.Step(0.016);
    value.SetValue(4);
    EXPECT_EQ(byObject, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(byComponent, (std::vector<int>{1, 2, 3}));
}

}  // namespace
}  // namespace engine

// A scene with its tween manager and a float to tween, for the tween tests.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/core/Scene.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweens.h"

namespace engine::testing {

class TweenTest : public ::testing::Test {
protected:
    /// A linear float tween of `value` to `end`.
    Tween FloatTo(float end, float duration) {
        return tweens
            .To<float>(
                nullptr, [this] { return value; }, [this](const float& v) { value = v; }, end, duration)
            .SetEase(Ease::Linear);
    }
    /// Steps the scene `frames` times by `dt` seconds.
    void Run(int frames, double dt) { scene.Run(frames, dt); }

    ScopedLogCapture logs;
    std::vector<std::string> events;  // outlives the scene: tween callbacks may record into it
    Scene scene;
    TweenManager& tweens = TweenManager::Of(scene);
    float value = 0.0f;
};

}  // namespace engine::testing

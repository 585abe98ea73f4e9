// A scene stepped by hand and a recording animator, for the animator tests.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "framework/Animators/BaseAnimator.h"

namespace Corvane::testing {

/// An animator that writes "<name> show", "<name> shown", "<name> hide", "<name> hidden" to a journal as
/// its show and hide start and finish; each finishes after its duration (or, in manual mode, when the
/// test calls `FinishShow` / `FinishHide`).
class JournalAnimator : public BaseAnimator {
public:
    std::vector<std::string>* Journal = nullptr;
    std::string Name;
    bool Manual = false;
    Action PendingShow;
    Action PendingHide;

    void ShowCallback(Action callback) override {
        Start("show", "shown", std::move(callback), m_showDuration, PendingShow);
    }
    void HideCallback(Action callback) override {
        Start("hide", "hidden", std::move(callback), m_hideDuration, PendingHide);
    }
    void FinishShow() { Finish(PendingShow); }
    void FinishHide() { Finish(PendingHide); }

private:
    void Start(const char* start, const char* end, Action callback, float duration, Action& pending) {
        Journal->push_back(Name + " " + start);
        Action done = [journal = Journal, what = Name + " " + end, callback = std::move(callback)] {
            journal->push_back(what);
            Invoke(callback);
        };
        if (Manual) {
            pending = std::move(done);
        } else {
            engine::Tweens::DelayedCall(GetScene(), duration, WhileAlive(*this, std::move(done)), this);
        }
    }
    static void Finish(Action& pending) {
        Action run = std::move(pending);
        pending = {};
        Invoke(run);
    }
};

class AnimatorTest : public ::testing::Test {
protected:
    /// A journal animator on a new object (or under `parent`).
    JournalAnimator& Journaled(const std::string& name, float duration = 0.1f,
                               engine::SceneObject* parent = nullptr) {
        JournalAnimator& a = scene.CreateObject(name, parent).AddComponent<JournalAnimator>();
        a.Journal = &journal;
        a.Name = name;
        a.SetShowDuration(duration);
        a.SetHideDuration(duration);
        return a;
    }
    template <class T>
    T& Make(const std::string& name, engine::SceneObject* parent = nullptr) {
        return scene.CreateObject(name, parent).AddComponent<T>();
    }
    /// Steps the loop for `seconds` in frames of 1/100 s.
    void Run(double seconds) {
        const int frames = static_cast<int>(seconds * 100.0 + 0.5);
        scene.Run(frames, 0.01);
    }
    /// A callback that appends `what` to the journal.
    Action Note(const std::string& what) {
        return [this, what] { journal.push_back(what); };
    }

    engine::ScopedLogCapture logs;
    std::vector<std::string> journal;  // outlives the scene: callbacks write into it
    engine::Scene scene;
};

using Journal = std::vector<std::string>;

}  // namespace Corvane::testing

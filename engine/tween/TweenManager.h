// The scene system that owns and advances a scene's tweens.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Random.h"
#include "engine/core/SceneSystem.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "engine/tween/ValueDriver.h"

namespace engine {

class Object;
class Scene;

/// Owns the tweens of one scene and advances them once a frame, in the systems' update (after the
/// components' `OnUpdate` and the frame's routines, before `OnLateUpdate`), by the frame's scaled or
/// unscaled delta as each tween asks.
///
/// Order: tweens advance in the order they were made. A tween made during the tween pass (by a callback)
/// first advances in the next frame; one made anywhere else first advances in the coming pass, by that
/// frame's delta. A tween whose target has been deleted is killed (its kill callback runs) in the next
/// pass. Finished tweens are freed at the next pass; their handles read as inactive at once. When the
/// scene is torn down the remaining tweens are freed without callbacks.
class TweenManager final : public SceneSystem {
public:
    /// What new tweens start with.
    struct Settings {
        /// New tweens run on unscaled time (the game sets this: its tweens ignore the time scale).
        bool UnscaledByDefault = false;
        /// The ease of new tweens, and what `Ease::Unset` stands for. Sequences start linear.
        Ease DefaultEase = Ease::OutQuad;
    };

    TweenManager();
    ~TweenManager() override;
    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;

    /// The scene's tween manager, added to the scene's systems on first use.
    static TweenManager& Of(Scene& scene);

    /// The generator shakes draw their directions from: the scene's own, so that a cosmetic shake never
    /// moves the game's shared sequence (`Random::Shared()`). Seeded from the system's entropy; tests
    /// seed it.
    Random& ShakeRandom() { return m_shakeRandom; }

    Settings& Defaults() { return m_settings; }
    const Settings& Defaults() const { return m_settings; }

    /// A tween of `driver` lasting `duration` seconds, tied to `target` when given.
    Tween Create(std::unique_ptr<ITweenDriver> driver, float duration, Object* target = nullptr);

    /// A tween of a value read by `getter` and written by `setter`, to `end` over `duration` seconds.
    /// Supported: float, glm::vec2, glm::vec3, glm::vec4 (colours), glm::quat (shortest-path slerp).
    template <class T>
    Tween To(Object* target, std::function<T()> getter, std::function<void(const T&)> setter, const T& end,
             float duration) {
        return Create(std::make_unique<ValueDriver<T>>(std::move(getter), std::move(setter), end), duration,
                      target);
    }
    /// A float from `from` to `to` over `duration` seconds, handed to `onValue` (tied to no object).
    Tween Virtual(float from, float to, float duration, std::function<void(float)> onValue);
    /// Calls `callback` after `seconds` (a tween with nothing to animate), tied to `target` when given.
    Tween DelayedCall(float seconds, std::function<void()> callback, Object* target = nullptr);
    /// An empty sequence (linear ease) to fill with `Append`, `Join`, `Insert` and callbacks.
    engine::Sequence CreateSequence();

    /// Kills the tweens of `target` (completing them first when asked); returns how many root tweens
    /// were killed. Nested tweens of `target` stop animating; their sequences go on.
    int Kill(const Object& target, bool complete = false);
    /// Kills the tweens with this id, as `Kill(target)`.
    int Kill(std::string_view id, bool complete = false);
    /// Kills every tween.
    int KillAll(bool complete = false);
    /// The live root tweens of `target`, in the order they were made.
    std::vector<Tween> Find(const Object& target) const;
    /// The live root tweens with this id.
    std::vector<Tween> Find(std::string_view id) const;
    /// True when a live root tween has `target`.
    bool IsTweening(const Object& target) const;
    /// Live root tweens.
    size_t ActiveCount() const;

    /// Takes a root tween out of the list, for a sequence to own it; null when it cannot be nested
    /// (dead, started, nested already, or of another manager), with a logged reason.
    std::unique_ptr<TweenCore> TakeForNesting(TweenCore& core, const TweenCore& sequence);

    void OnUpdate(Scene& scene) override;

private:
    template <class Match>
    int KillMatching(Match match, bool complete);
    void Compact();

    Settings m_settings;
    Random m_shakeRandom;
    std::vector<std::unique_ptr<TweenCore>> m_tweens;  // roots in order of making; null where one was nested
};

}  // namespace engine

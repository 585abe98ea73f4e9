// Ready-made tweens: generic getter/setter tweens, transform tweens, and one-liners for UI and materials.
#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Component.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/data/EnumNames.h"
#include "engine/tween/JumpDriver.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenManager.h"

namespace engine {

/// How a rotation tween turns.
enum class RotateMode {
    /// Blends the Euler angles from the current ones to the given ones, so (0, 720, 0) spins twice.
    FastBeyond360,
    /// Takes the shortest way to the given rotation.
    Shortest,
};
QUELLAR_ENUM_NAMES(RotateMode, FastBeyond360, Shortest)

/// How random the directions of a shake are.
enum class ShakeRandomness {
    /// Each swing turns away from the reverse of the last one by a random angle up to the randomness.
    Full,
    /// Each swing turns away from the reverse of the last one by half the randomness about one axis.
    Harmonic,
};
QUELLAR_ENUM_NAMES(ShakeRandomness, Full, Harmonic)

/// How a path tween joins its points.
enum class PathType {
    Linear,
    /// A smooth curve through every point; `resolution` samples per segment measure its length.
    CatmullRom,
};

/// A UI element with an anchored position (a rect transform).
template <class R>
concept AnchoredRect = std::derived_from<R, Component> && requires(R& r, glm::vec2 v) {
    { r.AnchoredPosition() } -> std::convertible_to<glm::vec2>;
    r.SetAnchoredPosition(v);
};
/// A UI element with a size delta.
template <class R>
concept SizedRect = std::derived_from<R, Component> && requires(R& r, glm::vec2 v) {
    { r.SizeDelta() } -> std::convertible_to<glm::vec2>;
    r.SetSizeDelta(v);
};
/// A UI element with minimum and maximum anchors.
template <class R>
concept AnchorsRect = std::derived_from<R, Component> && requires(R& r, glm::vec2 v) {
    { r.AnchorMin() } -> std::convertible_to<glm::vec2>;
    { r.AnchorMax() } -> std::convertible_to<glm::vec2>;
    r.SetAnchorMin(v);
    r.SetAnchorMax(v);
};
/// A graphic with one colour (an image, a text).
template <class G>
concept ColoredGraphic = std::derived_from<G, Component> && requires(G& g, glm::vec4 c) {
    { g.Color() } -> std::convertible_to<glm::vec4>;
    g.SetColor(c);
};
/// A material with colour properties by name.
template <class M>
concept NamedColorMaterial = requires(M& m, const std::string& name, glm::vec4 c) {
    { m.GetColor(name) } -> std::convertible_to<glm::vec4>;
    m.SetColor(name, c);
};
/// A material with float properties by name.
template <class M>
concept NamedFloatMaterial = requires(M& m, const std::string& name, float f) {
    { m.GetFloat(name) } -> std::convertible_to<float>;
    m.SetFloat(name, f);
};

/// Makes tweens. Each one goes to the tween manager of its target's scene and is tied to its target (the
/// transform or component it animates): it dies with it and is found and killed by it. Durations are
/// seconds; positions world or local units; angles degrees. Every tween starts with its manager's default
/// ease and time mode, unless its description says otherwise.
class Tweens {
public:
    // Generic.

    /// Tweens a value read by `getter` and written by `setter` to `end`, tied to `target`.
    template <class T>
    static Tween To(Component& target, std::function<T()> getter, std::function<void(const T&)> setter,
                    const T& end, float duration) {
        return TweenManager::Of(target.GetScene())
            .To<T>(&target, std::move(getter), std::move(setter), end, duration);
    }
    /// The same, tied to no object (give it an id or a target with `SetTarget` to find it again).
    template <class T>
    static Tween To(Scene& scene, std::function<T()> getter, std::function<void(const T&)> setter,
                    const T& end, float duration) {
        return TweenManager::Of(scene).To<T>(nullptr, std::move(getter), std::move(setter), end, duration);
    }
    /// A float from `from` to `to` handed to `onValue`.
    static Tween Virtual(Scene& scene, float from, float to, float duration,
                         std::function<void(float)> onValue);
    /// Calls `callback` after `seconds`; tied to `owner` when given.
    static Tween DelayedCall(Scene& scene, float seconds, std::function<void()> callback,
                             Object* owner = nullptr);
    /// An empty sequence.
    static Sequence CreateSequence(Scene& scene);
    /// Kills the tweens tied to `target` (completing them first when asked); returns how many.
    static int Kill(Component& target, bool complete = false);
    /// Kills the tweens tied to the object or to any of its components (its transform's, for example).
    static int Kill(SceneObject& target, bool complete = false);

    // Transforms.

    /// Moves the world position to `to`.
    static Tween Move(Transform& transform, const glm::vec3& to, float duration);
    /// Moves the local position to `to`.
    static Tween LocalMove(Transform& transform, const glm::vec3& to, float duration);
    /// Scales the local scale to `to`.
    static Tween Scale(Transform& transform, const glm::vec3& to, float duration);
    /// Turns the world rotation to Euler angles `degrees`.
    static Tween Rotate(Transform& transform, const glm::vec3& degrees, float duration,
                        RotateMode mode = RotateMode::Shortest);
    /// Turns the local rotation to Euler angles `degrees`.
    static Tween LocalRotate(Transform& transform, const glm::vec3& degrees, float duration,
                             RotateMode mode = RotateMode::Shortest);
    /// Turns the world rotation to `rotation` the shortest way.
    static Tween Rotate(Transform& transform, const glm::quat& rotation, float duration);
    /// Jumps the world position to `end` in `jumps` hops of height `power`; `snapping` rounds positions.
    static Tween Jump(Transform& transform, const glm::vec3& end, float power, int jumps, float duration,
                      bool snapping = false);
    /// Jumps the local position.
    static Tween LocalJump(Transform& transform, const glm::vec3& end, float power, int jumps, float duration,
                           bool snapping = false);

    /// Punches the local position towards `punch` and springs back: `vibrato` swings per second;
    /// `elasticity` (0..1) how far it swings past the start on the way back. Ends where it began.
    /// Punches and shakes start linear.
    static Tween PunchPosition(Transform& transform, const glm::vec3& punch, float duration,
                               float vibrato = 10.0f, float elasticity = 1.0f);
    /// Punches the local scale.
    static Tween PunchScale(Transform& transform, const glm::vec3& punch, float duration,
                            float vibrato = 10.0f, float elasticity = 1.0f);
    /// Punches the local rotation by Euler angles `punch`.
    static Tween PunchRotation(Transform& transform, const glm::vec3& punch, float duration,
                               float vibrato = 10.0f, float elasticity = 1.0f);
    /// Shakes the local position up to `strength` on each axis: `vibrato` swings per second, each turned
    /// up to `randomness` degrees; with `fadeOut` the swings shrink to nothing. Ends where it began.
    /// Directions come from the scene's `TweenManager::ShakeRandom()` when the shake starts.
    static Tween ShakePosition(Transform& transform, float duration, const glm::vec3& strength,
                               float vibrato = 10.0f, float randomness = 90.0f, bool fadeOut = true,
                               ShakeRandomness mode = ShakeRandomness::Full);
    /// Shakes the local rotation (strength in degrees per axis).
    static Tween ShakeRotation(Transform& transform, float duration, const glm::vec3& strength,
                               float vibrato = 10.0f, float randomness = 90.0f, bool fadeOut = true,
                               ShakeRandomness mode = ShakeRandomness::Full);
    /// Shakes the local scale.
    static Tween ShakeScale(Transform& transform, float duration, const glm::vec3& strength,
                            float vibrato = 10.0f, float randomness = 90.0f, bool fadeOut = true,
                            ShakeRandomness mode = ShakeRandomness::Full);

    /// Moves the world position from where it is through `waypoints` (world points) at an even speed
    /// along the path. `OnWaypointChange(i)` runs when the tween leaves point i of [start, waypoints...]
    /// (0 when it starts) and with the last index when it arrives.
    static Tween Path(Transform& transform, std::vector<glm::vec3> waypoints, float duration,
                      PathType type = PathType::Linear, int resolution = 10);

    /// Brings the world position to `target`'s position plus `offset` while the target moves: it tweens
    /// the offset from where it is now to `offset`, and each step places the transform at the target's
    /// current position plus the offset. If the target is deleted the last position it had is used.
    static Tween MoveTarget(Transform& transform, Transform& target, const glm::vec3& offset, float duration);
    /// Lands on the moving target.
    static Tween MoveTarget(Transform& transform, Transform& target, float duration) {
        return MoveTarget(transform, target, glm::vec3(0.0f), duration);
    }

    // UI elements and materials, over the small interfaces above.

    /// Moves the anchored position.
    template <AnchoredRect R>
    static Tween AnchorPos(R& rect, const glm::vec2& to, float duration) {
        return Tweens::To<glm::vec2>(
            rect, Getter<glm::vec2>(rect, [](R& r) { return glm::vec2(r.AnchoredPosition()); }),
            Setter<glm::vec2>(rect, [](R& r, const glm::vec2& v) { r.SetAnchoredPosition(v); }), to,
            duration);
    }
    /// Moves the anchored position's x only.
    template <AnchoredRect R>
    static Tween AnchorPosX(R& rect, float to, float duration) {
        return Tweens::To<float>(
            rect, Getter<float>(rect, [](R& r) { return glm::vec2(r.AnchoredPosition()).x; }),
            Setter<float>(rect,
                          [](R& r, const float& x) {
                              r.SetAnchoredPosition(glm::vec2(x, glm::vec2(r.AnchoredPosition()).y));
                          }),
            to, duration);
    }
    /// Moves the anchored position's y only.
    template <AnchoredRect R>
    static Tween AnchorPosY(R& rect, float to, float duration) {
        return Tweens::To<float>(
            rect, Getter<float>(rect, [](R& r) { return glm::vec2(r.AnchoredPosition()).y; }),
            Setter<float>(rect,
                          [](R& r, const float& y) {
                              r.SetAnchoredPosition(glm::vec2(glm::vec2(r.AnchoredPosition()).x, y));
                          }),
            to, duration);
    }
    /// Jumps the anchored position to `end` in `jumps` hops of height `power` (canvas units).
    template <AnchoredRect R>
    static Tween JumpAnchorPos(R& rect, const glm::vec2& end, float power, int jumps, float duration,
                               bool snapping = false) {
        return TweenManager::Of(rect.GetScene())
            .Create(std::make_unique<JumpDriver<glm::vec2>>(
                        Getter<glm::vec2>(rect, [](R& r) { return glm::vec2(r.AnchoredPosition()); }),
                        Setter<glm::vec2>(rect, [](R& r, const glm::vec2& v) { r.SetAnchoredPosition(v); }),
                        end, power, jumps, snapping),
                    duration, &rect);
    }
    /// Changes the size delta.
    template <SizedRect R>
    static Tween SizeDelta(R& rect, const glm::vec2& to, float duration) {
        return Tweens::To<glm::vec2>(
            rect, Getter<glm::vec2>(rect, [](R& r) { return glm::vec2(r.SizeDelta()); }),
            Setter<glm::vec2>(rect, [](R& r, const glm::vec2& v) { r.SetSizeDelta(v); }), to, duration);
    }
    /// Moves the minimum anchor.
    template <AnchorsRect R>
    static Tween AnchorMin(R& rect, const glm::vec2& to, float duration) {
        return Tweens::To<glm::vec2>(
            rect, Getter<glm::vec2>(rect, [](R& r) { return glm::vec2(r.AnchorMin()); }),
            Setter<glm::vec2>(rect, [](R& r, const glm::vec2& v) { r.SetAnchorMin(v); }), to, duration);
    }
    /// Moves the maximum anchor.
    template <AnchorsRect R>
    static Tween AnchorMax(R& rect, const glm::vec2& to, float duration) {
        return Tweens::To<glm::vec2>(
            rect, Getter<glm::vec2>(rect, [](R& r) { return glm::vec2(r.AnchorMax()); }),
            Setter<glm::vec2>(rect, [](R& r, const glm::vec2& v) { r.SetAnchorMax(v); }), to, duration);
    }
    /// Changes the colour of an image or a text.
    template <ColoredGraphic G>
    static Tween Color(G& graphic, const glm::vec4& to, float duration) {
        return Tweens::To<glm::vec4>(
            graphic, Getter<glm::vec4>(graphic, [](G& g) { return glm::vec4(g.Color()); }),
            Setter<glm::vec4>(graphic, [](G& g, const glm::vec4& c) { g.SetColor(c); }), to, duration);
    }
    /// Changes a colour property of `material`, tied to `owner` (the component that owns the material and
    /// outlives it: the material must live as long as `owner`).
    template <NamedColorMaterial M>
    static Tween MaterialColor(Component& owner, M& material, std::string property, const glm::vec4& to,
                               float duration) {
        Ref<Component> alive(owner);
        M* m = &material;
        return Tweens::To<glm::vec4>(
            owner,
            [alive, m, property] { return alive ? glm::vec4(m->GetColor(property)) : glm::vec4(0.0f); },
            [alive, m, property](const glm::vec4& c) {
                if (alive) {
                    m->SetColor(property, c);
                }
            },
            to, duration);
    }
    /// Changes a float property of `material`, tied to `owner` as `MaterialColor`.
    template <NamedFloatMaterial M>
    static Tween MaterialFloat(Component& owner, M& material, std::string property, float to,
                               float duration) {
        Ref<Component> alive(owner);
        M* m = &material;
        return Tweens::To<float>(
            owner, [alive, m, property] { return alive ? static_cast<float>(m->GetFloat(property)) : 0.0f; },
            [alive, m, property](const float& f) {
                if (alive) {
                    m->SetFloat(property, f);
                }
            },
            to, duration);
    }

    /// The same over a shared material (as renderers and graphics hold them): the tween keeps it alive, so
    /// it stays safe when the owner swaps its material meanwhile.
    template <NamedColorMaterial M>
    static Tween MaterialColor(Component& owner, std::shared_ptr<M> material, std::string property,
                               const glm::vec4& to, float duration) {
        // Shared: the material is shared with its renderer and the asset cache; the tween is one more user.
        return Tweens::To<glm::vec4>(
            owner,
            [material, property] {
                return material ? glm::vec4(material->GetColor(property)) : glm::vec4(0.0f);
            },
            [material, property](const glm::vec4& c) {
                if (material) {
                    material->SetColor(property, c);
                }
            },
            to, duration);
    }
    /// A float property of a shared material, as the shared `MaterialColor`.
    template <NamedFloatMaterial M>
    static Tween MaterialFloat(Component& owner, std::shared_ptr<M> material, std::string property, float to,
                               float duration) {
        // Shared: as in `MaterialColor`.
        return Tweens::To<float>(
            owner,
            [material, property] {
                return material ? static_cast<float>(material->GetFloat(property)) : 0.0f;
            },
            [material, property](const float& f) {
                if (material) {
                    material->SetFloat(property, f);
                }
            },
            to, duration);
    }

    /// A getter through a weak handle: reads a default value once `target` is gone.
    template <class T, class C, class F>
    static std::function<T()> Getter(C& target, F read) {
        return [ref = Ref<C>(target), read]() -> T {
            C* c = ref.Get();
            return c ? static_cast<T>(read(*c)) : T{};
        };
    }
    /// A setter through a weak handle: does nothing once `target` is gone.
    template <class T, class C, class F>
    static std::function<void(const T&)> Setter(C& target, F write) {
        return [ref = Ref<C>(target), write](const T& value) {
            if (C* c = ref.Get()) {
                write(*c, value);
            }
        };
    }
};

}  // namespace engine

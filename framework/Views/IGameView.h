// The contracts of a view (a camera and the objects that belong to it) and of those who hear about it.
#pragma once

namespace engine {
class Camera;
}

namespace Corvane {

/// A whole presentation of the scene.
class IGameView {
public:
    virtual ~IGameView() = default;
    /// The view's camera, or null.
    virtual engine::Camera* Camera() const = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;
};

/// Told when the view `T` is shown or hidden.
template <class T>
class IViewEventsReceiver {
public:
    virtual ~IViewEventsReceiver() = default;
    virtual void OnViewShowed(T& view) = 0;
    virtual void OnViewHided(T& view) = 0;
};

}  // namespace Corvane

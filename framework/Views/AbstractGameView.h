// The base of every view: its camera, and the receivers it tells when it is shown or hidden.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/base/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/di/Container.h"
#include "engine/render/Camera.h"
#include "framework/Views/IGameView.h"
#include "framework/Views/ViewController.h"

namespace Corvane {

/// A view of the concrete class `T` (the class itself). `Show` runs `PreShowEvents`, `ShowEvents` (the
/// injected receivers, then those added at run time, each told `OnViewShowed`) and `LateShowEvents`
/// (activates the view's object); `Hide` mirrors it, so receivers hear of a show before the object is
/// active and of a hide while it still is. Receivers and the controller are held through handles.
template <class T>
class AbstractGameView : public engine::Component, public IGameView {
public:
    using Receiver = IViewEventsReceiver<T>;

    engine::Camera* Camera() const override { return m_camera.Get(); }
    void SetCamera(engine::Camera& camera) { m_camera.Reset(&camera); }

    void Show() override {
        PreShowEvents();
        ShowEvents();
        LateShowEvents();
    }
    void Hide() override {
        PreHideEvents();
        HideEvents();
        LateHideEvents();
    }
    /// Appends a receiver that hears the next shows and hides after the injected ones.
    virtual void AddListener(Receiver& receiver) { m_innerReceivers.emplace_back(&receiver); }
    /// Removes the first occurrence of `receiver`.
    virtual void RemoveListener(Receiver& receiver) {
        for (auto it = m_innerReceivers.begin(); it != m_innerReceivers.end(); ++it) {
            if (it->Get() == &receiver) {
                m_innerReceivers.erase(it);
                return;
            }
        }
    }

    void InjectDependencies(engine::Container& container) override {
        engine::Component::InjectDependencies(container);
        m_injectedReceivers.clear();
        for (Receiver* receiver : container.ResolveAll<Receiver>()) {
            m_injectedReceivers.emplace_back(receiver);
        }
        m_viewController.Reset(container.TryResolve<ViewController>());
    }
    void OnInjected() override { Initialize(); }

    template <class V>
    void VisitFields(V& v) {
        v("m_camera", m_camera);
    }

protected:
    /// The injection method; empty here.
    virtual void Initialize() {}
    virtual void PreShowEvents() {}
    virtual void ShowEvents() {
        SetReceiversState(&m_injectedReceivers, true);
        SetReceiversState(&m_innerReceivers, true);
    }
    /// Activates the view's own object.
    virtual void LateShowEvents() { GetObject().SetActive(true); }
    virtual void PreHideEvents() {}
    virtual void HideEvents() {
        SetReceiversState(&m_injectedReceivers, false);
        SetReceiversState(&m_innerReceivers, false);
    }
    /// Calls each receiver in order with the view; nothing when `receivers` is null. A receiver that is
    /// gone is skipped.
    virtual void SetReceiversState(const std::vector<engine::Ref<Receiver>>* receivers, bool state) {
        if (!receivers) {
            return;
        }
        const std::vector<engine::Ref<Receiver>> snapshot = *receivers;
        T& self = static_cast<T&>(*this);
        for (const engine::Ref<Receiver>& receiver : snapshot) {
            if (Receiver* live = receiver.Get()) {
                state ? live->OnViewShowed(self) : live->OnViewHided(self);
            }
        }
    }
    /// Deactivates the view's own object.
    virtual void LateHideEvents() { GetObject().SetActive(false); }

    ViewController* GetViewController() const { return m_viewController.Get(); }

private:
    engine::Ref<engine::Camera> m_camera;
    std::vector<engine::Ref<Receiver>> m_injectedReceivers;
    engine::Ref<ViewController> m_viewController;
    std::vector<engine::Ref<Receiver>> m_innerReceivers;
};

}  // namespace Corvane

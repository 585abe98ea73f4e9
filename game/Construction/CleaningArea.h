// The ground of a construction site that must first be cleared of sinkable objects.
#pragma once

#include <vector>

#include "engine/base/Object.h"
#include "engine/core/Component.h"
#include "engine/di/Container.h"
#include "engine/physics/Collider.h"
#include "engine/reactive/Event.h"
#include "engine/render/MeshRenderer.h"
#include "framework/Animators/RepeatScaleAnimator.h"
#include "game/Levels/ITriggerOnPlayer.h"
#include "game/Objects/DefaultDestroyObject.h"
#include "game/Objects/DestroyableObjectsContainer.h"

namespace Quellar::Scripts {

/// While the saucer is over it, shows its progress (the "_Progress" float of the progress renderer's
/// material: the mean of every container's progress and the share of its single objects gone) and
/// pulses the placeholder whenever that changes. Once every container is done and every single object
/// gone, the area turns off and raises `OnCleaningCompleteEvent`.
class CleaningArea : public engine::Component, public ITriggerOnPlayer {
public:
    using ContainerInterfaces = engine::Interfaces<ITriggerOnPlayer>;

    /// Hides what is left: every container's objects and every single object's body.
    void DisableAllDestroyables();
    engine::Event<>& OnCleaningCompleteEvent() { return m_onCleaningComplete; }

    /// The share of the single objects gone; 1 without any.
    float ObjectShare() const;
    /// The shown progress: (sum of the containers' progress + object share) / (containers + 1).
    float Progress() const;
    bool IsComplete() const;
    float ShownProgress() const { return progress; }

    void OnPlayerEnter(PlayerController& player) override;
    void OnPlayerStay(PlayerController& player) override;
    void OnPlayerExit(PlayerController& player) override;

    /// For areas built in code.
    CleaningArea& SetParts(Corvane::RepeatScaleAnimator* placeholder, engine::MeshRenderer* progressRenderer,
                           std::vector<DestroyableObjectsContainer*> containers,
                           std::vector<DefaultDestroyObject*> objects);

    void OnCreated() override;
    void OnDestroyed() override;

    template <class V>
    void VisitFields(V& v) {
        v("m_placeholderObject", m_placeholderObject);
        v("m_progressMeshRenderer", m_progressMeshRenderer);
        v("destroyableContainerList", destroyableContainerList);
        v("destroyObjectList", destroyObjectList);
    }

private:
    void ShowParts(bool shown);
    void UpdateProgress();
    void Pulse();

    engine::Ref<Corvane::RepeatScaleAnimator> m_placeholderObject;
    engine::Ref<engine::MeshRenderer> m_progressMeshRenderer;
    std::vector<engine::Ref<DestroyableObjectsContainer>> destroyableContainerList;
    std::vector<engine::Ref<DefaultDestroyObject>> destroyObjectList;
    engine::Ref<engine::Collider> m_collider;
    float progress = 0.0f;
    bool isAnimated = false;
    bool m_complete = false;
    engine::Event<> m_onCleaningComplete;
};

}  // namespace Quellar::Scripts

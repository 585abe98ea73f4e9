// The ground of a construction site that must first be cleared.
#include "game/Construction/CleaningArea.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "game/Objects/DefaultDestroyObject.h"
#include "game/Objects/DestroyableObjectsContainer.h"

namespace Quellar::Scripts {

namespace {
/// How much the placeholder grows at each pulse.
constexpr float PulseScale = 1.05f;
}  // namespace

// Replaces all four parts at once; both lists are overwritten, not extended. The placeholder's
// scales are read in OnCreated, so a placeholder set after that call does not get them from here.
CleaningArea& CleaningArea::SetParts(Corvane::RepeatScaleAnimator* placeholder,
                                     engine::MeshRenderer* progressRenderer,
                                     std::vector<DestroyableObjectsContainer*> containers,
                                     std::vector<DefaultDestroyObject*> objects) {
    m_placeholderObject.Reset(placeholder);
    m_progressMeshRenderer.Reset(progressRenderer);
    destroyableContainerList.assign(containers.begin(), containers.end());
    destroyObjectList.assign(objects.begin(), objects.end());
    return *this;
}

void CleaningArea::OnCreated() {
    m_collider.Reset(GetObject().GetComponent<engine::Collider>());
    if (Corvane::RepeatScaleAnimator* placeholder = m_placeholderObject.Get()) {
        const glm::vec3 scale = placeholder->GetTransform().LocalScale();
        placeholder->SetStartScale(scale);
        placeholder->SetHideScale(scale);
        placeholder->SetResultScale(scale * PulseScale);
    }
}

void CleaningArea::OnDestroyed() {
    if (Corvane::RepeatScaleAnimator* placeholder = m_placeholderObject.Get()) {
        placeholder->Kill();
    }
}

void CleaningArea::ShowParts(bool shown) {
    if (engine::MeshRenderer* renderer = m_progressMeshRenderer.Get()) {
        renderer->GetObject().SetActive(shown);
    }
    if (Corvane::RepeatScaleAnimator* placeholder = m_placeholderObject.Get()) {
        placeholder->GetObject().SetActive(shown);
    }
}

// The parts are shown before the pulse starts, so the animator's object is already active when
// Show is called on it.
void CleaningArea::OnPlayerEnter(PlayerController& player) {
    (void)player;
    ShowParts(true);
    Pulse();
}

// Completion is polled here and not pushed by the objects, so the area can finish only while the
// player is inside it.
void CleaningArea::OnPlayerStay(PlayerController& player) {
    (void)player;
    if (m_complete) {
        return;
    }
    if (IsComplete()) {
        // Set before the event is raised, so a further stay call, even one made from within a
        // handler, returns early and the event is raised once.
        m_complete = true;
        if (engine::Collider* collider = m_collider.Get()) {
            collider->SetEnabled(false);
        }
        ShowParts(false);
        // Raised last, when the collider is off and the parts are hidden, because a handler may
        // switch this whole object off, as CleanAndBuild does.
        m_onCleaningComplete.Invoke();
        return;
    }
    UpdateProgress();
}

void CleaningArea::OnPlayerExit(PlayerController& player) {
    (void)player;
    ShowParts(false);
}

// An object counts as gone when its reference is empty or it is no longer active. With 4 objects,
// 1 destroyed and 1 inactive, the share is 2 / 4 = 0.5. The empty list returns early, which also
// avoids dividing by zero.
float CleaningArea::ObjectShare() const {
    if (destroyObjectList.empty()) {
        return 1.0f;
    }
    int gone = 0;
    for (const engine::Ref<DefaultDestroyObject>& object : destroyObjectList) {
        const DefaultDestroyObject* alive = object.Get();
        if (!alive || !alive->IsActive()) {
            ++gone;
        }
    }
    return static_cast<float>(gone) / static_cast<float>(destroyObjectList.size());
}

// The single objects together weigh as much as one container. With an object share of 0.25 and two
// containers at 0.5 and 1.0, the result is 1.75 / 3, about 0.58. The added 1 keeps the divisor
// above zero without containers.
float CleaningArea::Progress() const {
    float sum = ObjectShare();
    for (const engine::Ref<DestroyableObjectsContainer>& container : destroyableContainerList) {
        const DestroyableObjectsContainer* alive = container.Get();
        sum += alive ? alive->Progress() : 1.0f;  // a container gone with its objects is cleared
    }
    return sum / static_cast<float>(destroyableContainerList.size() + 1);
}

// Tests the parts one by one instead of comparing the mean with 1, so rounding in the sum cannot
// decide completion.
bool CleaningArea::IsComplete() const {
    for (const engine::Ref<DestroyableObjectsContainer>& container : destroyableContainerList) {
        const DestroyableObjectsContainer* alive = container.Get();
        if (alive && alive->Progress() < 1.0f) {
            return false;
        }
    }
    return ObjectShare() >= 1.0f;
}

void CleaningArea::UpdateProgress() {
    const float current = Progress();
    if (engine::MeshRenderer* renderer = m_progressMeshRenderer.Get()) {
        renderer->GetMaterial().SetFloat("_Progress", current);
    }
    // An exact comparison is enough, since unchanged parts give the same float again; the material
    // is written on each call, but the pulse follows only a change.
    if (current != progress) {
        progress = current;
        Pulse();
    }
}

void CleaningArea::Pulse() {
    Corvane::RepeatScaleAnimator* placeholder = m_placeholderObject.Get();
    if (isAnimated || !placeholder) {
        return;
    }
    // Set before Show, so a callback that runs at once can still clear it. Until it is cleared,
    // further pulses are dropped, not queued.
    isAnimated = true;
    engine::Ref<CleaningArea> self(this);
    placeholder->Show(
        [self] {
            if (CleaningArea* area = self.Get()) {
                area->isAnimated = false;
            }
        },
        0.0f);
}

// Leaves m_complete alone and raises no event, so CleanAndBuild can call it from its completion
// handler without starting the handler again.
void CleaningArea::DisableAllDestroyables() {
    for (const engine::Ref<DestroyableObjectsContainer>& container : destroyableContainerList) {
        if (DestroyableObjectsContainer* alive = container.Get()) {
            alive->MarkAsUnactiveAll();
        }
    }
    for (const engine::Ref<DefaultDestroyObject>& object : destroyObjectList) {
        const DefaultDestroyObject* alive = object.Get();
        if (engine::Transform* target = alive ? alive->Target() : nullptr) {
            target->GetObject().SetActive(false);
        }
    }
}

}  // namespace Quellar::Scripts

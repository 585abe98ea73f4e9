// What a reward effect needs of a HUD counter, and the panels that can hand one out.
#pragma once

#include "engine/base/Object.h"
#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include "game/GameResources/CurrencyType.h"
#include "game/UI/ValueScroller.h"

namespace Quellar::Scripts {

/// A value scroller embedded in a component, reached through that component's handle: empty once the
/// component is gone.
class ScrollerHandle {
public:
    ScrollerHandle() = default;
    ScrollerHandle(engine::Component& owner, ValueScroller& scroller)
        : m_owner(owner), m_scroller(&scroller) {}

    /// The scroller while its owner lives (valid within the call), else null.
    ValueScroller* Get() const { return m_owner.Get() ? m_scroller : nullptr; }
    explicit operator bool() const { return Get() != nullptr; }
    friend bool operator==(const ScrollerHandle& a, const ScrollerHandle& b) { return a.Get() == b.Get(); }

private:
    engine::Ref<engine::Component> m_owner;
    ValueScroller* m_scroller = nullptr;
};

/// A HUD counter as effects see it: its animated number and the icon they fly to.
struct UIResourceContext {
    ScrollerHandle Scroller;
    engine::Ref<engine::Transform> Target;
};

/// A panel that owns a row of HUD counters.
class IHasResources {
public:
    virtual ~IHasResources() = default;
    /// The counter of `type`: true and its context, or false and an empty context.
    virtual bool TryGetResource(CurrencyType type, UIResourceContext& context) const = 0;
};

}  // namespace Quellar::Scripts

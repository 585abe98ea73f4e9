// The contract of a movement behaviour that can be handed control and have it taken away.
#pragma once

namespace Quellar::Scripts {

/// A behaviour that drives its object only while it holds control.
class IBehaviour {
public:
    virtual ~IBehaviour() = default;
    virtual bool IsActive() const = 0;
    virtual void GiveControl() = 0;
    virtual void TakeControl() = 0;
};

/// The usual state of a behaviour: one active flag, clear at creation.
class BehaviorContext : public IBehaviour {
public:
    bool IsActive() const override { return m_isActive; }
    void GiveControl() override { m_isActive = true; }
    void TakeControl() override { m_isActive = false; }

private:
    bool m_isActive = false;
};

}  // namespace Quellar::Scripts

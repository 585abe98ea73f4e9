// Keeps the running routines of a scene and resumes them in the loop's phases.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/Object.h"
#include "engine/routine/Routine.h"

namespace engine {

class Scene;

/// One running routine. Deleted when the routine ends or is stopped, so handles read as empty.
class RoutineEntry final : public Object {
public:
    Routine::Handle Coroutine;
    Ref<Component> Owner;
    bool HasOwner = false;
    bool Running = false;
    bool Stopped = false;
    Ref<RoutineEntry> Waiter;  // a parent routine waiting for this one to end
    RoutineScheduler* Scheduler = nullptr;
    size_t Index = 0;  // place in the scheduler's list
    // Neighbours among the routines of the same owner, so stopping an owner's routines costs what it owns.
    RoutineEntry* PrevOwned = nullptr;
    RoutineEntry* NextOwned = nullptr;
};

/// Resumes routines: fixed-step waits after each fixed step, frame waits after the frame updates,
/// end-of-frame waits after the late updates. A wait set during a pass is first checked in a later pass.
class RoutineScheduler {
public:
    explicit RoutineScheduler(Scene& scene) : m_scene(scene) {}
    ~RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    /// Starts a routine (its first step runs now); `owner` may be null for a scene-wide routine.
    RoutineHandle Start(Routine routine, Component* owner);
    void Stop(RoutineEntry& entry);
    /// Stops every routine owned by `owner`.
    void StopOwnedBy(const Component& owner);
    void StopAll();

    void RunFixedStepPass() { RunPass(Phase::FixedStep); }
    void RunFramePass() { RunPass(Phase::Frame); }
    void RunEndOfFramePass() { RunPass(Phase::EndOfFrame); }

    size_t RunningCount() const;

    // Used by the awaiters.
    void SetWait(RoutineEntry& entry, RoutineWait wait);

private:
    enum class Phase { FixedStep, Frame, EndOfFrame };

    void RunPass(Phase phase);
    bool IsReady(const RoutineWait& wait, Phase phase) const;
    void Resume(RoutineEntry& entry);
    void Finish(RoutineEntry& entry);
    void Compact();
    void Unlink(RoutineEntry& entry, Component* owner);

    Scene& m_scene;
    std::vector<std::unique_ptr<RoutineEntry>> m_entries;
    uint64_t m_pass = 0;
    size_t m_finishedSinceCompact = 0;
};

}  // namespace engine

#include "engine/routine/RoutineScheduler.h"

#include <cmath>

#include "engine/base/Log.h"
#include "engine/core/Component.h"
#include "engine/core/Scene.h"

namespace engine {

void RoutineHandle::Stop() {
    if (RoutineEntry* entry = m_entry.Get()) {
        entry->Scheduler->Stop(*entry);
    }
}

bool RoutineHandle::IsRunning() const {
    RoutineEntry* entry = m_entry.Get();
    return entry && !entry->Stopped;
}

namespace detail {

void WaitAwaiter::await_suspend(std::coroutine_handle<Routine::promise_type> handle) {
    Routine::promise_type& promise = handle.promise();
    promise.Scheduler->SetWait(*promise.Entry, std::move(Wait));
}

bool ChildAwaiter::await_ready() {
    RoutineEntry* parent = Parent->Entry;
    Component* owner = parent->HasOwner ? parent->Owner.Get() : nullptr;
    Started = Parent->Scheduler->Start(std::move(Child), owner);
    return !Started.IsRunning();
}

void ChildAwaiter::await_suspend(std::coroutine_handle<Routine::promise_type> handle) {
    Routine::promise_type& promise = handle.promise();
    RoutineEntry* child = Started.Entry().Get();
    child->Waiter = Ref<RoutineEntry>(promise.Entry);
    promise.Scheduler->SetWait(*promise.Entry, RoutineWait{WaitKind::Child, 0, {}, 0, 0});
}

}  // namespace detail

RoutineScheduler::~RoutineScheduler() {
    StopAll();
}

RoutineHandle RoutineScheduler::Start(Routine routine, Component* owner) {
    if (!routine.Valid()) {
        return {};
    }
    auto entry = std::make_unique<RoutineEntry>();
    entry->Coroutine = routine.Release();
    entry->Owner = Ref<Component>(owner);
    entry->HasOwner = owner != nullptr;
    entry->Scheduler = this;
    entry->Index = m_entries.size();
    entry->Coroutine.promise().Scheduler = this;
    entry->Coroutine.promise().Entry = entry.get();
    if (owner) {
        ++owner->m_routineCount;
        entry->PrevOwned = owner->m_lastRoutine;
        (owner->m_lastRoutine ? owner->m_lastRoutine->NextOwned : owner->m_firstRoutine) = entry.get();
        owner->m_lastRoutine = entry.get();
    }
    RoutineEntry& ref = *entry;
    Ref<RoutineEntry> handle(ref);
    m_entries.push_back(std::move(entry));
    Resume(ref);
    return RoutineHandle(handle);
}

void RoutineScheduler::SetWait(RoutineEntry& entry, RoutineWait wait) {
    // A wait set between frames (a routine started from outside the loop) counts as set in the frame
    // before, so "next frame" is the coming one.
    const Time& time = m_scene.GetTime();
    wait.SetFrame = time.FrameCount() - (m_scene.IsStepping() ? 0 : 1);
    wait.SetPass = m_pass;
    // Waits in seconds come as a duration and are kept as the time they end, on the clock they are
    // checked against: the frame clock, also for a wait set inside a fixed step (the fixed clock lags
    // it, by far after a stall whose time was dropped). A NaN duration waits for the next frame.
    if (wait.Kind == WaitKind::Seconds || wait.Kind == WaitKind::UnscaledSeconds) {
        if (std::isnan(wait.Until)) {
            wait.Until = 0.0;
        }
        wait.Until +=
            wait.Kind == WaitKind::Seconds ? time.FrameTimeSinceStart() : time.UnscaledTimeSinceStart();
    }
    entry.Coroutine.promise().Wait = std::move(wait);
}

void RoutineScheduler::Resume(RoutineEntry& entry) {
    Ref<RoutineEntry> alive(entry);
    entry.Running = true;
    entry.Coroutine.resume();
    if (!alive) {
        return;
    }
    entry.Running = false;
    if (entry.Stopped || entry.Coroutine.done()) {
        Finish(entry);
    }
}

void RoutineScheduler::Stop(RoutineEntry& entry) {
    if (entry.Stopped) {
        return;
    }
    entry.Stopped = true;
    if (!entry.Running) {
        Finish(entry);
    }
}

void RoutineScheduler::Finish(RoutineEntry& entry) {
    std::exception_ptr error = entry.Coroutine.promise().Error;
    Component* owner = entry.HasOwner ? entry.Owner.Get() : nullptr;
    if (error && !entry.Stopped) {
        if (owner) {
            Scene::ReportHookError(*owner, "a routine", error);
        } else {
            try {
                std::rethrow_exception(error);
            } catch (const std::exception& e) {
                WriteLog(LogChannel::Error, std::string("Exception in a routine: ") + e.what());
            } catch (...) {
                WriteLog(LogChannel::Error, "Exception in a routine");
            }
        }
    }
    if (owner) {
        --owner->m_routineCount;
    }
    if (entry.HasOwner) {
        Unlink(entry, owner);
    }
    Ref<RoutineEntry> waiter = entry.Waiter;
    // Destroying the frame runs its locals' destructors, which may try to stop this routine again.
    entry.Stopped = true;
    entry.Running = true;
    entry.Coroutine.destroy();
    entry.Coroutine = {};
    size_t index = entry.Index;
    m_entries[index].reset();  // deletes the entry: handles now read as empty
    ++m_finishedSinceCompact;
    if (RoutineEntry* parent = waiter.Get(); parent && !parent->Running && !parent->Stopped) {
        parent->Coroutine.promise().Wait = {};
        Resume(*parent);
    }
}

void RoutineScheduler::Unlink(RoutineEntry& entry, Component* owner) {
    // The neighbours are entries of this scheduler (alive until they finish); the ends of the list live
    // in the owner, which is only touched while it exists.
    if (entry.PrevOwned) {
        entry.PrevOwned->NextOwned = entry.NextOwned;
    } else if (owner) {
        owner->m_firstRoutine = entry.NextOwned;
    }
    if (entry.NextOwned) {
        entry.NextOwned->PrevOwned = entry.PrevOwned;
    } else if (owner) {
        owner->m_lastRoutine = entry.PrevOwned;
    }
    entry.PrevOwned = nullptr;
    entry.NextOwned = nullptr;
}

void RoutineScheduler::StopOwnedBy(const Component& owner) {
    // In the order they started, as the scheduler runs them; one started meanwhile (by a routine that
    // resumes when a child stops) is stopped too.
    while (owner.m_routineCount > 0) {
        RoutineEntry* entry = owner.m_firstRoutine;
        while (entry && entry->Stopped) {
            entry = entry->NextOwned;  // stopped while running: it finishes when its step returns
        }
        if (!entry) {
            return;
        }
        Stop(*entry);
    }
}

void RoutineScheduler::StopAll() {
    for (size_t i = 0; i < m_entries.size(); ++i) {
        if (RoutineEntry* entry = m_entries[i].get()) {
            entry->Stopped = true;
            if (!entry->Running) {
                Finish(*entry);
            }
        }
    }
    Compact();
}

size_t RoutineScheduler::RunningCount() const {
    size_t count = 0;
    for (const auto& entry : m_entries) {
        count += entry && !entry->Stopped ? 1 : 0;
    }
    return count;
}

bool RoutineScheduler::IsReady(const RoutineWait& wait, Phase phase) const {
    if (wait.SetPass >= m_pass) {
        return false;
    }
    const Time& time = m_scene.GetTime();
    switch (wait.Kind) {
        case WaitKind::Seconds:
            return phase == Phase::Frame && time.FrameCount() > wait.SetFrame &&
                   time.FrameTimeSinceStart() + 1e-9 >= wait.Until;
        case WaitKind::UnscaledSeconds:
            return phase == Phase::Frame && time.FrameCount() > wait.SetFrame &&
                   time.UnscaledTimeSinceStart() + 1e-9 >= wait.Until;
        case WaitKind::NextFrame:
            return phase == Phase::Frame && time.FrameCount() > wait.SetFrame;
        case WaitKind::NextFixedStep:
            return phase == Phase::FixedStep;
        case WaitKind::EndOfFrame:
            return phase == Phase::EndOfFrame;
        case WaitKind::Until:
            return phase == Phase::Frame && wait.Condition && wait.Condition();
        case WaitKind::Child:
        case WaitKind::None:
            return false;
    }
    return false;
}

void RoutineScheduler::RunPass(Phase phase) {
    ++m_pass;
    const size_t count = m_entries.size();
    // Also bounded by the current size: a routine that stops all routines compacts the list meanwhile.
    for (size_t i = 0; i < count && i < m_entries.size(); ++i) {
        RoutineEntry* entry = m_entries[i].get();
        if (!entry || entry->Running || entry->Stopped) {
            continue;
        }
        bool ready = false;
        // Marked running while its condition is checked: a condition may stop this very routine (say,
        // by deactivating the owner), which must not delete the entry or the condition mid-call.
        entry->Running = true;
        try {
            ready = IsReady(entry->Coroutine.promise().Wait, phase);
        } catch (...) {
            entry->Coroutine.promise().Error = std::current_exception();
            entry->Running = false;
            Finish(*entry);
            continue;
        }
        entry->Running = false;
        if (entry->Stopped) {
            Finish(*entry);
            continue;
        }
        if (ready) {
            entry->Coroutine.promise().Wait = {};
            Resume(*entry);
        }
    }
    if (m_finishedSinceCompact > 64 && m_finishedSinceCompact * 2 > m_entries.size()) {
        Compact();
    }
}

void RoutineScheduler::Compact() {
    size_t out = 0;
    for (size_t i = 0; i < m_entries.size(); ++i) {
        if (m_entries[i]) {
            m_entries[i]->Index = out;
            m_entries[out++] = std::move(m_entries[i]);
        }
    }
    m_entries.resize(out);
    m_finishedSinceCompact = 0;
}

}  // namespace engine

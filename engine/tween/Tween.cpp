/*
 * Forwards handle calls to a `TweenCore` found through a generational reference, and builds
 * sequences by moving other tweens' cores into a `SequenceDriver`. Setters and controls first
 * resolve the core through `Live`, which also turns away calls a nested tween may not take. The
 * sequence builders go through `Building` instead, then change the driver and copy its new end
 * into the sequence core's duration.
 */
#include "engine/tween/Tween.h"

#include <string>

#include "engine/base/Log.h"
#include "engine/tween/SequenceDriver.h"
#include "engine/tween/TweenManager.h"

namespace engine {

// A core can be dead and still be reachable through the reference, so both cases are folded into
// null here.
TweenCore* TweenBase::Core() const {
    TweenCore* core = m_core.Get();
    return core && !core->IsDead() ? core : nullptr;
}

// `timing` marks calls that would alter when or whether the tween plays. The sequence has already
// reserved a fixed span for a nested tween, so those are refused, while ease, id or callbacks stay
// open to change.
TweenCore* TweenBase::Live(const char* what, bool timing) const {
    TweenCore* core = Core();
    if (core && timing && core->IsNested()) {
        WriteLog(LogChannel::Warning,
                 std::string("[Tween] ") + what + " ignored: the tween belongs to a sequence");
        return nullptr;
    }
    return core;
}

bool TweenBase::IsActive() const {
    TweenCore* core = Core();
    // A nested tween is not marked dead when its sequence dies, so the root has to be asked as
    // well.
    return core && core->TargetAlive() && !core->Root().IsDead();
}

bool TweenBase::IsPlaying() const {
    TweenCore* core = Core();
    // Pausing acts on the root, so a nested tween reports the root's state. `IsActive` comes first
    // because it is what guarantees `core` is not null.
    return IsActive() && core->Root().IsPlaying();
}

bool TweenBase::IsDone() const {
    TweenCore* core = Core();
    // The completion flag matters for a nested tween, which stays alive after its end. A root
    // tween is normally dead by then and caught by `IsActive`.
    return !IsActive() || core->IsComplete();
}

int TweenBase::CompletedLoops() const {
    TweenCore* core = Core();
    return core ? core->CompletedLoops() : 0;
}

float TweenBase::Duration() const {
    TweenCore* core = Core();
    return core ? static_cast<float>(core->Duration()) : 0.0f;
}

void TweenBase::Pause() {
    if (TweenCore* core = Live("Pause", true)) {
        core->Pause();
    }
}

void TweenBase::Play() {
    if (TweenCore* core = Live("Play", true)) {
        core->Play();
    }
}

void TweenBase::Restart() {
    if (TweenCore* core = Live("Restart", true)) {
        core->Restart();
    }
}

void TweenBase::Complete() {
    if (TweenCore* core = Live("Complete", true)) {
        core->Complete();
    }
}

void TweenBase::Kill(bool complete) {
    if (TweenCore* core = Live("Kill", true)) {
        core->Kill(complete);
    }
}

void TweenBase::DoSetEase(Ease ease, float overshoot, float period) {
    if (TweenCore* core = Live("SetEase", false)) {
        core->SetEase(ease, overshoot, period);
    }
}

void TweenBase::DoSetEaseCurve(const AnimationCurve& curve) {
    if (TweenCore* core = Live("SetEase", false)) {
        core->SetEaseCurve(curve);
    }
}

void TweenBase::DoSetLoops(int loops, LoopType type) {
    // More loops would lengthen `FullDuration`, which a sequence reads only once, at insertion;
    // hence the nested check.
    if (TweenCore* core = Live("SetLoops", true)) {
        core->SetLoops(loops, type);
    }
}

void TweenBase::DoSetDelay(float seconds) {
    if (TweenCore* core = Live("SetDelay", true)) {
        if (core->IsStarted()) {
            WriteLog(LogChannel::Warning, "[Tween] SetDelay ignored: the tween has started");
            return;
        }
        core->SetDelay(seconds);
    }
}

void TweenBase::DoSetSpeedBased(bool speedBased) {
    if (TweenCore* core = Live("SetSpeedBased", true)) {
        // `Begin` replaces the speed with a duration in seconds, once. Changing the flag after
        // that would not convert it again.
        if (core->IsStarted()) {
            WriteLog(LogChannel::Warning, "[Tween] SetSpeedBased ignored: the tween has started");
            return;
        }
        core->SetSpeedBased(speedBased);
    }
}

void TweenBase::DoSetUnscaled(bool unscaled) {
    if (TweenCore* core = Live("SetUnscaled", false)) {
        core->SetUnscaled(unscaled);
    }
}

void TweenBase::DoSetTarget(Object& target) {
    if (TweenCore* core = Live("SetTarget", false)) {
        core->SetTarget(&target);
    }
}

void TweenBase::DoSetId(std::string id) {
    if (TweenCore* core = Live("SetId", false)) {
        core->SetId(std::move(id));
    }
}

void TweenBase::DoSetCallback(std::function<void()> TweenCore::*slot, std::function<void()> callback) {
    if (TweenCore* core = Live("a callback", false)) {
        // `slot` picks which of the core's public callback members to replace, so one method
        // serves all callbacks without arguments.
        core->*slot = std::move(callback);
    }
}

void TweenBase::DoSetWaypointCallback(std::function<void(int)> callback) {
    if (TweenCore* core = Live("OnWaypointChange", false)) {
        core->WaypointCallback = std::move(callback);
    }
}

// Returns null silently for a dead handle but logs when the core is not a sequence, has started or
// is nested. Each builder then skips its work and still returns itself, so a call chain carries
// on.
SequenceDriver* Sequence::Building(const char* what) const {
    TweenCore* core = Core();
    if (!core) {
        return nullptr;
    }
    SequenceDriver* driver = core->Driver().AsSequence();
    if (!driver || core->IsStarted() || core->IsNested()) {
        WriteLog(LogChannel::Error, std::string("[Tween] Sequence.") + what +
                                        " refused: a sequence can only be built before it starts and "
                                        "before it is put in another sequence");
        return nullptr;
    }
    return driver;
}

// Relies on `Building` having succeeded, which is why `*Core()` is used unchecked. Ownership of
// the child moves from the manager to the driver; when the manager hands nothing over, the
// timeline is left as it was.
void Sequence::Nest(SequenceDriver& driver, double start, const TweenBase& tween) {
    TweenCore* child = tween.Core();
    if (!child) {
        WriteLog(LogChannel::Warning, "[Tween] A finished or empty tween was not added to the sequence");
        return;
    }
    TweenCore& self = *Core();
    std::unique_ptr<TweenCore> owned = self.Manager().TakeForNesting(*child, self);
    if (!owned) {
        return;
    }
    driver.Insert(start, std::move(owned));
    // The core divides by its duration and the driver multiplies by its end, so both must stay
    // equal or the playhead would run at the wrong rate. Each builder that changes the timeline
    // repeats this step.
    self.SetDuration(driver.End());
}

Sequence& Sequence::Append(const TweenBase& tween) {
    if (SequenceDriver* driver = Building("Append")) {
        Nest(*driver, driver->End(), tween);
    }
    return *this;
}

Sequence& Sequence::Join(const TweenBase& tween) {
    if (SequenceDriver* driver = Building("Join")) {
        // Appending 2 s and 1 s and then joining 3 s gives starts 0, 2 and 2, and an end of 5.
        // Before any tween is added the last start is 0.
        Nest(*driver, driver->LastStart(), tween);
    }
    return *this;
}

Sequence& Sequence::Insert(float seconds, const TweenBase& tween) {
    if (SequenceDriver* driver = Building("Insert")) {
        Nest(*driver, seconds, tween);
    }
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    if (SequenceDriver* driver = Building("AppendInterval")) {
        driver->AppendInterval(seconds);
        Core()->SetDuration(driver->End());
    }
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
    if (SequenceDriver* driver = Building("AppendCallback")) {
        // The callback sits exactly on the current end, so the length stays the same, and a tween
        // appended next starts at that same time.
        driver->InsertCallback(driver->End(), std::move(callback));
        Core()->SetDuration(driver->End());
    }
    return *this;
}

Sequence& Sequence::InsertCallback(float seconds, std::function<void()> callback) {
    if (SequenceDriver* driver = Building("InsertCallback")) {
        // A time beyond the end lengthens the sequence; a negative one is moved to 0 by the
        // driver.
        driver->InsertCallback(seconds, std::move(callback));
        Core()->SetDuration(driver->End());
    }
    return *this;
}

}  // namespace engine

/*
 * Keeps a scene's root tweens in one list and drives them from `OnUpdate`. The factory methods
 * wrap a driver in a core, append it through `Create` and hand back a handle on the core. A root
 * leaves the list in one of two ways: a sequence takes ownership of it, which leaves a null slot,
 * or it dies and is dropped by `Compact` at the end of a pass. Between passes the list can
 * therefore hold null and dead slots, and the loops here test for both. Callbacks may add tweens
 * while a loop runs, so the update and kill loops go by index up to a count read beforehand.
 */
#include "engine/tween/TweenManager.h"

#include <cstdint>
#include <random>

#include <algorithm>
#include <cmath>
#include <exception>
#include <string>

#include "engine/base/Log.h"
#include "engine/core/Scene.h"
#include "engine/tween/SequenceDriver.h"

namespace engine {
namespace {

/// A tween that only waits (delayed calls).
class WaitDriver final : public ITweenDriver {
public:
    void Apply(double, int) override {}
};

/// A float handed to a callback.
class VirtualDriver final : public ITweenDriver {
public:
    VirtualDriver(float from, float to, std::function<void(float)> onValue)
        : m_from(from), m_to(to), m_onValue(std::move(onValue)) {}
    float Distance() const override { return std::abs(m_to - m_from); }
    void Apply(double progress, int increments) override {
        const auto eased = static_cast<float>(progress);
        if (m_onValue) {
            const float change = m_to - m_from;
            // `increments` adds whole multiples of the change on top of the progress: from 2 to 5
            // with one increment and progress 0.5 gives 2 + 3 * 1.5 = 6.5. The progress is not
            // clamped, so an ease that overshoots hands out values beyond `to`.
            m_onValue(m_from + change * (static_cast<float>(increments) + eased));
        }
    }

private:
    float m_from;
    float m_to;
    std::function<void(float)> m_onValue;
};

// Calls `visit` on every tween nested (at any depth) in `core`.
template <class Visit>
void ForEachNested(TweenCore& core, Visit& visit) {
    // A driver that is not a sequence yields null here, which ends the recursion at plain tweens.
    SequenceDriver* sequence = core.Driver().AsSequence();
    if (!sequence) {
        return;
    }
    for (size_t i = 0; i < sequence->Items().size(); ++i) {
        TweenCore* child = sequence->Items()[i].Tween.get();
        // Items without a tween are passed over. A parent is visited before its own children.
        if (child) {
            visit(*child);
            ForEachNested(*child, visit);
        }
    }
}

}  // namespace

// Two draws of the random device make one 64-bit seed: the first fills the low half, the second is
// widened before the shift so that its bits land in the high half.
TweenManager::TweenManager()
    : m_shakeRandom(std::random_device{}() | (static_cast<std::uint64_t>(std::random_device{}()) << 32)) {}
TweenManager::~TweenManager() = default;

// Creates the manager on the first request, so a caller need not register it, and later calls for
// the same scene find that one.
TweenManager& TweenManager::Of(Scene& scene) {
    if (TweenManager* manager = scene.GetSystem<TweenManager>()) {
        return *manager;
    }
    return scene.AddSystem<TweenManager>();
}

Tween TweenManager::Create(std::unique_ptr<ITweenDriver> driver, float duration, Object* target) {
    // The core keeps a reference to this manager, which `TakeForNesting` compares to refuse tweens
    // of another scene.
    auto core = std::make_unique<TweenCore>(*this, std::move(driver), static_cast<double>(duration));
    core->SetEase(m_settings.DefaultEase, EaseDefaultParameter, EaseDefaultParameter);
    core->SetUnscaled(m_settings.UnscaledByDefault);
    core->SetTarget(target);
    // Read before the push, so the size is exactly the slot the core is about to occupy.
    // `TakeForNesting` relies on this index to find the owning pointer.
    core->ManagerIndex = m_tweens.size();
    // Fetched before ownership moves into the list. The list holds pointers, so its growth does
    // not move the core and the handle stays valid.
    TweenCore* raw = core.get();
    m_tweens.push_back(std::move(core));
    return Tween(raw);
}

Tween TweenManager::Virtual(float from, float to, float duration, std::function<void(float)> onValue) {
    return Create(std::make_unique<VirtualDriver>(from, to, std::move(onValue)), duration);
}

// The delay is the tween's duration and the callback its completion, so the call follows the
// tween's time setting, scaled or unscaled. A tween killed without completing does not reach it by
// running out.
Tween TweenManager::DelayedCall(float seconds, std::function<void()> callback, Object* target) {
    return Create(std::make_unique<WaitDriver>(), seconds, target)
        .SetEase(Ease::Linear)
        .OnComplete(std::move(callback));
}

Sequence TweenManager::CreateSequence() {
    auto driver = std::make_unique<SequenceDriver>();
    // The reference outlives the move below: only the owning pointer changes hands, the driver
    // stays where it is.
    SequenceDriver& sequence = *driver;
    Tween tween = Create(std::move(driver), 0.0f);
    // The driver exists before its core does, so the owner can be set only after `Create`.
    sequence.SetOwner(*tween.Core());
    // Replaces the default ease given by `Create`; a curved ease here would bend the timing of the
    // whole timeline on top of each child's own ease.
    tween.SetEase(Ease::Linear);
    return Sequence(tween.Core());
}

// Hands ownership to the caller, or returns null and leaves the tween in the list. The first test
// that matches supplies the logged reason.
std::unique_ptr<TweenCore> TweenManager::TakeForNesting(TweenCore& core, const TweenCore& sequence) {
    const char* problem = nullptr;
    if (&core == &sequence) {
        problem = "a sequence cannot hold itself";
    } else if (&core.Manager() != this) {
        problem = "the tween belongs to another scene";
    } else if (core.IsNested()) {
        problem = "the tween is already in a sequence";
    } else if (core.IsStarted()) {
        problem = "the tween has already started";
    } else if (core.SpeedBased()) {
        problem = "a speed-based tween has no duration to place on a timeline";
    }
    // The bounds test must come before the lookup. Comparing the pointer as well catches an index
    // that no longer leads to this core, such as a slot emptied by an earlier nesting.
    if (!problem && (core.ManagerIndex >= m_tweens.size() || m_tweens[core.ManagerIndex].get() != &core)) {
        problem = "the tween is not a root tween of this manager";
    }
    if (problem) {
        WriteLog(LogChannel::Error, std::string("[Tween] Not added to the sequence: ") + problem);
        return nullptr;
    }
    // A negative loop count means endless, which would leave the sequence without an end to place
    // later items after. The loop type is kept.
    if (core.Loops() < 0) {
        WriteLog(LogChannel::Warning, "[Tween] An endless tween put in a sequence plays once");
        core.SetLoops(1, core.GetLoopType());
    }
    // The slot stays behind as null rather than being erased, so the indices of the other tweens
    // hold, also when this happens inside a running pass. `Compact` closes the gap.
    return std::move(m_tweens[core.ManagerIndex]);
}

// A matching root is killed as a whole and counted, without looking at its children. In a root
// that does not match, matching nested tweens are silenced but not counted, so the result may be 0
// although something stopped.
template <class Match>
int TweenManager::KillMatching(Match match, bool complete) {
    int killed = 0;
    auto silence = [&match](TweenCore& nested) {
        if (match(nested)) {
            // `complete` has no effect on nested tweens: they just stop where they are, and the
            // enclosing sequence keeps its place in the list.
            nested.Die();
        }
    };
    // By index: a kill callback may make new tweens (they are left alone).
    const size_t count = m_tweens.size();
    for (size_t i = 0; i < count; ++i) {
        // Looked up afresh for each index because a callback may grow the list and move its
        // storage. Slots below `count` remain, as only `Compact` shrinks the list.
        TweenCore* core = m_tweens[i].get();
        if (!core || core->IsDead()) {
            continue;
        }
        if (match(*core)) {
            core->Kill(complete);
            ++killed;
        } else {
            ForEachNested(*core, silence);
        }
    }
    return killed;
}

int TweenManager::Kill(const Object& target, bool complete) {
    return KillMatching([&target](const TweenCore& core) { return core.Target() == &target; }, complete);
}

int TweenManager::Kill(std::string_view id, bool complete) {
    // The lambda holds a view, not a copy, so the caller's text must stay valid until the call
    // returns, kill callbacks included.
    return KillMatching([id](const TweenCore& core) { return core.Id() == id; }, complete);
}

int TweenManager::KillAll(bool complete) {
    return KillMatching([](const TweenCore&) { return true; }, complete);
}

std::vector<Tween> TweenManager::Find(const Object& target) const {
    std::vector<Tween> found;
    for (const auto& core : m_tweens) {
        if (core && !core->IsDead() && core->Target() == &target) {
            found.emplace_back(core.get());
        }
    }
    return found;
}

std::vector<Tween> TweenManager::Find(std::string_view id) const {
    std::vector<Tween> found;
    for (const auto& core : m_tweens) {
        // A tween whose target is gone stays in the list until the next pass; the extra test keeps
        // it out of the result already.
        if (core && !core->IsDead() && core->TargetAlive() && core->Id() == id) {
            found.emplace_back(core.get());
        }
    }
    return found;
}

bool TweenManager::IsTweening(const Object& target) const {
    return std::any_of(m_tweens.begin(), m_tweens.end(), [&target](const auto& core) {
        return core && !core->IsDead() && core->Target() == &target;
    });
}

size_t TweenManager::ActiveCount() const {
    return static_cast<size_t>(std::count_if(m_tweens.begin(), m_tweens.end(), [](const auto& core) {
        return core && !core->IsDead() && core->TargetAlive();
    }));
}

void TweenManager::OnUpdate(Scene& scene) {
    const Time& time = scene.GetTime();
    const double scaled = time.DeltaTime();
    const double unscaled = time.UnscaledDeltaTime();
    // Tweens appended by callbacks land at or beyond this count and so wait for the next pass.
    const size_t count = m_tweens.size();
    for (size_t i = 0; i < count; ++i) {
        TweenCore* core = m_tweens[i].get();
        if (!core || core->IsDead()) {
            continue;
        }
        // Tested before advancing, so that a tween with a deleted target does not run its driver
        // again.
        if (!core->TargetAlive()) {
            core->Die();
            continue;
        }
        try {
            core->Advance(core->Unscaled() ? unscaled : scaled);
        } catch (const std::exception& e) {
            // A getter or setter failed: the tween cannot go on.
            WriteLog(LogChannel::Error,
                     std::string("[Tween] Exception while advancing a tween: ") + e.what());
            // The failure ends this one tween; the loop goes on with the others.
            core->Die();
        } catch (...) {
            WriteLog(LogChannel::Error, "[Tween] Exception while advancing a tween: unknown exception");
            core->Die();
        }
    }
    // Must come after the loop: freeing or shifting cores earlier would upset the indices and the
    // pointer in use while callbacks run.
    Compact();
}

// Closes gaps in one pass and keeps the order of making. With slots A, null, B, dead, C, the
// survivors move to 0, 1 and 2, and the resize to 3 frees what lies behind them.
void TweenManager::Compact() {
    size_t out = 0;
    for (size_t i = 0; i < m_tweens.size(); ++i) {
        if (!m_tweens[i] || m_tweens[i]->IsDead()) {
            continue;
        }
        if (out != i) {
            m_tweens[out] = std::move(m_tweens[i]);
        }
        // Written for unmoved tweens too; a stale index would make `TakeForNesting` refuse a valid
        // root.
        m_tweens[out]->ManagerIndex = out;
        ++out;
    }
    m_tweens.resize(out);
}

}  // namespace engine

// Authored event lists: reading checks, invocation and failure reports.
#include "engine/data/EventList.h"

#include <exception>

#include "engine/base/Log.h"

namespace engine {

namespace {

// Turns a failed call into a log line, so that Invoke can return normally and its caller carries
// on.
void ReportFailure(const std::string& call, const std::string& why) {
    WriteLog(LogChannel::Error, "[engine::EventList] " + call + " failed: " + why);
}

}  // namespace

// Runs once the four fields are read, with context.Pointer at the call itself. It either throws
// through context.Fail or queues one more check for binding time.
void EventCall::OnFieldsRead(ReadContext& context) {
    // The target's reference was queued by the field just read; without one there is no target.
    const std::string targetPointer = context.Pointer + "/Target";
    // Target is the one field here that queues a reference, so if it was given its entry is the
    // last. Comparing pointers keeps an earlier call's entry from passing for it: when the call at
    // /calls/1 has no Target, the last entry may be /calls/0/Target.
    const bool hasTarget = context.ObjectReferences && !context.ObjectReferences->empty() &&
                           context.ObjectReferences->back().Pointer == targetPointer;
    if (!hasTarget) {
        context.Fail("an event call needs a \"Target\" (a path of names from the template root)");
    }
    if (Component.empty() || Method.empty()) {
        context.Fail("an event call needs a \"Component\" and a \"Method\"");
    }
    const NamedMethods& methods = NamedMethods::Shared();
    const NamedMethods::TargetFinder finder = methods.FindTargetFinder(Component);
    if (finder == nullptr || !methods.Contains(Component, Method)) {
        // Fail throws while this step is alive, so the error points at the Method value and not at
        // the whole call.
        PointerStep step(context, "Method");
        context.Fail("no named method " + Component + "." + Method + " is registered");
    }
    PendingObjectReference check;
    check.Pointer = targetPointer;
    check.Path = context.ObjectReferences->back().Path;
    check.Owner = context.Owner;
    check.TargetType = "a " + Component;
    // Sets no field: it only tests, once the target object is known, that the component is on it.
    check.Bind = [finder](SceneObject& target) { return finder(&target) != nullptr; };
    context.ObjectReferences->push_back(std::move(check));
}

std::string EventCall::Describe() const {
    std::string args;
    for (const std::string& arg : Args) {
        args += (args.empty() ? "\"" : ", \"") + arg + "\"";
    }
    const SceneObject* target = Target.Get();
    return (target ? "'" + target->Name() + "'" : std::string("a destroyed object")) + ": " + Component +
           "." + Method + "(" + args + ")";
}

void EventCall::Invoke(const NamedMethods& methods) const {
    SceneObject* target = Target.Get();
    if (target == nullptr) {
        return;
    }
    // Looked up again because the table passed in need not be the shared one that reading checked
    // against.
    const NamedMethods::TargetFinder finder = methods.FindTargetFinder(Component);
    void* component = finder ? finder(target) : nullptr;
    if (component == nullptr) {
        ReportFailure(Describe(), "the object has no " + Component);
        return;
    }
    try {
        methods.Invoke(Component, Method, component, Args);
    } catch (const std::exception& error) {
        ReportFailure(Describe(), error.what());
    } catch (...) {
        ReportFailure(Describe(), "an unknown exception");
    }
}

void EventList::Invoke(const NamedMethods& methods) const {
    // Calls added by a call run from the next invocation on; each runs from a copy, since a call may
    // change the list it came from.
    const std::size_t count = Items.size();
    // The second bound covers a call that shortens the list: if the first of three calls leaves
    // one item, i = 1 fails i < 1 and the loop ends.
    for (std::size_t i = 0; i < count && i < Items.size(); ++i) {
        const EventCall call = Items[i];
        call.Invoke(methods);
    }
}

EventList& EventList::Add(SceneObject& target, std::string component, std::string method,
                          std::vector<std::string> args) {
    EventCall call;
    call.Target.Reset(&target);
    call.Component = std::move(component);
    call.Method = std::move(method);
    call.Args = std::move(args);
    Items.push_back(std::move(call));
    return *this;
}

}  // namespace engine

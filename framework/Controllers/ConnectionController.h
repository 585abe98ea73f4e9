// Decides whether the device is online by sending plain GET requests to a configured list of addresses.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/base/EnumNames.h"
#include "framework/Controllers/BaseController.h"

namespace Corvane {

enum class RequestsFetch { NoConnectionRequired = 0, Any = 1, All = 2 };
QUELLAR_ENUM_NAMES(RequestsFetch, NoConnectionRequired, Any, All)

/// The requests go one after another, each until it ends (no time limit or retry of its own; the
/// platform request has a timeout). `Any`: online when one succeeded (false for no addresses); `All`:
/// online when every one did (true for no addresses).
class ConnectionController : public BaseController {
public:
    using ContainerInterfaces = engine::AddInterfaces<BaseController>;

    /// With `NoConnectionRequired`, calls `callback(true)` at once; otherwise runs the check and calls
    /// `callback(result)` when it ends. An empty callback is allowed.
    void CheckInternetConnection(std::function<void(bool)> callback);

    /// The mode of the check (`Any` unless authored).
    Corvane::RequestsFetch RequestsFetch() const { return m_requestsFetch; }
    void SetMode(Corvane::RequestsFetch mode) { m_requestsFetch = mode; }
    void SetAddresses(std::vector<std::string> addresses) { m_webRequestAddressList = std::move(addresses); }
    void SetLogConnectionEvents(bool log) { m_logConnectionEvents = log; }

    template <class V>
    void VisitFields(V& v) {
        BaseController::VisitFields(v);
        v("m_requestsFetch", m_requestsFetch);
        v("m_logConnectionEvents", m_logConnectionEvents);
        v("m_webRequestAddressList", m_webRequestAddressList);
    }

private:
    engine::Routine CheckRoutine(std::function<void(bool)> callback);

    Corvane::RequestsFetch m_requestsFetch = Corvane::RequestsFetch::Any;
    bool m_logConnectionEvents = false;
    std::vector<std::string> m_webRequestAddressList;
};

}  // namespace Corvane

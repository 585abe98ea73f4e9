// The connection check.
#include "framework/Controllers/ConnectionController.h"

#include "engine/platform/WebRequest.h"
#include "framework/Controllers/LogController.h"

namespace Corvane {

// Reduces a list of GET requests to one yes or no and hands it to a callback.
// CheckInternetConnection answers at once when no connection is required; otherwise it starts
// CheckRoutine, which awaits the addresses in turn, collects the responses and folds them by the
// mode.
void ConnectionController::CheckInternetConnection(std::function<void(bool)> callback) {
    if (m_requestsFetch == RequestsFetch::NoConnectionRequired) {
        if (callback) {
            callback(true);
        }
        return;
    }
    // The callback is moved into the routine's own parameter, which lives in the coroutine until
    // the requests have ended.
    StartRoutine(CheckRoutine(std::move(callback)));
}

engine::Routine ConnectionController::CheckRoutine(std::function<void(bool)> callback) {
    std::vector<engine::WebResponse> requests;
    // A copy: the list may be edited while a request is out.
    const std::vector<std::string> addresses = m_webRequestAddressList;
    for (const std::string& address : addresses) {
        engine::WebRequest request = engine::WebRequest::Get(address);
        co_await request;
        requests.push_back(request.Result());
        if (m_logConnectionEvents) {
            Log("Connection " + std::string(requests.back().Ok ? "success" : "fail") +
                    " (address: " + address + ")",
                m_logColor);
        }
    }
    // The mode is read only now, so a change made while requests were out applies. Responses of
    // success, fail, success give true for Any and false for All.
    bool result = false;
    if (m_requestsFetch == RequestsFetch::Any) {
        for (const auto& r : requests) {
            result = result || r.Ok;
        }
    } else if (m_requestsFetch == RequestsFetch::All) {
        result = true;
        for (const auto& r : requests) {
            result = result && r.Ok;
        }
    }
    if (callback) {
        callback(result);
    }
}

}  // namespace Corvane

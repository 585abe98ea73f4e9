// Web GET requests on libcurl.
#include "engine/platform/WebRequest.h"

#include <curl/curl.h>

#include <mutex>
#include <thread>

#include "engine/routine/MainThreadQueue.h"

namespace engine {

namespace {

// Fetches web addresses with libcurl, either blocking the caller or on a detached thread. The
// blocking call does all the transfer work; the asynchronous one runs it on a worker and posts the
// response to the main-thread queue, where it is stored in state shared with the handle.
constexpr size_t kMaxBody = 1 << 20;

void GlobalInit() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

size_t CollectBody(char* data, size_t size, size_t count, void* user) {
    auto* body = static_cast<std::string*>(user);
    const size_t bytes = size * count;
    // A body of exactly 1048576 bytes passes; one byte more stops the transfer, and the chunk that
    // crosses the limit is not appended.
    if (body->size() + bytes > kMaxBody) {
        return 0;  // ends the transfer with a write error
    }
    body->append(data, bytes);
    return bytes;
}

bool IsWebAddress(const std::string& url) {
    return url.rfind("http://", 0) == 0 || url.rfind("https://", 0) == 0;
}

}  // namespace

WebResponse WebGet(const std::string& url, std::chrono::milliseconds timeout) {
    WebResponse response;
    if (!IsWebAddress(url)) {
        response.Error = "not a web address: '" + url + "'";
        return response;
    }
    GlobalInit();
    CURL* curl = curl_easy_init();
    if (curl == nullptr) {
        response.Error = "could not start a web request";
        return response;
    }
    char errorText[CURL_ERROR_SIZE] = {};
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, 5L);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, static_cast<long>(timeout.count()));
    // Keeps libcurl from using signals for timeouts, which matters because this also runs on
    // worker threads.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, errorText);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &CollectBody);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &response.Body);
    const CURLcode code = curl_easy_perform(curl);
    // Status stays 0 when no response arrived.
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &response.Status);
    curl_easy_cleanup(curl);
    if (code != CURLE_OK) {
        // The buffer holds the more specific message when libcurl wrote one; otherwise the generic
        // text for the code is used.
        response.Error = errorText[0] != '\0' ? errorText : curl_easy_strerror(code);
    } else if (response.Status >= 400) {
        // A 404 is a completed transfer to libcurl, so it is turned into an error here; the
        // received body is kept.
        response.Error = "HTTP status " + std::to_string(response.Status);
    } else {
        response.Ok = true;
    }
    return response;
}

struct WebRequest::State {
    std::string Url;
    WebResponse Response;
    bool Done = false;  // main thread only
};

WebRequest WebRequest::Get(std::string url, std::chrono::milliseconds timeout) {
    WebRequest request;
    request.m_state = std::make_shared<State>();
    request.m_state->Url = std::move(url);
    // The captured pointer keeps the state alive if every handle is dropped. Url is set before the
    // thread starts and only read afterwards.
    std::thread([state = request.m_state, timeout] {
        WebResponse response = WebGet(state->Url, timeout);
        // The worker never writes Response or Done itself; both change inside the posted callback,
        // so main-thread readers need no lock.
        MainThreadQueue::Shared().Post([state, response = std::move(response)]() mutable {
            state->Response = std::move(response);
            state->Done = true;
        });
    }).detach();
    return request;
}

bool WebRequest::IsDone() const {
    return m_state && m_state->Done;
}

// A default-constructed or unfinished request yields a shared empty response, so the reference is
// valid in either case.
const WebResponse& WebRequest::Result() const {
    static const WebResponse empty;
    return m_state && m_state->Done ? m_state->Response : empty;
}

const std::string& WebRequest::Url() const {
    static const std::string empty;
    return m_state ? m_state->Url : empty;
}

}  // namespace engine

// The desktop's session recording.
#include "engine/platform/SessionRecording.h"

#include <algorithm>
#include <stdexcept>

#include "engine/base/Log.h"

namespace engine {

// Checks the project key before any options carry it, and answers every start request on the
// desktop with a log line and false. The length is tested first, so 39 characters fail without a
// scan, and uppercase A to F is rejected.
bool SessionRecordingOptions::IsValidProjectKey(std::string_view projectKey) {
    return projectKey.size() == 40 && std::all_of(projectKey.begin(), projectKey.end(), [](char c) {
               return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
           });
}

SessionRecordingOptions SessionRecordingOptions::FromProjectKey(std::string_view projectKey) {
    if (!IsValidProjectKey(projectKey)) {
        // Only the length is reported, so "abc" yields "(3 characters given)" and the key stays
        // out of the message.
        throw std::invalid_argument(
            "The session-recording project key is not 40 lowercase hexadecimal characters (" +
            std::to_string(projectKey.size()) + " characters given)");
    }
    SessionRecordingOptions options;
    options.m_projectKey = std::string(projectKey);
    return options;
}

bool UnavailableSessionRecorder::StartRecording(const SessionRecordingOptions&) {
    WriteLog(LogChannel::Plain, "Session recording is not available on this desktop");
    return false;
}

}  // namespace engine

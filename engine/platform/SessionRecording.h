// Session recording: the service interface and the desktop's answer that there is none.
#pragma once

#include <string>
#include <string_view>

namespace engine {

/// The set-up of a recording session. The project key identifies the project to the service and is
/// never written to a log.
class SessionRecordingOptions {
public:
    /// Options for `projectKey`, which must be 40 lowercase hexadecimal characters; anything else throws
    /// `std::invalid_argument` with a message that does not quote the key.
    static SessionRecordingOptions FromProjectKey(std::string_view projectKey);
    static bool IsValidProjectKey(std::string_view projectKey);

    const std::string& ProjectKey() const { return m_projectKey; }

private:
    std::string m_projectKey;
};

class ISessionRecorder {
public:
    virtual ~ISessionRecorder() = default;
    /// Starts recording; false when recording did not start.
    virtual bool StartRecording(const SessionRecordingOptions& options) = 0;
};

/// The desktop has no session recording: starting logs "Session recording is not available on this
/// desktop" and records nothing.
class UnavailableSessionRecorder final : public ISessionRecorder {
public:
    bool StartRecording(const SessionRecordingOptions& options) override;
};

}  // namespace engine

// The app-events SDK of a social platform, and the desktop's no-op stand-in.
#pragma once

namespace engine {

class IAppEvents {
public:
    virtual ~IAppEvents() = default;
    virtual bool IsInitialized() const = 0;
    /// Initialises the SDK (no callbacks).
    virtual void Initialize() = 0;
    /// Reports that the app was activated.
    virtual void ActivateApp() = 0;
};

/// Sends nothing anywhere: `Initialize` marks it initialised and logs "App events: initialised (nothing
/// is sent on this desktop)"; `ActivateApp` logs "App events: app activated (nothing is sent on this
/// desktop)".
class LocalAppEvents final : public IAppEvents {
public:
    bool IsInitialized() const override { return m_initialized; }
    void Initialize() override;
    void ActivateApp() override;

private:
    bool m_initialized = false;
};

}  // namespace engine

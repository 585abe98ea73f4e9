// Session recording and app events on the desktop: nothing recorded or sent, and the project key never
// logged.
#include "engine/platform/SessionRecording.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/base/Log.h"
#include "engine/platform/AppEvents.h"
#include "engine/platform/PlatformServices.h"

namespace engine {
namespace {

constexpr const char* kKey = "0123456789abcdef0123456789abcdef01234567";

TEST(SessionRecording, StartingSaysRecordingIsNotAvailableAndNeverLogsTheKey) {
    ScopedLogCapture log;
    UnavailableSessionRecorder recorder;
    EXPECT_FALSE(recorder.StartRecording(SessionRecordingOptions::FromProjectKey(kKey)));
    EXPECT_TRUE(log.Contains("Session recording is not available on this desktop"));
    EXPECT_FALSE(log.Contains(kKey));
}

TEST(SessionRecording, OnlyFortyLowercaseHexCharactersMakeAKeyAndTheRefusalDoesNotQuoteIt) {
    EXPECT_TRUE(SessionRecordingOptions::IsValidProjectKey(kKey));
    // The cases are an empty key, one of 39 characters, one of 41, one with capitals and one
    // ending in 'g'.
    for (const char* bad :
         {"", "0123456789abcdef0123456789abcdef0123456", "0123456789abcdef0123456789abcdef012345678",
          "0123456789ABCDEF0123456789abcdef01234567", "0123456789abcdef0123456789abcdef0123456g"}) {
        try {
            SessionRecordingOptions::FromProjectKey(bad);
            ADD_FAILURE() << "accepted " << bad;
        } catch (const std::invalid_argument& error) {
            // Searching for an empty string succeeds at position 0 of any text, so the check for a
            // quoted key makes sense only for the others.
            if (bad[0] != '\0') {
                EXPECT_EQ(std::string(error.what()).find(bad), std::string::npos) << error.what();
            }
            EXPECT_NE(std::string(error.what()).find("40 lowercase hexadecimal"), std::string::npos);
        }
    }
}

TEST(AppEvents, InitialisingAndActivatingOnlyLog) {
    ScopedLogCapture log;
    LocalAppEvents events;
    EXPECT_FALSE(events.IsInitialized());
    events.Initialize();
    EXPECT_TRUE(events.IsInitialized());
    EXPECT_FALSE(log.Contains("app activated"));
    events.ActivateApp();
    EXPECT_TRUE(log.Contains("App events: app activated"));
}

TEST(PlatformServices, TheDesktopStandInsUntilATestPutsOthersInPlace) {
    const PlatformServices& services = CurrentPlatformServices();
    EXPECT_NE(dynamic_cast<LocalAnalyticsSink*>(services.Tracker), nullptr);
    // Tracker and EventLogger are one and the same sink. The casts bring both pointers to a common
    // type for the comparison.
    EXPECT_EQ(dynamic_cast<LocalAnalyticsSink*>(services.Tracker),
              dynamic_cast<LocalAnalyticsSink*>(services.EventLogger));
    ISessionRecorder* before = services.SessionRecorder;
    LocalAppEvents other;
    {
        // Only AppEvents is named here, and a service left out of the replacement stays as it was.
        ScopedPlatformServices scoped({.AppEvents = &other});
        EXPECT_EQ(CurrentPlatformServices().AppEvents, &other);
        EXPECT_EQ(CurrentPlatformServices().SessionRecorder, before);
    }
    EXPECT_NE(CurrentPlatformServices().AppEvents, &other);
}

}  // namespace
}  // namespace engine

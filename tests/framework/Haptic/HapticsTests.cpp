// The haptics bridge on a desktop and on a stand-in phone, and the service's gate.
#include "framework/Haptic/HapticsController.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/platform/Device.h"
#include "framework/Haptic/HapticImpacts.h"
#include "framework/Haptic/Haptics.h"

namespace Corvane {
namespace {

/// Records what the bridge asks of a phone's vibrator.
class RecordingVibrator : public engine::IVibratorService {
public:
    // Each call becomes a short text, so a test can compare kind, arguments and order in one list;
    // for patterns only the length and the repeat value are kept.
    void Vibrate(std::int64_t ms) override { Calls.push_back("vibrate " + std::to_string(ms)); }
    void Vibrate(std::span<const std::int64_t> pattern, int repeat) override {
        Calls.push_back("pattern " + std::to_string(pattern.size()) + " " + std::to_string(repeat));
    }
    void VibrateOneShot(std::int64_t ms, int amplitude) override {
        Calls.push_back("oneshot " + std::to_string(ms) + " " + std::to_string(amplitude));
    }
    void VibrateWaveform(std::span<const std::int64_t> pattern, int repeat) override {
        Calls.push_back("waveform " + std::to_string(pattern.size()) + " " + std::to_string(repeat));
    }
    void VibrateDefault() override { Calls.push_back("default"); }
    void Cancel() override { Calls.push_back("cancel"); }
    // Not recorded, so asking for a vibrator leaves the list of calls unchanged.
    bool HasVibrator() override { return true; }
    std::vector<std::string> Calls;
};

// The returned device keeps a pointer to the vibrator, so the vibrator has to outlive it; the
// tests declare it before the ScopedDevice.
engine::DeviceInfo Phone(const char* os, RecordingVibrator& vibrator) {
    engine::DeviceInfo phone;
    phone.Platform = engine::DevicePlatform::Android;
    phone.OperatingSystem = os;
    phone.Vibrator = &vibrator;
    return phone;
}

TEST(Haptics, OnADesktopInitOnlyMarksTheBridgeAndEveryCallDoesNothing) {
    RecordingVibrator vibrator;
    engine::DeviceInfo desktop;
    desktop.Vibrator = &vibrator;  // even with one somehow present
    engine::ScopedDevice scoped(desktop);
    // The bridge's state is static and would otherwise carry over from an earlier test.
    Haptics::ResetForTests();
    Haptics::Init();
    EXPECT_TRUE(Haptics::Initialized());
    EXPECT_EQ(Haptics::AndroidVersion(), 0);
    Haptics::Vibrate(50);
    Haptics::VibrateNope();
    Haptics::Vibrate();
    Haptics::Cancel();
    // The platform decides here, not the pointer: a vibrator is set, yet the answer is false and
    // no call reaches it.
    EXPECT_FALSE(Haptics::HasVibrator());
    EXPECT_TRUE(vibrator.Calls.empty());
}

TEST(Haptics, APhoneGetsEffectsFromLevel26AndThePlainCallsBelow) {
    struct Case {
        const char* Os;
        int Level;
        std::vector<std::string> Expected;
    };
    // 26 and 25 lie on either side of the switch: Pop is a one-shot of 50 at 26 and a plain
    // vibrate of 50 at 25. The default vibration and cancel are the same on both.
    const Case cases[] = {
        {"Android OS 13 / API-33 (TQ3A)",
         33,
         {"oneshot 50 -1", "oneshot 100 -1", "waveform 4 -1", "default", "cancel"}},
        {"Android OS 8.0 / API-26 (OPR)",
         26,
         {"oneshot 50 -1", "oneshot 100 -1", "waveform 4 -1", "default", "cancel"}},
        {"Android OS 7.1 / API-25 (NMF)",
         25,
         {"vibrate 50", "vibrate 100", "pattern 4 -1", "default", "cancel"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Os);
        RecordingVibrator vibrator;
        engine::ScopedDevice scoped(Phone(c.Os, vibrator));
        // The level is the number after API- in the system string. It follows the current device
        // on each round, with no reset in between.
        EXPECT_EQ(Haptics::AndroidVersion(), c.Level);
        Haptics::VibratePop();
        Haptics::VibratePeek();
        Haptics::VibrateNope();
        Haptics::Vibrate();
        Haptics::Cancel();
        EXPECT_EQ(vibrator.Calls, c.Expected);
        EXPECT_TRUE(Haptics::HasVibrator());
    }
}

TEST(HapticsController, DisabledStopsVibrationsButNotCancelAndPlacementsPickTheCall) {
    RecordingVibrator vibrator;
    engine::ScopedDevice scoped(Phone("Android OS 13 / API-33", vibrator));
    HapticsController haptics;
    haptics.HapticPlacementsList.push_back({HapticEvent::Default, HapticType::Peek});

    // The placement list maps Default to Peek, hence the one-shot of 100.
    haptics.PlacementVibrate(HapticEvent::Default);
    haptics.VibratePop();
    haptics.SetEnabled(false);
    haptics.VibratePop();
    haptics.Vibrate(10);
    haptics.PlacementVibrate(HapticEvent::Default);
    haptics.Cancel();
    EXPECT_EQ(vibrator.Calls, (std::vector<std::string>{"oneshot 100 -1", "oneshot 50 -1", "cancel"}));

    haptics.HapticPlacementsList.clear();
    // The service is still disabled at this point, so the search for the event does not depend on
    // the switch: a missing placement throws even then.
    EXPECT_THROW(haptics.PlacementVibrate(HapticEvent::Default), std::out_of_range);
}

TEST(HapticImpacts, ImpactsTapThePhoneOnlyWhileTheGlobalSwitchIsOn) {
    RecordingVibrator vibrator;
    engine::ScopedDevice scoped(Phone("Android OS 13 / API-33 (TQ3A)", vibrator));
    HapticImpacts::ResetForTests();
    EXPECT_TRUE(HapticImpacts::HapticsActive());
    HapticImpacts::Impact(HapticImpact::Light);
    HapticImpacts::Impact(HapticImpact::Medium);
    HapticImpacts::Impact(HapticImpact::Heavy);
    HapticImpacts::SetHapticsActive(false);
    EXPECT_FALSE(HapticImpacts::HapticsActive());
    // Dropped, not held back: after switching on again only the next Light adds a call.
    HapticImpacts::Impact(HapticImpact::Heavy);
    HapticImpacts::SetHapticsActive(true);
    HapticImpacts::Impact(HapticImpact::Light);
    EXPECT_EQ(vibrator.Calls,
              (std::vector<std::string>{"oneshot 10 -1", "oneshot 20 -1", "oneshot 40 -1", "oneshot 10 -1"}));
    // The switch is static, so it is reset again for the tests that follow.
    HapticImpacts::ResetForTests();
}

}  // namespace
}  // namespace Corvane

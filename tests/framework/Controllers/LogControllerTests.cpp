// Log lines: the bold coloured prefix, the level mask and the channels.
#include "framework/Controllers/LogController.h"

#include <gtest/gtest.h>

#include "engine/base/Log.h"
#include "engine/core/Scene.h"

namespace Corvane {
namespace {

// Checks the text and the routing of log lines. The static BoldText turns a label and a colour
// into the marked-up prefix, an instance's Log puts that prefix before the message if its level
// mask lets the line through, and the static PrintLog picks the channel from the level. A log
// capture collects what arrives, in order, so lines are checked by index.
TEST(LogController, BoldTextWritesTheColourAsEightUpperCaseHexDigitsCutToWholeBytes) {
    struct Case {
        engine::Color Color;
        const char* Expected;
    };
    // Channels are clamped to 0..1, scaled by 255 and truncated: 0.999 gives 254.7 and FE, 0.5
    // gives 127.5 and 7F, 0.1 gives 25.5 and 19, while 2.0 ends at FF and -1.0 at 00.
    const Case cases[] = {
        {{1, 1, 1, 1}, "<b><color=#FFFFFFFF>[Initialize]</color></b>"},
        {{1, 0.92156863f, 0.015686275f, 1}, "<b><color=#FFEB04FF>[Initialize]</color></b>"},
        {{0.999f, 0.5f, 0.0f, 0.0f}, "<b><color=#FE7F0000>[Initialize]</color></b>"},
        {{2.0f, -1.0f, 0.1f, 1.0f}, "<b><color=#FF0019FF>[Initialize]</color></b>"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(LogController::BoldText("Initialize", c.Color), c.Expected);
    }
}

TEST(LogController, PassesALineOnlyWhenEveryBitOfItsLevelIsEnabledAndRoutesWarningsAndErrors) {
    engine::ScopedLogCapture log;
    engine::Scene scene;
    auto& logger = scene.CreateObject("Log").AddComponent<LogController>();
    EXPECT_EQ(logger.Level(), LogController::LogLevel::LogAll);  // unless authored
    logger.SetLevel(LogLevel::Info | LogLevel::Error);
    const engine::Color white;

    logger.Log("dropped debug", white, logger, LogLevel::Debug);
    logger.Log("dropped mixed", white, logger, LogLevel::Info | LogLevel::Warning);
    logger.Log("kept info", white, logger, LogLevel::Info);
    logger.Log("kept error", white, logger, LogLevel::Error);
    logger.Log("with object", white, logger, logger.GetObject(), LogLevel::Info);

    ASSERT_EQ(log.Lines().size(), 3u);
    EXPECT_EQ(log.Lines()[0].Text, "<b><color=#FFFFFFFF>[Corvane::LogController]</color></b> kept info");
    EXPECT_EQ(log.Lines()[0].Channel, engine::LogChannel::Plain);
    EXPECT_EQ(log.Lines()[1].Channel, engine::LogChannel::Error);
    EXPECT_EQ(log.Lines()[2].Text,
              "<b><color=#FFFFFFFF>[Corvane::LogController]</color></b> with object Log (SceneObject)");

    // PrintLog has no instance and so no mask: the warning is written although the logger above
    // enables only Info and Error. A level that combines two bits matches neither special channel
    // and goes out as Plain.
    LogController::PrintLog("w", LogLevel::Warning);
    LogController::PrintLog("combined", LogLevel::Warning | LogLevel::Error);
    EXPECT_EQ(log.Lines()[3].Channel, engine::LogChannel::Warning);
    EXPECT_EQ(log.Lines()[4].Channel, engine::LogChannel::Plain);
}

}  // namespace
}  // namespace Corvane

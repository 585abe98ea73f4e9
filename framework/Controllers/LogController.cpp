// The logging service.
#include "framework/Controllers/LogController.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"

namespace Corvane {

namespace {

// Turns a message into a level-filtered line with a coloured type name in front. LogTyped tests
// the level first, builds the prefix through BoldText, whose colour digits come from ChannelByte,
// and passes the text to PrintLog, which picks the platform channel. PrintLog does no filtering,
// so a direct call to it writes whatever m_logLevel holds.
int ChannelByte(float channel) {
    // Cut, not rounded; out-of-range channels are held to a byte.
    const float scaled = channel * 255.0f;
    // Negated so that NaN, which fails every comparison, also gives 0 and never reaches the cast.
    if (!(scaled > 0.0f)) {
        return 0;
    }
    // A channel of 0.5 scales to 127.5 and gives 127; 2.0 scales to 510 and is held to 255.
    return std::min(255, static_cast<int>(scaled));
}

}  // namespace

std::string LogController::BoldText(std::string_view text, const engine::Color& color) {
    return fmt::format("<b><color=#{:02X}{:02X}{:02X}{:02X}>[{}]</color></b>", ChannelByte(color.r),
                       ChannelByte(color.g), ChannelByte(color.b), ChannelByte(color.a), text);
}

void LogController::PrintLog(std::string_view message, LogLevel logLevel) {
    // Whole values are compared, not bits, so a combined Warning | Error (12) goes to the plain
    // channel.
    const engine::LogChannel channel = logLevel == LogLevel::Warning ? engine::LogChannel::Warning
                                       : logLevel == LogLevel::Error ? engine::LogChannel::Error
                                                                     : engine::LogChannel::Plain;
    engine::WriteLog(channel, message);
}

bool LogController::IsEnabled(LogLevel logLevel) const {
    // With Info | Error enabled (10), Error (8) passes, while Warning | Error (12) keeps only 8
    // and is refused.
    return (ToMask(m_logLevel) & ToMask(logLevel)) == ToMask(logLevel);
}

void LogController::LogTyped(std::string_view message, const engine::Color& color, const std::type_info& type,
                             const engine::SceneObject* logObject, LogLevel logLevel) const {
    if (!IsEnabled(logLevel)) {
        return;
    }
    const std::string prefix = BoldText(engine::TypeNameOf(type).Full, color);
    if (logObject == nullptr) {
        PrintLog(prefix + " " + std::string(message), logLevel);
    } else {
        PrintLog(fmt::format("{} {} {} (SceneObject)", prefix, message, logObject->Name()), logLevel);
    }
}

}  // namespace Corvane

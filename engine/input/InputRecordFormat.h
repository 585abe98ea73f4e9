// The text form of input recordings, shared by the recorder and the replay.
#pragma once

#include "engine/input/InputEvent.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// The first line of every recording: the format's name and version.
inline constexpr std::string_view InputRecordMagic = "quellar-input";
inline constexpr int InputRecordVersion = 1;

/// The longest time step a frame of a run takes (a longer frame is shortened to it), so the longest one a
/// recording may hold.
inline constexpr double MaxFrameSeconds = 0.1;
/// The largest frame number a recording may hold: more than 200 days of frames at 120 a second, which no
/// run reaches; a larger one would have a replay run on for years.
inline constexpr int64_t MaxRecordedFrame = 2147483647;

/// The keyword that starts an event's line ("down", "move", "up", "key_down", "key_up", "window").
std::string_view InputEventKeyword(InputEventType type);
std::optional<InputEventType> InputEventTypeFromKeyword(std::string_view keyword);
/// One event as a line without its newline, numbers written so that they read back exactly.
std::string FormatInputEvent(const InputEvent& event);
/// A number written so that it reads back exactly.
std::string FormatExact(double value);
std::string FormatExact(float value);

}  // namespace engine

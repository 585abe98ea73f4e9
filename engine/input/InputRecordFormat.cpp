// Keywords and exact number formatting of input recordings.
#include "engine/input/InputRecordFormat.h"

#include <array>
#include <charconv>

namespace engine {
namespace {

// Indexed by the enumerator's value, so the order must match `InputEventType`; both lookups below
// rely on it.
constexpr std::array<std::string_view, 6> Keywords = {"down", "move", "up", "key_down", "key_up", "window"};

template <class T>
std::string Exact(T value) {
    // Without a precision, `to_chars` writes the shortest text that reads back to the same value,
    // at most 24 characters for a double, so the buffer is large enough.
    std::array<char, 64> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    return std::string(buffer.data(), result.ptr);
}

}  // namespace

std::string_view InputEventKeyword(InputEventType type) {
    return Keywords.at(static_cast<size_t>(type));
}

std::optional<InputEventType> InputEventTypeFromKeyword(std::string_view keyword) {
    for (size_t i = 0; i < Keywords.size(); ++i) {
        if (Keywords[i] == keyword) {
            return static_cast<InputEventType>(i);
        }
    }
    return std::nullopt;
}

std::string FormatExact(double value) {
    return Exact(value);
}
// Kept apart from the double overload so that 0.1f is written as "0.1"; widened to double first it
// would become "0.10000000149011612".
std::string FormatExact(float value) {
    return Exact(value);
}

std::string FormatInputEvent(const InputEvent& event) {
    std::string line(InputEventKeyword(event.Type));
    if (event.Type == InputEventType::KeyDown || event.Type == InputEventType::KeyUp) {
        line += ' ';
        line += KeyName(event.KeyCode);
    } else {
        line += ' ' + FormatExact(event.Position.x) + ' ' + FormatExact(event.Position.y);
    }
    return line;
}

}  // namespace engine

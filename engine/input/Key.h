// The keyboard keys the game reads, their names in input recordings, and their SDL key codes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

namespace engine {

// clang-format off
/// A key the input service tracks. Keys not listed are ignored.
enum class Key : uint8_t {
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Num0, Num1, Num2, Num3, Num4, Num5, Num6, Num7, Num8, Num9,
    Left, Right, Up, Down,
    Space, Enter, Escape, Tab, Backspace, LeftShift, RightShift, LeftControl, RightControl,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    Count
};
// clang-format on

constexpr size_t KeyCount = static_cast<size_t>(Key::Count);

/// The key's name as input recordings write it ("A", "Num0", "Left", "Space", "F1").
std::string_view KeyName(Key key);
/// The key of that name (exact spelling), if any.
std::optional<Key> KeyFromName(std::string_view name);
/// The key for an SDL key code (`SDL_Keycode`), if it is one the game tracks.
std::optional<Key> KeyFromSdlKeycode(int32_t keycode);

}  // namespace engine

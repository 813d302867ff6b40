#pragma once

#include "engine/core/reflection/enum.h"

namespace engine {

// clang-format off
/// A keyboard key by position. A to Z, the digits and F1 to F12 are each consecutive. A phone's back key is Escape.
ENGINE_ENUM(Key, None,
            A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
            Digit0, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,
            F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
            Left, Right, Up, Down, Space, Enter, Escape, Backspace, Delete, Tab, Home, End, Shift, Control, Alt,
            Backslash);
// clang-format on

}  // namespace engine

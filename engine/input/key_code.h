#pragma once

#include "engine/base/enum_names.h"

namespace pomvel {

// clang-format off
enum class KeyCode {
  Backspace, Tab, Return, Escape, Space, Delete,
  Digit0, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,
  A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
  Up, Down, Right, Left, Home, End, PageUp, PageDown,
  F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
  LeftShift, RightShift, LeftCtrl, RightCtrl, LeftAlt, RightAlt,
  Mouse0, Mouse1, Mouse2,
};

/// The keys are named as SDL names them. The mouse buttons are left, right and middle.
constexpr auto EnumNames(KeyCode) {
  return Names(
      "Backspace", "Tab", "Return", "Escape", "Space", "Delete",
      "0", "1", "2", "3", "4", "5", "6", "7", "8", "9",
      "A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M",
      "N", "O", "P", "Q", "R", "S", "T", "U", "V", "W", "X", "Y", "Z",
      "Up", "Down", "Right", "Left", "Home", "End", "PageUp", "PageDown",
      "F1", "F2", "F3", "F4", "F5", "F6", "F7", "F8", "F9", "F10", "F11", "F12",
      "Left Shift", "Right Shift", "Left Ctrl", "Right Ctrl", "Left Alt", "Right Alt",
      "Mouse0", "Mouse1", "Mouse2");
}
// clang-format on

}  // namespace pomvel

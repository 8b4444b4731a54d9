#pragma once

namespace engine {

// The keys the game and its developer shortcuts read. Escape doubles as the device back key.
enum class KeyCode {
  None,
  Escape,
  Return,
  Backspace,
  Space,
  Tab,
  LeftShift,
  RightShift,
  LeftControl,
  RightControl,
  UpArrow,
  DownArrow,
  LeftArrow,
  RightArrow,
  Alpha0, Alpha1, Alpha2, Alpha3, Alpha4, Alpha5, Alpha6, Alpha7, Alpha8, Alpha9,
  A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
  Count
};

}  // namespace engine

// The one conversion between a window's outer size (frame, title bar and menu bar included) and its
// client size. The windows were laid out for a frame of 4 px on each side and a 19 px title bar; fixed
// frames are given by their client size, so they need no conversion.
#pragma once

#include "common/window_data.h"

#include <QSize>

namespace cifrolad {

inline constexpr int kFrameBorder = 4;
inline constexpr int kTitleBarHeight = 19;

inline QSize ClientSize(const WindowData& window) {
  if (window.frame != Frame::Resizable) {
    return window.size;
  }
  return window.size - QSize(2 * kFrameBorder, 2 * kFrameBorder + kTitleBarHeight);
}

// Every frame kind has the same border and title bar, so the outer size follows from the client size.
inline QSize OuterSize(QSize client) {
  return client + QSize(2 * kFrameBorder, 2 * kFrameBorder + kTitleBarHeight);
}

}  // namespace cifrolad

// The frames a window may have, and the one conversion between a window's outer size (frame, title bar and
// menu bar included) and its client size. The windows were laid out for a frame of 4 px on each side and a
// 19 px title bar; fixed frames are given by their client size, so they need no conversion.
#pragma once

#include <QMargins>
#include <QSize>

namespace cifrolad {

inline constexpr int kFrameBorder = 4;
inline constexpr int kTitleBarHeight = 19;

// Resizable: the ordinary frame with the system buttons (sizes are given as outer sizes).
// SingleFixed: a fixed frame with the system buttons; Dialog: fixed, close button only (client sizes).
enum class Frame { Resizable, SingleFixed, Dialog };

// The client size of a window whose table gives `size` for `frame`.
inline QSize ClientSize(QSize size, Frame frame) {
  if (frame != Frame::Resizable) {
    return size;
  }
  return size - QSize(2 * kFrameBorder, 2 * kFrameBorder + kTitleBarHeight);
}

// The frame a window manager draws around every window, as the tables were laid out for; used until
// the real frame of a window is known.
inline constexpr QMargins kAssumedFrame{kFrameBorder, kFrameBorder + kTitleBarHeight, kFrameBorder,
                                        kFrameBorder};

}  // namespace cifrolad

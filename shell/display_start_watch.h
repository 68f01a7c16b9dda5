// Watches Qt connect to the window system while the application object is made.
//
// Qt aborts (exit status 134) when the display it is given answers no more: a DISPLAY left behind by a
// closed session, a dead WAYLAND_DISPLAY. It says so in English, in several lines, ending with advice to
// reinstall the program, which is wrong here. While a watch lives, Qt's messages are held back; if Qt
// then gives up because no display could be reached, the process ends with the given one line and
// status 1, as when no display is named at all. Every other failure, and every message of a start that
// succeeds, goes on as Qt wrote it.
#pragma once

#include <QtGlobal>

namespace cifrolad {

class DisplayStartWatch {
 public:
  // `unreachable` is the whole line to print, newline included; it must outlive the watch.
  explicit DisplayStartWatch(const char* unreachable);
  // Passes the held messages on.
  ~DisplayStartWatch();
  DisplayStartWatch(const DisplayStartWatch&) = delete;
  DisplayStartWatch& operator=(const DisplayStartWatch&) = delete;

 private:
  QtMessageHandler previous_;
};

}  // namespace cifrolad

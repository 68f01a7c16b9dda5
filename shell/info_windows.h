// The two windows of fixed text: what the program is for ("О программе") and who wrote it ("Об авторе").
// They have no handlers of their own; the close button or Esc returns to the main window.
#pragma once

#include "common/window/window.h"

#include <memory>

namespace cifrolad {

// The object names of the two windows and of their controls: tests, tools and assistive technology find
// them by these names, so they never change.
namespace about_window_names {
inline constexpr char kWindow[] = "Form15";
inline constexpr char kPanel[] = "Panel1";
// What the program is for, on the panel.
inline constexpr char kText[] = "Label1";
}  // namespace about_window_names

namespace author_window_names {
inline constexpr char kWindow[] = "Form16";
// Reads "Автор: ...".
inline constexpr char kText[] = "Label1";
}  // namespace author_window_names

std::unique_ptr<Window> MakeAboutWindow();
std::unique_ptr<Window> MakeAuthorWindow();

}  // namespace cifrolad

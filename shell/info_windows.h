// The two windows of fixed text: what the program is for ("О программе") and who wrote it ("Об авторе").
// They have no handlers of their own; the close button or Esc returns to the main window.
#pragma once

#include "common/window/window.h"

#include <memory>

namespace cifrolad {

std::unique_ptr<Window> MakeAboutWindow();
std::unique_ptr<Window> MakeAuthorWindow();

}  // namespace cifrolad

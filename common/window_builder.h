// Makes windows from their tables (window_data.h).
#pragma once

#include "common/window_data.h"

#include <span>

class QMenuBar;
class QWidget;

namespace cifrolad {

class Window;

// Applies the window's caption, size, frame, placement, colour and font, and creates its controls in
// table order, which is also their keyboard order.
void BuildWindow(Window& window, const WindowData& window_data, std::span<const ControlData> controls);

// Creates a menu bar at the top of the window from a menu tree; submenus are QMenus and commands
// QActions, each named by its entry's name.
QMenuBar* BuildMenu(QWidget& window, std::span<const MenuEntry> items);

}  // namespace cifrolad

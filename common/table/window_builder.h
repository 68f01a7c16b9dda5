// Makes windows from their tables (window_data.h).
#pragma once

#include "common/table/window_controls.h"
#include "common/table/window_data.h"

#include <span>

class QWidget;

namespace cifrolad {

class Window;

// Applies the window's caption, size, frame, placement, colour and font, and creates its controls in
// table order, which is also their keyboard order. Returns the controls, for the window's code to reach
// them by name.
WindowControls BuildWindow(Window& window, const WindowData& window_data,
                           std::span<const ControlData> controls);

// BuildWindow in its two parts, for a window whose controls are made later (Window::BuildLater): the
// window itself, and then its controls.
void SetUpWindow(Window& window, const WindowData& window_data);
WindowControls BuildControls(Window& window, const WindowData& window_data,
                             std::span<const ControlData> controls);

// Creates a menu bar named `bar_name` at the top of the window from a menu tree; submenus are QMenus and
// commands QActions, each named by its entry's name. Returns the bar, its submenus and its commands.
WindowControls BuildMenu(QWidget& window, const char* bar_name, std::span<const MenuEntry> items);

}  // namespace cifrolad

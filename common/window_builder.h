// Makes windows from their tables (window_data.h) and keeps lines of text pieces from overlapping.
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

// Lays out one line of pieces, given left to right: each piece starts at its own left position from the
// table, or further right where the piece before it has grown (a longer number, a wider font).
void FlowLine(std::span<QWidget* const> pieces);

// A label's size from its text: at least the table's size, wide enough for the text, or for a
// word-wrapping label tall enough at its width.
void FitLabel(QWidget* label);

}  // namespace cifrolad

// A window and its controls remember the geometry and font their table gives them, so the window can be
// laid out again from its table at any scale: a window that does not fit the screen's free area at the
// desktop's scale is laid out smaller as a whole, its geometry and fonts by one factor, and every
// control stays whole. Lines of text pieces and labels that grow for their texts start again from the
// table at the window's present scale.
#pragma once

#include <QFont>
#include <QRect>
#include <QSize>

#include <optional>
#include <span>

class QWidget;

namespace cifrolad {

// Below this the smallest texts of the windows (11 px) could no longer be read; a window that would
// need less is laid out at this scale and moved into the screen's free area from its top-left corner.
inline constexpr double kSmallestTableScale = 0.5;

// Records a control's (or a window's client area's) table geometry, and its font where it has its own.
void KeepTableLayout(QWidget& widget, const QRect& rect, const std::optional<QFont>& font = std::nullopt);

// The control's table geometry at its window's present scale.
QRect TableRect(const QWidget& widget);

// The window's present scale: 1 where it stands as its table gives it.
double TableScale(const QWidget& window);

// Lays the window out at the largest scale, at most 1, at which its client area fits into `room`,
// though never smaller than text stays readable at. Returns whether the scale changed. A window without
// a table is left as it is.
bool FitTableLayout(QWidget& window, QSize room);

// Lays out one line of pieces, given left to right: each piece starts at its own left position from the
// table, or further right where the piece before it has grown (a longer number, a wider font).
void FlowLine(std::span<QWidget* const> pieces);

// A label's size from its text: at least the table's size, wide enough for the text, or for a
// word-wrapping label tall enough at its width.
void FitLabel(QWidget* label);

}  // namespace cifrolad

// Panels: raised frames around groups of controls, as the windows' tables give them.
//
// A panel's frame is drawn by the window it stands in, not by the panel. At a fractional scale a panel
// may start on a fraction of a screen pixel (at 125 % a panel at y = 198 starts at 247.5), and Qt clips
// a widget's own painting to the whole pixels inside it while placing its lines by the fraction: the
// bottom or right line then fell just outside and was lost. The window starts on a whole screen pixel,
// and a line drawn from there always covers at least one row of pixels.
#pragma once

class QFrame;
class QPainter;
class QWidget;

namespace cifrolad {

// A panel with a raised edge, or with a single-line border around the raised edge.
QFrame* MakePanel(bool bordered, QWidget* parent);

// Draws the frames of the window's shown panels, from the window's paint event.
void DrawPanelFrames(QWidget& window, QPainter& painter);

}  // namespace cifrolad

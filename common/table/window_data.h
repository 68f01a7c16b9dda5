// Windows as data: a window and its controls are described by tables of these records and made by
// BuildWindow (window_builder.h). Each control's name becomes its objectName, so code and tests find it.
#pragma once

#include "common/look/ui_defaults.h"
#include "common/window/frame_metrics.h"
#include "common/window/placement.h"

#include <QColor>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QStringList>

namespace cifrolad {

enum class ControlKind {
  Label,
  Edit,        // single-line text box
  MaskedEdit,  // single-line text box with an input mask (`mask`)
  RadioGroup,  // caption `text`, one radio button per entry of `items`
  CheckBox,
  Button,         // push button with a 16 x 16 `picture`; a nonzero `modal_result` closes the window
  Panel,          // raised edge
  BorderedPanel,  // a single-line border around the raised edge
};

struct ControlData {
  ControlKind kind = ControlKind::Label;
  const char* name = "";
  // Left, top, width, height in the parent's client area. A label's size is at least what its text
  // needs (width 0: fitted to the text); a word-wrapping label keeps its width and grows downwards.
  QRect rect;
  const char* text = "";
  int font_px = 0;     // character height in pixels; 0 takes the window's font
  QColor colour = {};  // text colour; invalid takes the window's
  unsigned style = kRegular;
  const char* parent = nullptr;  // the panel that holds the control; null for the window itself
  bool visible = true;
  bool word_wrap = false;
  // A label's text against its edges; a right-aligned label that grows for a longer text grows to the
  // left, so its text keeps ending where the table puts the label's right edge.
  Qt::Alignment align = Qt::AlignLeft | Qt::AlignTop;
  // A label whose appearance is news to the pupil (a verdict): a screen reader speaks it when it shows.
  bool announced = false;
  QStringList items = {};
  const char* mask = nullptr;
  const char* picture = nullptr;  // resource path of the button picture
  int modal_result = 0;
};

struct WindowData {
  const char* name = "";
  const char* caption = "";
  // The outer size for a resizable frame (frame and title bar included), else the client size.
  QSize size;
  Placement placement = Placement::CentreDesktop;
  QPoint position;  // the frame's top-left on the screen, for Placement::Fixed
  Frame frame = Frame::Resizable;
  QColor background = {};  // invalid: the system button-face colour
  int font_px = 11;
  QColor font_colour = {};  // invalid: the window-text colour
};

// One entry of a menu tree. Items with a null parent sit on the menu bar; an item with children is a
// submenu. Items are listed in display order.
struct MenuEntry {
  const char* name = "";
  const char* caption = "";
  const char* parent = nullptr;
};

}  // namespace cifrolad

#include "common/look/table_layout.h"

#include <QAbstractButton>
#include <QIcon>
#include <QLabel>
#include <QLayout>
#include <QPoint>
#include <QVariant>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace cifrolad {
namespace {

constexpr char kTableRect[] = "tableRect";
constexpr char kTableFont[] = "tableFont";
constexpr char kTableIconSize[] = "tableIconSize";
constexpr char kTableScale[] = "tableScale";
// Space kept between two pieces of one line when the first has grown into the second.
constexpr int kPieceGap = 3;

// Scaling every edge in the window's coordinates keeps what touches in the table touching, and what
// lies inside a panel inside it, whatever the rounding.
int ScaledEdge(int edge, double scale) {
  return static_cast<int>(std::lround(edge * scale));
}

// Where the widget's parent stands in its window, by the tables.
QPoint ParentTableOrigin(const QWidget& widget) {
  QPoint origin;
  for (const QWidget* parent = widget.parentWidget(); parent != nullptr && !parent->isWindow();
       parent = parent->parentWidget()) {
    origin += parent->property(kTableRect).toRect().topLeft();
  }
  return origin;
}

// A font never grows against the geometry around it, so a text that fits its control in the table
// fits it at every scale.
QFont ScaledFont(QFont font, double scale) {
  font.setPixelSize(std::max(1, static_cast<int>(std::floor(font.pixelSize() * scale + 1e-9))));
  return font;
}

void ScaleTableLayout(QWidget& window, double scale) {
  window.setProperty(kTableScale, scale);
  if (const QVariant font = window.property(kTableFont); font.isValid()) {
    window.setFont(ScaledFont(font.value<QFont>(), scale));
  }
  const QSize client = TableRect(window).size();
  if (window.minimumSize() == window.maximumSize()) {
    window.setFixedSize(client);
  } else {
    window.resize(client);
  }
  // Parents come before their children, so a panel has its new size before its controls are placed.
  for (QWidget* control : window.findChildren<QWidget*>()) {
    if (!control->property(kTableRect).isValid()) {
      continue;
    }
    if (const QVariant font = control->property(kTableFont); font.isValid()) {
      control->setFont(ScaledFont(font.value<QFont>(), scale));
    }
    // A label that never had a text keeps the size it had for its old font until its contents change;
    // clearing it again makes it measure by the new one.
    if (auto* label = qobject_cast<QLabel*>(control); label != nullptr && label->text().isEmpty()) {
      label->clear();
    }
    if (const QVariant icon = control->property(kTableIconSize); icon.isValid()) {
      const int side = std::max(1, ScaledEdge(icon.toSize().width(), scale));
      static_cast<QAbstractButton*>(control)->setIconSize(QSize(side, side));
    }
    control->setGeometry(TableRect(*control));
    // A hidden window gets no resize events, so a control with its own layout is laid out now.
    if (QLayout* layout = control->layout()) {
      layout->activate();
    }
    FitLabel(control);
  }
  if (QLayout* layout = window.layout()) {
    layout->activate();
  }
}

}  // namespace

void KeepTableLayout(QWidget& widget, const QRect& rect, const std::optional<QFont>& font) {
  widget.setProperty(kTableRect, rect);
  if (font) {
    widget.setProperty(kTableFont, *font);
  }
  // Button pictures are drawn for any size, and grow and shrink with the button's text.
  if (const auto* button = qobject_cast<const QAbstractButton*>(&widget);
      button && !button->icon().isNull()) {
    widget.setProperty(kTableIconSize, button->iconSize());
  }
}

QRect TableRect(const QWidget& widget) {
  const QVariant table = widget.property(kTableRect);
  if (!table.isValid()) {
    return widget.geometry();
  }
  const double scale = TableScale(*widget.window());
  const QRect rect = table.toRect();
  if (widget.isWindow()) {
    return QRect(rect.topLeft(), QSize(ScaledEdge(rect.width(), scale), ScaledEdge(rect.height(), scale)));
  }
  const QPoint origin = ParentTableOrigin(widget);
  const QPoint scaled_origin(ScaledEdge(origin.x(), scale), ScaledEdge(origin.y(), scale));
  const QRect in_window = rect.translated(origin);
  return QRect(QPoint(ScaledEdge(in_window.left(), scale), ScaledEdge(in_window.top(), scale)),
               QPoint(ScaledEdge(in_window.right() + 1, scale) - 1,
                      ScaledEdge(in_window.bottom() + 1, scale) - 1))
      .translated(-scaled_origin);
}

double TableScale(const QWidget& window) {
  const QVariant scale = window.property(kTableScale);
  return scale.isValid() ? scale.toDouble() : 1.0;
}

bool FitTableLayout(QWidget& window, QSize room) {
  const QVariant table = window.property(kTableRect);
  if (!table.isValid() || table.toRect().isEmpty()) {
    return false;
  }
  const QSize client = table.toRect().size();
  const double fit = std::min({1.0, static_cast<double>(room.width()) / client.width(),
                               static_cast<double>(room.height()) / client.height()});
  const double scale = std::max(fit, kSmallestTableScale);
  if (scale == TableScale(window)) {
    return false;
  }
  ScaleTableLayout(window, scale);
  return true;
}

void FlowLine(std::span<QWidget* const> pieces) {
  int previous_right = -1;
  for (QWidget* piece : pieces) {
    int left = TableRect(*piece).x();
    if (previous_right >= 0 && left < previous_right + kPieceGap) {
      left = previous_right + kPieceGap;
    }
    piece->move(left, piece->y());
    previous_right = left + piece->width();
  }
}

void FitLabel(QWidget* widget) {
  auto* label = qobject_cast<QLabel*>(widget);
  if (label == nullptr) {
    return;
  }
  const QRect table = TableRect(*label);
  const QSize hint = label->sizeHint();
  if (label->wordWrap()) {
    const int width = table.width() > 0 ? table.width() : hint.width();
    label->resize(width, std::max(table.height(), label->heightForWidth(width)));
    return;
  }
  const QSize size(std::max(table.width(), hint.width()), std::max(table.height(), hint.height()));
  if (label->alignment() & Qt::AlignRight) {
    label->setGeometry(std::max(0, table.x() + table.width() - size.width()), label->y(), size.width(),
                       size.height());
  } else {
    label->resize(size);
  }
}

}  // namespace cifrolad

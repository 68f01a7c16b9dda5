/*
 * Passes drawing and measuring on to Fusion, stepping in at two points: the state of a menu bar
 * title before it is drawn, and a few sizes after Fusion has given them. Those sizes follow the
 * table scale of the widget's window, asked for anew on each call, so no scale is stored here.
 */
#include "common/look/program_style.h"

#include "common/look/table_layout.h"

#include <QStyleFactory>
#include <QStyleOptionMenuItem>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace cifrolad {

// The proxy takes ownership of the Fusion style made here.
ProgramStyle::ProgramStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

void ProgramStyle::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                               const QWidget* widget) const {
  // The menu bar holds the keyboard focus exactly while it is walked by keys; its current title is then
  // drawn as Fusion draws the title of an open menu.
  if (element == CE_MenuBarItem && widget != nullptr && widget->hasFocus() &&
      (option->state & State_Selected) != 0) {
    if (const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option)) {
      // The caller's option is const, so the pressed state is set on a copy.
      QStyleOptionMenuItem current = *item;
      current.state |= State_Sunken;
      QProxyStyle::drawControl(element, &current, painter, widget);
      return;
    }
  }
  QProxyStyle::drawControl(element, option, painter, widget);
}

int ProgramStyle::pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const {
  const int metric_px = QProxyStyle::pixelMetric(metric, option, widget);
  switch (metric) {
    case PM_ExclusiveIndicatorWidth:
    case PM_ExclusiveIndicatorHeight:
    case PM_IndicatorWidth:
    case PM_IndicatorHeight:
    case PM_RadioButtonLabelSpacing:
    case PM_CheckBoxLabelSpacing:
    case PM_ButtonMargin:
      if (widget != nullptr) {
        const double scale = TableScale(*widget->window());
        // Rounded, but never below one pixel: 13 at a scale of 0.75 is 9.75 and gives 10, while 1
        // at 0.4 would round to 0 and gives 1.
        return std::max(1, static_cast<int>(std::lround(metric_px * scale)));
      }
      return metric_px;
    default:
      return metric_px;
  }
}

}  // namespace cifrolad

#include "common/program_style.h"

#include <QStyleFactory>
#include <QStyleOptionMenuItem>
#include <QWidget>

namespace cifrolad {

ProgramStyle::ProgramStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

void ProgramStyle::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                               const QWidget* widget) const {
  // The menu bar holds the keyboard focus exactly while it is walked by keys; its current title is then
  // drawn as Fusion draws the title of an open menu.
  if (element == CE_MenuBarItem && widget != nullptr && widget->hasFocus() &&
      (option->state & State_Selected) != 0) {
    if (const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option)) {
      QStyleOptionMenuItem current = *item;
      current.state |= State_Sunken;
      QProxyStyle::drawControl(element, &current, painter, widget);
      return;
    }
  }
  QProxyStyle::drawControl(element, option, painter, widget);
}

}  // namespace cifrolad

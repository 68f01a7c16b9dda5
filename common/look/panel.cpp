#include "common/look/panel.h"

#include <QFrame>
#include <QPainter>
#include <QPoint>
#include <QRect>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QVariant>
#include <QWidget>

namespace cifrolad {
namespace {

// Set on every panel: whether it has the border around its edge.
constexpr char kPanelBordered[] = "panelBordered";

}  // namespace

QFrame* MakePanel(bool bordered, QWidget* parent) {
  auto* panel = new QFrame(parent);
  panel->setFrameStyle(QFrame::NoFrame);
  panel->setProperty(kPanelBordered, bordered);
  return panel;
}

void DrawPanelFrames(QWidget& window, QPainter& painter) {
  for (const QFrame* panel : window.findChildren<QFrame*>()) {
    const QVariant bordered = panel->property(kPanelBordered);
    if (!bordered.isValid() || !panel->isVisibleTo(&window)) {
      continue;
    }
    // What the panel as a QFrame would draw: a raised box two pixels wide, or a raised panel edge.
    QStyleOptionFrame option;
    option.initFrom(panel);
    option.rect = QRect(panel->mapTo(&window, QPoint(0, 0)), panel->size());
    option.state |= QStyle::State_Raised;
    option.frameShape = bordered.toBool() ? QFrame::Box : QFrame::Panel;
    option.lineWidth = bordered.toBool() ? 2 : 1;
    option.midLineWidth = 0;
    window.style()->drawControl(QStyle::CE_ShapedFrame, &option, &painter, panel);
  }
}

}  // namespace cifrolad

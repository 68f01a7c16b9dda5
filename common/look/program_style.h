// The program's look: Qt's Fusion style, with the menu bar's place drawn while the menu bar is walked
// by keys. Fusion highlights a menu title only while its menu is open, so a pupil who pressed Alt or F10
// and moved along the titles with the arrows could not see which title they were on. In a window laid
// out smaller than its table, the marks of radio buttons and check boxes and the room around button
// texts shrink with the texts, so every text keeps its place beside them.
#pragma once

#include <QProxyStyle>

namespace cifrolad {

class ProgramStyle : public QProxyStyle {
  Q_OBJECT

 public:
  ProgramStyle();

  void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                   const QWidget* widget) const override;
  int pixelMetric(PixelMetric metric, const QStyleOption* option = nullptr,
                  const QWidget* widget = nullptr) const override;
};

}  // namespace cifrolad

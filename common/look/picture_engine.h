#pragma once

#include <QHash>
#include <QIcon>
#include <QIconEngine>
#include <QImage>
#include <QPixmap>
#include <QSize>
#include <QString>

#include <functional>

class QPainter;
class QRect;

namespace cifrolad {

// Gives QIcon a button picture that is drawn at the very device pixels each size asks for, so a picture
// stays sharp at every screen scale and at every scale a window is fitted to the screen at. Each size is
// drawn once; the other modes (disabled, selected) come from the style, as they do for any picture. Where
// the pixels come from (an SVG file drawn now, or pictures drawn when the program was built) is the
// drawing's business (button_picture.h).
class PictureEngine : public QIconEngine {
 public:
  // Draws the picture's normal look at `device_size`, premultiplied.
  using Drawing = std::function<QImage(const QSize& device_size)>;

  // A QIcon that owns a new engine drawing with `drawing`. Without a drawing the icon is null, and one
  // warning on stderr says that the picture `path` cannot be drawn.
  static QIcon Icon(const QString& path, Drawing drawing);

  void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override;
  QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override;
  QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal scale) override;
  QIconEngine* clone() const override;
  QString key() const override;
  bool isNull() override;

 private:
  explicit PictureEngine(Drawing drawing);

  Drawing drawing_;                   // empty for a picture that cannot be drawn
  QHash<quint64, QPixmap> rendered_;  // by RenderedKey: pixel size and mode
};

}  // namespace cifrolad

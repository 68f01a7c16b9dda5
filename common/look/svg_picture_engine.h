#pragma once

#include <QByteArray>
#include <QHash>
#include <QIcon>
#include <QIconEngine>
#include <QPixmap>
#include <QSize>
#include <QString>

class QPainter;
class QRect;

namespace cifrolad {

// Draws an SVG picture for QIcon with Qt SVG's renderer alone (svg_drawing.h). Qt's own SVG icon engine is a
// plugin that some systems pack apart and leave out (Debian 13), where a QIcon made from an SVG file is
// silently null; this engine needs nothing but the library we link. Each size is rendered once, at the device
// pixels it is asked for, so a picture stays sharp at every screen scale; the other modes (disabled,
// selected) come from the style, as they do for any picture.
class SvgPictureEngine : public QIconEngine {
 public:
  explicit SvgPictureEngine(const QString& path);

  // A QIcon that owns a new engine for `path`; null, with one warning on stderr, when the file cannot be
  // read or is no SVG.
  static QIcon Icon(const QString& path);

  void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override;
  QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override;
  QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal scale) override;
  QIconEngine* clone() const override;
  QString key() const override;
  bool isNull() override;

 private:
  QByteArray contents_;  // the SVG text, read once; empty when it could not be read
  bool drawable_ = false;
  QHash<quint64, QPixmap> rendered_;  // by RenderedKey: pixel size and mode
};

}  // namespace cifrolad

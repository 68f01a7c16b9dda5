#include "common/look/picture_engine.h"

#include <QApplication>
#include <QPainter>
#include <QRect>
#include <QStyle>
#include <QStyleOption>
#include <QtGlobal>

#include <utility>

namespace cifrolad {

namespace {

// Width and height (each far below 2^24) and the mode in one number.
quint64 RenderedKey(const QSize& size, QIcon::Mode mode) {
  return (quint64(size.width()) << 40) | (quint64(size.height()) << 16) | quint64(mode);
}

}  // namespace

PictureEngine::PictureEngine(Drawing drawing) : drawing_(std::move(drawing)) {}

QIcon PictureEngine::Icon(const QString& path, Drawing drawing) {
  if (!drawing) {
    qWarning("cifrolad: the picture %s cannot be drawn; its buttons show their text alone", qPrintable(path));
  }
  return QIcon(new PictureEngine(std::move(drawing)));
}

QPixmap PictureEngine::pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) {
  if (!drawing_ || size.isEmpty()) {
    return {};
  }
  const quint64 cache_key = RenderedKey(size, mode);
  auto found = rendered_.constFind(cache_key);
  if (found != rendered_.constEnd()) {
    return *found;
  }
  QPixmap picture;
  if (mode == QIcon::Normal || mode == QIcon::Active) {
    picture = QPixmap::fromImage(drawing_(size));
  } else {
    // Disabled and selected pictures are the style's variation of the normal one, as for any other icon.
    const QPixmap normal = pixmap(size, QIcon::Normal, state);
    QStyleOption option;
    option.palette = QApplication::palette();
    picture = QApplication::style()->generatedIconPixmap(mode, normal, &option);
  }
  rendered_.insert(cache_key, picture);
  return picture;
}

QPixmap PictureEngine::scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal scale) {
  // QIcon hands over the size in device pixels up to Qt 6.7 and in logical pixels from Qt 6.8 on.
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
  const QSize device_size(qRound(size.width() * scale), qRound(size.height() * scale));
#else
  const QSize device_size = size;
#endif
  QPixmap picture = pixmap(device_size, mode, state);
  picture.setDevicePixelRatio(scale);
  return picture;
}

void PictureEngine::paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) {
  const qreal ratio = painter->device() != nullptr ? painter->device()->devicePixelRatioF() : 1.0;
  const QSize device_size(qRound(rect.width() * ratio), qRound(rect.height() * ratio));
  QPixmap picture = pixmap(device_size, mode, state);
  picture.setDevicePixelRatio(ratio);
  painter->drawPixmap(rect, picture);
}

QIconEngine* PictureEngine::clone() const {
  return new PictureEngine(*this);
}

QString PictureEngine::key() const {
  return QStringLiteral("cifrolad-picture");
}

bool PictureEngine::isNull() {
  return !drawing_;
}

}  // namespace cifrolad

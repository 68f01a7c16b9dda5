/*
 * Serves button pictures from PNG resources, one for each side in device pixels. The SVG path
 * becomes a file stem once, when the icon is made. Each size asked for then picks a file by its
 * shorter side, and the image is scaled if that side lies outside the drawn range and centred if
 * the size is not square.
 */
#include "common/look/drawn_picture.h"

#include "common/look/picture_engine.h"

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QPoint>
#include <QSize>

#include <algorithm>

namespace cifrolad {
namespace {

// ":/pictures/go.svg" is drawn as ":/drawn/pictures/go-<side>.png".
QString DrawnStem(const QString& svg_path) {
  if (!svg_path.startsWith(QStringLiteral(":/")) || !svg_path.endsWith(QStringLiteral(".svg"))) {
    return {};
  }
  // Dropping the colon and the four characters of ".svg" turns ":/pictures/go.svg" into
  // "/pictures/go".
  return QStringLiteral(":/drawn") + svg_path.sliced(1).chopped(4);
}

// Every side from the first to the last is drawn (cmake/drawn_pictures.cmake).
constexpr int kFirstDrawnSide = CIFROLAD_FIRST_DRAWN_SIDE;
constexpr int kLastDrawnSide = CIFROLAD_LAST_DRAWN_SIDE;

QString SideFile(const QString& stem, int side) {
  return stem + u'-' + QString::number(side) + QStringLiteral(".png");
}

QImage DrawnImage(const QString& stem, const QSize& device_size) {
  const int wanted = std::min(device_size.width(), device_size.height());
  const int side = std::clamp(wanted, kFirstDrawnSide, kLastDrawnSide);
  QImage picture = QImage(SideFile(stem, side)).convertToFormat(QImage::Format_ARGB32_Premultiplied);
  if (side != wanted) {
    picture = picture.scaled(wanted, wanted, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  }
  if (picture.size() == device_size) {
    return picture;
  }
  // Kept square and centred, as an SVG picture keeps its aspect ratio.
  QImage image(device_size, QImage::Format_ARGB32_Premultiplied);
  // A new QImage starts with undefined pixels, so the margins beside the picture must be cleared.
  // For 30 by 20 the picture is 20 wide and starts at x = 5.
  image.fill(Qt::transparent);
  QPainter painter(&image);
  painter.drawImage(QPoint((device_size.width() - wanted) / 2, (device_size.height() - wanted) / 2), picture);
  painter.end();
  return image;
}

}  // namespace

QIcon DrawnPicture(const QString& svg_path) {
  const QString stem = DrawnStem(svg_path);
  // The first side stands for all of them, since the build draws the whole range.
  if (stem.isEmpty() || !QFile::exists(SideFile(stem, kFirstDrawnSide))) {
    return PictureEngine::Icon(svg_path, {});
  }
  return PictureEngine::Icon(svg_path,
                             [stem](const QSize& device_size) { return DrawnImage(stem, device_size); });
}

}  // namespace cifrolad

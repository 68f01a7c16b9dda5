// The button pictures are drawn by the program itself, with no icon-engine plugin: every picture sharp at
// each screen scale, its disabled look from the style, and a file that cannot be drawn said once and shown
// as a button without a picture rather than as a crash.
#include "common/look/button_picture.h"
#include "tests/support/test_main.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QIcon>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QPoint>
#include <QRect>
#include <QRegularExpression>
#include <QSize>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace cifrolad;

namespace {

// The size a button asks its picture for, in the window tables' pixels.
constexpr QSize kPictureSize(kButtonPictureSide, kButtonPictureSide);

// The share of a picture's pixels that are not transparent.
double CoveredShare(const QImage& image) {
  qsizetype covered = 0;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      covered += qAlpha(image.pixel(x, y)) > 0 ? 1 : 0;
    }
  }
  return double(covered) / double(image.width() * image.height());
}

}  // namespace

class TestButtonPictures : public QObject {
  Q_OBJECT

 private slots:
  void init() { folder_ = std::make_unique<QTemporaryDir>(); }
  void cleanup() { folder_.reset(); }

  void drawnSharpAtEveryScale_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<qreal>("scale");
    for (const char* name : {"again", "bulb", "door", "exit", "go", "pencil"}) {
      for (const qreal scale : {1.0, 1.25, 1.5, 2.0, 3.0}) {
        QTest::addRow("%s at %g", name, scale)
            << QStringLiteral(":/pictures/%1.svg").arg(QLatin1String(name)) << scale;
      }
    }
  }
  void drawnSharpAtEveryScale() {
    QFETCH(QString, path);
    QFETCH(qreal, scale);
    const QIcon icon = ButtonPicture(path);
    QVERIFY(!icon.isNull());

    // Rendered at the screen's own pixels, not scaled up from a smaller drawing.
    const int device_side = qRound(kButtonPictureSide * scale);
    const QPixmap normal = icon.pixmap(kPictureSize, scale);
    QCOMPARE(normal.size(), QSize(device_side, device_side));
    QCOMPARE(normal.devicePixelRatio(), scale);
    const QImage drawn = normal.toImage();
    QVERIFY2(CoveredShare(drawn) > 0.15, "the picture is (nearly) empty");

    // A disabled button shows the same picture, greyed by the style.
    const QImage disabled = icon.pixmap(kPictureSize, scale, QIcon::Disabled).toImage();
    QCOMPARE(disabled.size(), drawn.size());
    QVERIFY(CoveredShare(disabled) > 0.15);
    QVERIFY(disabled.convertToFormat(QImage::Format_ARGB32) != drawn.convertToFormat(QImage::Format_ARGB32));
  }

  void undrawableFileSaidOnce_data() {
    QTest::addColumn<QByteArray>("contents");
    QTest::addColumn<bool>("exists");
    QTest::newRow("missing") << QByteArray() << false;
    QTest::newRow("empty") << QByteArray() << true;
    QTest::newRow("not an SVG") << QByteArray("\x89PNG\r\n\x1a\n not really") << true;
    QTest::newRow("cut short") << QByteArray(
                                      "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 16 16\"><rect")
                               << true;
  }
  void undrawableFileSaidOnce() {
    QFETCH(QByteArray, contents);
    QFETCH(bool, exists);
    const QString path = folder_->filePath(QStringLiteral("picture.svg"));
    if (exists) {
      QFile file(path);
      QVERIFY(file.open(QIODevice::WriteOnly));
      file.write(contents);
    }
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("picture.svg cannot be drawn")));
    const QIcon icon = ButtonPicture(path);
    QTest::failOnWarning(QRegularExpression(QStringLiteral(".")));

    QVERIFY(icon.isNull());
    QVERIFY(icon.pixmap(kPictureSize, 2.0).isNull());
    // Painting it, as a button would, draws nothing and says nothing more.
    QImage canvas(32, 32, QImage::Format_ARGB32_Premultiplied);
    canvas.fill(Qt::transparent);
    QPainter painter(&canvas);
    QIcon(icon).paint(&painter, QRect(QPoint(0, 0), kPictureSize));
    painter.end();
    QCOMPARE(CoveredShare(canvas), 0.0);
  }

 private:
  std::unique_ptr<QTemporaryDir> folder_;
};

CIFROLAD_TEST_MAIN(TestButtonPictures)
#include "test_button_pictures.moc"

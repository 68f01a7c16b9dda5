// Where the target's Qt has no Qt SVG (Windows), the buttons show the pictures drawn when the program was
// built (common/look/drawn_picture.h). Here, where Qt SVG draws them too, every size a button can ask for,
// at every scale a window is fitted to the screen at and every screen scale Windows offers, must show the
// very pixels Qt SVG draws: no side missing or scaled from another, none drawn from an older picture.
#include "common/look/button_picture.h"
#include "common/look/drawn_picture.h"
#include "common/look/table_layout.h"
#include "tests/support/test_main.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QRegularExpression>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>
#include <memory>

using namespace cifrolad;

namespace {

QImage Shown(const QIcon& icon, int side, qreal scale, QIcon::Mode mode) {
  return icon.pixmap(QSize(side, side), scale, mode)
      .toImage()
      .convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

}  // namespace

class TestDrawnPictures : public QObject {
  Q_OBJECT

 private slots:
  void init() { folder_ = std::make_unique<QTemporaryDir>(); }
  void cleanup() { folder_.reset(); }

  void sameAsQtSvgDraws_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<qreal>("scale");
    const QStringList pictures = QDir(QStringLiteral(":/pictures")).entryList({QStringLiteral("*.svg")});
    if (pictures.isEmpty()) {
      QTest::newRow("no picture in the resources") << QString() << 1.0;
    }
    for (const QString& picture : pictures) {
      // The scales Windows offers for a screen.
      for (const qreal scale : {1.0, 1.25, 1.5, 1.75, 2.0, 2.25, 2.5, 3.0, 3.5, 4.0, 4.5, 5.0}) {
        QTest::addRow("%s at %g", qPrintable(picture), scale)
            << QStringLiteral(":/pictures/") + picture << scale;
      }
    }
  }
  void sameAsQtSvgDraws() {
    QFETCH(QString, path);
    QFETCH(qreal, scale);
    const QIcon drawn = DrawnPicture(path);
    const QIcon svg = ButtonPicture(path);
    QVERIFY(!svg.isNull());
    QVERIFY(!drawn.isNull());

    // The picture's side at each scale a window may be fitted to the screen at, from the smallest up.
    const int smallest = static_cast<int>(std::lround(kButtonPictureSide * kSmallestTableScale));
    for (int side = smallest; side <= kButtonPictureSide; ++side) {
      for (const QIcon::Mode mode : {QIcon::Normal, QIcon::Disabled}) {
        const QImage expected = Shown(svg, side, scale, mode);
        QCOMPARE(expected.size(), QSize(qRound(side * scale), qRound(side * scale)));
        QVERIFY2(
            Shown(drawn, side, scale, mode) == expected,
            qPrintable(
                QStringLiteral("%1 px, %2").arg(side).arg(mode == QIcon::Normal ? "normal" : "disabled")));
      }
    }
  }

  // Sizes nothing was drawn at still show the picture, whole and at the size asked for.
  void undrawnSizeScaled_data() {
    QTest::addColumn<QSize>("size");
    QTest::newRow("smaller than any drawn") << QSize(5, 5);
    QTest::newRow("larger than any drawn") << QSize(100, 100);
    QTest::newRow("not square") << QSize(24, 16);
  }
  void undrawnSizeScaled() {
    QFETCH(QSize, size);
    const QImage shown = DrawnPicture(QStringLiteral(":/pictures/go.svg")).pixmap(size).toImage();
    QCOMPARE(shown.size(), size);
    QImage empty(size, shown.format());
    empty.fill(Qt::transparent);
    QVERIFY(shown != empty);
  }

  void undrawnPictureSaidOnce_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("outside");
    QTest::newRow("not among the drawn") << QStringLiteral(":/pictures/nothing.svg") << false;
    QTest::newRow("outside the resources") << QStringLiteral("go.svg") << true;
  }
  void undrawnPictureSaidOnce() {
    QFETCH(QString, name);
    QFETCH(bool, outside);
    QString path = name;
    if (outside) {
      // A picture Qt SVG could draw, but none drawn when the program was built.
      path = folder_->filePath(name);
      QVERIFY(QFile::copy(QStringLiteral(":/pictures/go.svg"), path));
    }
    QTest::ignoreMessage(QtWarningMsg,
                         QRegularExpression(QRegularExpression::escape(path) + " cannot be drawn"));
    const QIcon icon = DrawnPicture(path);
    QTest::failOnWarning(QRegularExpression(QStringLiteral(".")));

    QVERIFY(icon.isNull());
    QVERIFY(icon.pixmap(QSize(kButtonPictureSide, kButtonPictureSide), 2.0).isNull());
  }

 private:
  std::unique_ptr<QTemporaryDir> folder_;
};

CIFROLAD_TEST_MAIN(TestDrawnPictures)
#include "test_drawn_pictures.moc"

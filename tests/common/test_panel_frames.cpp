// Panel frames are drawn whole at a fractional screen scale. At 125 % every table position falls on a
// quarter of a screen pixel, and a panel that started or ended on a fraction lost its bottom or right
// line. The whole test runs at 125 %.
#include "common/table/window_builder.h"
#include "common/table/window_data.h"
#include "common/window/window.h"
#include "tests/support/test_main.h"

#include <QApplication>
#include <QColor>
#include <QImage>
#include <QPixmap>
#include <QRect>
#include <QScreen>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <memory>

using namespace cifrolad;

namespace {

constexpr double kScale = 1.25;

// Panels starting and ending on every quarter of a screen pixel, of both looks; all of them lie in the
// part of the window the offscreen screen hands back whole (its size in the window's own pixels).
const ControlData kPanels[] = {
    {.kind = ControlKind::Panel, .name = "Panel1", .rect = {8, 100, 50, 150}},
    {.kind = ControlKind::Panel, .name = "Panel2", .rect = {69, 101, 50, 150}},
    {.kind = ControlKind::Panel, .name = "Panel3", .rect = {130, 102, 50, 150}},
    {.kind = ControlKind::Panel, .name = "Panel4", .rect = {191, 103, 50, 151}},
    {.kind = ControlKind::BorderedPanel, .name = "Panel5", .rect = {248, 100, 50, 151}},
    {.kind = ControlKind::BorderedPanel, .name = "Panel6", .rect = {309, 101, 51, 151}},
    {.kind = ControlKind::BorderedPanel, .name = "Panel7", .rect = {370, 102, 51, 151}},
    {.kind = ControlKind::BorderedPanel, .name = "Panel8", .rect = {431, 103, 51, 150}},
};

const WindowData kWindow{
    .name = "Panels",
    .caption = "Panels",
    .size = {640, 340},
    .frame = Frame::Dialog,
};

int Lightness(const QImage& image, int x, int y) {
  return QColor(image.pixel(x, y)).lightness();
}

}  // namespace

class TestPanelFrames : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    window_ = std::make_unique<Window>();
    BuildWindow(*window_, kWindow, kPanels);
    window_->show();
    QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
  }
  void cleanup() { window_.reset(); }

  void everyLineDrawn_data() {
    QTest::addColumn<QString>("panel");
    for (const ControlData& control : kPanels) {
      QTest::newRow(control.name) << QString::fromUtf8(control.name);
    }
  }
  // Along the middle of each side, the panel's outermost screen pixels show its line: darker than the
  // window's grey at the bottom and right, lighter at the top and left.
  void everyLineDrawn() {
    QFETCH(QString, panel);
    QCOMPARE(window_->devicePixelRatio(), kScale);
    window_->repaint();
    const QImage image = window_->screen()->grabWindow(window_->winId()).toImage();
    const QRect table = window_->findChild<QWidget*>(panel)->geometry();
    const int background = Lightness(image, 2, 2);
    // The panel's extent in screen pixels: every pixel whose centre lies inside it.
    const int left = static_cast<int>(std::lround(table.left() * kScale));
    const int top = static_cast<int>(std::lround(table.top() * kScale));
    const int right = static_cast<int>(std::lround((table.right() + 1) * kScale)) - 1;
    const int bottom = static_cast<int>(std::lround((table.bottom() + 1) * kScale)) - 1;
    QVERIFY2(
        right + 1 < image.width() && bottom + 1 < image.height(),
        qPrintable(QStringLiteral("%1 x %2 screen pixels shown").arg(image.width()).arg(image.height())));
    const int middle_x = (left + right) / 2;
    const int middle_y = (top + bottom) / 2;
    // Each line is a screen pixel or more wide, about the panel's outermost pixel (a pixel further out is
    // the window's grey, so looking there cannot find a line that is not drawn).
    const auto extreme = [&](int x, int y, int step_x, int step_y, bool darkest) {
      int found = darkest ? 255 : 0;
      for (int i = -1; i <= 1; ++i) {
        const int lightness = Lightness(image, x + i * step_x, y + i * step_y);
        found = darkest ? std::min(found, lightness) : std::max(found, lightness);
      }
      return found;
    };
    QVERIFY2(extreme(middle_x, bottom, 0, 1, true) < background, "the bottom line is missing");
    QVERIFY2(extreme(right, middle_y, 1, 0, true) < background, "the right line is missing");
    QVERIFY2(extreme(middle_x, top, 0, 1, false) > background, "the top line is missing");
    QVERIFY2(extreme(left, middle_y, 1, 0, false) > background, "the left line is missing");
  }

 private:
  std::unique_ptr<Window> window_;
};

int main(int argc, char** argv) {
  qputenv("QT_SCALE_FACTOR", QByteArray::number(kScale));
  QTEST_SET_MAIN_SOURCE_PATH
  return cifrolad::test::RunTests<QApplication, TestPanelFrames>(argc, argv);
}

#include "test_panel_frames.moc"

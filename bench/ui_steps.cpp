/*
 * Drives the windows by polling. A timer asks every millisecond whether a condition holds, and
 * since timers also fire in nested event loops, the polling goes on while a modal window blocks
 * its caller. The waits for windows are built on that one poll, and opening the drill chains them,
 * each wait being set before the input that fulfils it. The memory and timing measures stand apart
 * and keep no state.
 */
#include "bench/ui_steps.h"

#include "drill/clip/clip_module.h"
#include "drill/drill_window.h"
#include "drill/pupil_name_window.h"
#include "drill/settings_window.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <unistd.h>

#include <algorithm>
#include <utility>

namespace cifrolad::bench {
void When(std::function<bool()> ready, std::function<void()> step) {
  auto* poll = new QTimer(qApp);
  poll->setInterval(1);
  QObject::connect(poll, &QTimer::timeout, qApp, [poll, ready = std::move(ready), step = std::move(step)] {
    if (!ready()) {
      return;
    }
    // Stopping at once keeps a second timeout from queuing the step again, as deleteLater() acts
    // only later. The step gets a timer of its own so that a modal loop it opens does not run
    // inside this handler.
    poll->stop();
    poll->deleteLater();
    QTimer::singleShot(0, qApp, step);
  });
  poll->start();
}

void WhenShown(const QString& name, std::function<void(QWidget&)> step) {
  When(
      [name] {
        QWidget* window = FindTopLevel(name);
        return window != nullptr && window->isVisible() &&
               (QApplication::activeModalWidget() == nullptr || QApplication::activeModalWidget() == window);
      },
      [name, step = std::move(step)] { step(*FindTopLevel(name)); });
}

void WhenNoModal(std::function<void()> step) {
  When([] { return QApplication::activeModalWidget() == nullptr; }, std::move(step));
}

void OpenDrill(QAction* settings_command, const QString& pupil, std::function<void(QWidget&)> in_drill) {
  WhenShown(QString::fromUtf8(settings_window_names::kWindow), [](QWidget& settings) {
    QTest::mouseClick(Get<QPushButton>(settings, settings_window_names::kSolveButton), Qt::LeftButton);
  });
  WhenShown(QString::fromUtf8(pupil_name_window_names::kWindow),
            [pupil, in_drill = std::move(in_drill)](QWidget& name_window) {
              WhenShown(QString::fromUtf8(drill_window_names::kWindow), in_drill);
              auto* name_box = Get<QLineEdit>(name_window, pupil_name_window_names::kNameBox);
              Type(name_box, pupil);
              QTest::keyClick(name_box, Qt::Key_Return);
            });
  // Comes last because trigger() runs the command's slots before it returns: if one opens a modal
  // window, nothing after this line would run until that window closes.
  settings_command->trigger();
}

void UseBuiltClipModule() {
  ClipModule::UseFolder(QStringLiteral(CIFROLAD_CLIP_MODULE_FOLDER));
}

long ResidentKib() {
  QFile statm(QStringLiteral("/proc/self/statm"));
  if (!statm.open(QIODevice::ReadOnly)) {
    return -1;
  }
  const QList<QByteArray> fields = statm.readAll().split(' ');
  // The second field counts resident pages: with pages of 4096 bytes, 2560 pages give 2560 * 4 =
  // 10240 KiB.
  return fields.size() > 1 ? fields[1].toLong() * (sysconf(_SC_PAGESIZE) / 1024) : -1;
}

double Median(std::vector<double> values) {
  // An even count gives the upper of the two middle values: for 1, 2, 3, 4 it is index 2, so 3.
  const auto middle = values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2);
  std::nth_element(values.begin(), middle, values.end());
  return *middle;
}

double Largest(const std::vector<double>& values) {
  return *std::max_element(values.begin(), values.end());
}

}  // namespace cifrolad::bench

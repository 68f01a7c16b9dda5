#include "tests/support/program_test.h"

#include "common/window/window.h"
#include "shell/main_window.h"
#include "shell/startup.h"
#include "tests/support/modal_answer.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

namespace cifrolad::test {
namespace {

QString NameOf(const QWidget& widget) {
  return widget.objectName().isEmpty() ? QString::fromLatin1(widget.metaObject()->className())
                                       : widget.objectName();
}

}  // namespace

ProgramTest::ProgramTest(ProgramTestNeeds needs) : needs_(needs) {}

ProgramTest::~ProgramTest() = default;

void ProgramTest::init() {
  // The answerer comes first, so that not even a box shown while starting up waits for a click.
  answerer_ = std::make_unique<MessageAnswerer>();
  if (needs_.working_folder) {
    previous_folder_ = QDir::currentPath();
    folder_ = std::make_unique<QTemporaryDir>();
    QVERIFY(folder_->isValid());
    QVERIFY(QDir::setCurrent(folder_->path()));
  }
  if (needs_.program) {
    program_ = StartUp();
  }
}

void ProgramTest::cleanup() {
  QStringList shown;
  QStringList modal;
  for (QWidget* widget : QApplication::topLevelWidgets()) {
    if (widget->isVisible() && (program_ == nullptr || widget != &program_->Main())) {
      shown << NameOf(*widget);
    }
    if (const auto* window = qobject_cast<const Window*>(widget);
        window != nullptr && window->IsModalOpen()) {
      modal << NameOf(*widget);
    }
  }

  program_.reset();
  // A closing window asks, from the event queue, for the window now on top to be activated; that request
  // belongs to this test's program and must not reach the next one's windows. A quit the program's last
  // window asked for after a test's own event loop had ended is dropped, as showing the next program's
  // window would drop it: delivered now, it would end every modal loop of the tests that follow at once.
  QCoreApplication::removePostedEvents(QCoreApplication::instance(), QEvent::Quit);
  QCoreApplication::sendPostedEvents();
  answerer_.reset();
  if (folder_) {
    QDir::setCurrent(previous_folder_);
    // An unreadable leftover must not keep the folder from being removed.
    QFile::setPermissions(folder_->filePath(QStringLiteral("bart.avi")),
                          QFile::ReadOwner | QFile::WriteOwner);
    folder_.reset();
  }

  QVERIFY2(shown.isEmpty(),
           qPrintable(QStringLiteral("left on screen: ") + shown.join(QStringLiteral(", "))));
  QVERIFY2(modal.isEmpty(),
           qPrintable(QStringLiteral("left waiting in a modal loop: ") + modal.join(QStringLiteral(", "))));
}

}  // namespace cifrolad::test

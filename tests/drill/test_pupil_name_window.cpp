// The pupil-name window: which names start the drill, and a pasted flood.
#include "core/drill_logic.h"
#include "core/number_text.h"
#include "drill/drill_window.h"
#include "shell/startup.h"
#include "tests/drill/drill_steps.h"
#include "tests/drill/drill_window_test.h"
#include "tests/drill/intercept.h"
#include "tests/support/modal_answer.h"
#include "tests/support/test_main.h"
#include "tests/support/window_steps.h"

#include <QAction>
#include <QApplication>
#include <QByteArray>
#include <QCheckBox>
#include <QColor>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QList>
#include <QMessageBox>
#include <QPoint>
#include <QPushButton>
#include <QRadioButton>
#include <QRect>
#include <QScopeGuard>
#include <QSemaphore>
#include <QSize>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <algorithm>
#include <atomic>
#include <functional>
#include <memory>

#include <algorithm>
#include <atomic>
#include <functional>
#include <memory>

namespace cifrolad {
namespace {

using test::Click;
using test::Enter;
using test::Get;
using test::Intercept;
using test::Type;
using test::Within;

}  // namespace

class TestPupilNameWindow : public test::DrillWindowTest {
  Q_OBJECT

 private slots:
  void pupilName_data();
  void pupilName();
  void pastedFloodCutToALongName();
};

void TestPupilNameWindow::pupilName_data() {
  QTest::addColumn<QString>("name");
  QTest::addColumn<bool>("by_enter");
  QTest::addColumn<bool>("starts");
  QTest::newRow("empty, by the button") << "" << false << false;
  QTest::newRow("spaces only, by Enter") << "   " << true << false;
  QTest::newRow("a name, by Enter") << "Вася" << true << true;
  QTest::newRow("a name with spaces around, by the button") << " Вася " << false << true;
}

// A name of nothing but spaces is refused and stays in the box; any other starts the drill as typed.
void TestPupilNameWindow::pupilName() {
  QFETCH(QString, name);
  QFETCH(bool, by_enter);
  QFETCH(bool, starts);
  test::MessageAnswerer& answerer = *answerer_;
  InSettings([&](QWidget& form1) {
    Within(
        "Form2", [&] { Click(form1, "BitBtn1"); },
        [&](QWidget& form2) {
          auto* edit = Get<QLineEdit>(form2, "Edit1");
          QTRY_VERIFY(edit->hasFocus());
          Type(edit, name);
          State().PupilName = QStringLiteral("before");
          const Intercept drill_window("Form4");
          if (by_enter) {
            Enter(edit);
          } else {
            Click(form2, "BitBtn1");
          }
          QCOMPARE(drill_window.Count(), starts ? 1 : 0);
          QVERIFY(form2.isVisible());
          QTRY_VERIFY(edit->hasFocus());
          if (starts) {
            QVERIFY(answerer.Texts().isEmpty());
            QCOMPARE(State().PupilName, name);
            // The drill window closed shows the name window again, with an empty box.
            QCOMPARE(edit->text(), QString());
          } else {
            QCOMPARE(answerer.Texts(), QStringList{QStringLiteral("Введите имя")});
            QCOMPARE(State().PupilName, QStringLiteral("before"));
            QCOMPARE(edit->text(), name);
          }
          Click(form2, "BitBtn2");
        });
    Click(form1, "BitBtn2");
  });
}

// Any name a pupil types is kept whole, however long; a flood pasted by mistake is cut to a thousand
// characters, so the name box and the result window never lay out megabytes of text.
void TestPupilNameWindow::pastedFloodCutToALongName() {
  const QString long_name = QString(120, u'Я');
  const QString flood = QString(10 * 1024 * 1024, u'ы');
  bool named = false;
  InSettings([&](QWidget& form1) {
    Within(
        "Form2", [&] { Click(form1, "BitBtn1"); },
        [&](QWidget& form2) {
          auto* name_box = Get<QLineEdit>(form2, "Edit1");
          name_box->insert(long_name);
          QCOMPARE(name_box->text(), long_name);
          name_box->clear();
          name_box->insert(flood);
          QCOMPARE(name_box->text(), flood.left(1000));
          Within(
              "Form4", [&] { Enter(name_box); },
              [&](QWidget& form4) {
                QCOMPARE(State().PupilName, flood.left(1000));
                named = true;
                Within(
                    "Form5", [&] { Click(form4, "BitBtn1"); },
                    [](QWidget& form5) { Click(form5, "BitBtn1"); });
              });
          Click(form2, "BitBtn2");
        });
    Click(form1, "BitBtn2");
  });
  QVERIFY(named);
}

}  // namespace cifrolad

// The program's texts are written for the Russian locale, whose decimal separator is ",".
int main(int argc, char** argv) {
  qputenv("LC_ALL", "ru_RU.UTF-8");
  return cifrolad::test::RunTests<QApplication, cifrolad::TestPupilNameWindow>(argc, argv);
}

#include "test_pupil_name_window.moc"

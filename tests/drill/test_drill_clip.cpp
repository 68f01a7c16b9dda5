// The clip in the drill window: played over the answer box after a wrong answer, stopped by Enter or a
// click, overtaken by an answer typed before its first frame, and never costing the pupil an answer
// when it is missing, damaged, huge or in a folder that hangs.
//
// The player goes by the test's clock (DrillWindowTest::ClipClock()): frames come, and the player's and
// its decoding thread's waits run out, only as a test moves it. A test waits on the machine only for
// work, such as loading the clip module or decoding a frame, and then as long as a slow machine takes.
#include "core/drill_logic.h"
#include "core/number_text.h"
#include "drill/clip/clip_player.h"
#include "drill/drill_window.h"
#include "drill/result_window.h"
#include "drill/settings_window.h"
#include "shell/startup.h"
#include "tests/drill/drill_steps.h"
#include "tests/drill/drill_window_test.h"
#include "tests/support/clip_files.h"
#include "tests/support/clip_maker.h"
#include "tests/support/clip_watch.h"
#include "tests/support/manual_frame_clock.h"
#include "tests/support/modal_answer.h"
#include "tests/support/test_main.h"
#include "tests/support/unprivileged_run.h"
#include "tests/support/window_steps.h"

#include <QApplication>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QList>
#include <QObject>
#include <QPoint>
#include <QRect>
#include <QSemaphore>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <QWidget>

#include <atomic>
#include <functional>

namespace cifrolad {
namespace {

using test::AnswerWrong;
using test::Click;
using test::ClickIndicator;
using test::Colours;
using test::Enter;
using test::Get;
using test::kSeparator;
using test::MakeClipFile;
using test::Range;
using test::Retype;
using test::SameColours;
using test::Text;
using test::Type;
using test::Within;
using test::WriteClip;

namespace settings_names = settings_window_names;
namespace drill_names = drill_window_names;
namespace result_names = result_window_names;

// The clip tests' watch of the drill window's player: besides what every clip watch records, where the
// player was at every frame, whether the answer box was ever left uncovered while the player was on show
// (the box stays shown under it), whether the focus was anywhere but in the box when a frame came, and
// every widget the keyboard focus moved to.
class DrillWindowWatch : public test::ClipWatch {
 public:
  void Watch(ClipPlayer& player) override {
    test::ClipWatch::Watch(player);
    answer_box_ = Get<QLineEdit>(*player.window(), drill_names::kAnswerBox);
    connect(&player, &ClipPlayer::FrameShown, this, [this] {
      places << (Player()->isVisible() ? Player()->geometry() : QRect());
      focus_elsewhere = focus_elsewhere || QApplication::focusWidget() != answer_box_;
      Check();
    });
    connect(&player, &ClipPlayer::Stopped, this, [this] { Check(); });
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
      focus_moves << (now != nullptr ? now->objectName() : QStringLiteral("none"));
    });
  }
  // Called at every moment the test looks, besides every frame and stop.
  void Check() {
    const ClipPlayer* player = Player();
    const QWidget* on_top = player->parentWidget()->childAt(answer_box_->geometry().center());
    box_uncovered =
        box_uncovered || (player->isVisible() && (!answer_box_->isVisible() || on_top != player ||
                                                  !player->geometry().contains(answer_box_->geometry())));
  }

  // The player's place in the window at every frame; null where it was not on show.
  QList<QRect> places;
  bool box_uncovered = false;
  bool focus_elsewhere = false;
  QStringList focus_moves;

 private:
  QLineEdit* answer_box_ = nullptr;
};

// A clip long enough never to end by itself while a test looks at it.
bool WriteLongClip(const QString& path, QSize size = QSize(137, 116)) {
  return WriteClip(path, size, Colours(20), 2);
}

// Somewhere on the drill window's background, away from its controls and labels.
constexpr QPoint kBackground(20, 150);

// All the player waits for a play's first frame: until the clip begins to open, then until the frame is
// ready. A play that has shown nothing by then ends unseen.
constexpr qint64 kPlayersWaitsMs = ClipPlayer::kModuleLoadWait.count() + ClipPlayer::kFirstFrameWait.count();

// Moves the test's clock past the player's waits for a first frame, ten milliseconds at a time with the
// events of each step handled, so that the decoding thread's word that the clip opens is taken as it
// would be on the machine's clock; or until `ended()`.
void RunOutTheWaits(test::ManualFrameClock& clock, const std::function<bool()>& ended) {
  constexpr qint64 kStep = 10;
  for (qint64 passed = 0; passed <= kPlayersWaitsMs && !ended(); passed += kStep) {
    clock.Advance(kStep);
    QCoreApplication::processEvents();
  }
}

// What a play that has ended could still bring comes by now: its waits have run out on the test's clock,
// and the decoding thread has had as long again of the machine's time to send what it still had.
void LetTheEndedPlayGo(test::ManualFrameClock& clock) {
  RunOutTheWaits(clock, [] { return false; });
  QTest::qWait(2 * static_cast<int>(ClipPlayer::kFirstFrameWait.count()));
}

}  // namespace

class TestDrillClip : public test::DrillWindowTest {
  Q_OBJECT

 private slots:
  void wrongAnswerPlaysClip_data();
  void wrongAnswerPlaysClip();
  void stoppingTheClip_data();
  void stoppingTheClip();
  void answerBeforeTheClipShows_data();
  void answerBeforeTheClipShows();
  void backgroundOutsideClip_data();
  void backgroundOutsideClip();
  void noPlayableClip_data();
  void noPlayableClip();
  void hungFolderHoldsOnlyTheClip();
  void everyAnswerCountedWhileADamagedClipOpens();
  void drillEndsDuringClip_data();
  void drillEndsDuringClip();
  void hugeFramesFitTheWindow_data();
  void hugeFramesFitTheWindow();
};

void TestDrillClip::wrongAnswerPlaysClip_data() {
  QTest::addColumn<QString>("file");
  QTest::addColumn<QSize>("size");
  QTest::addColumn<int>("frames");
  QTest::newRow("bart.avi, the size the window was laid out for") << "bart.avi" << QSize(137, 116) << 5;
  QTest::newRow("upper-case BART.AVI") << "BART.AVI" << QSize(96, 72) << 4;
  QTest::newRow("Bart.Avi, smaller than the box") << "Bart.Avi" << QSize(64, 48) << 3;
  QTest::newRow("a single frame") << "bart.avi" << QSize(137, 116) << 1;
}

// A wrong answer plays the clip over the box, every frame once, while the clock runs on. The box stays
// under the player, empty, and the focus never leaves it; at the clip's end the box is on top again, with
// the same example.
void TestDrillClip::wrongAnswerPlaysClip() {
  QFETCH(QString, file);
  QFETCH(QSize, size);
  QFETCH(int, frames);
  constexpr int kFramesPerSecond = 10;
  QVERIFY(WriteClip(file, size, Colours(frames), kFramesPerSecond));
  test::MessageAnswerer& answerer = *answerer_;
  bool played = false;
  const auto before_the_answer = [](const test::ClipDrill& drill) {
    QVERIFY(drill.player->isHidden());
    QCOMPARE(drill.player->pos(), QPoint(288, 72));
  };
  DrillWindowWatch watch;
  InDrillAfterAWrongAnswer(
      {.before_the_answer = before_the_answer}, watch, [&](const test::ClipDrill& drill) {
        played = true;
        QCOMPARE(State().ErrorCount, 1);
        QCOMPARE(State().SolvedCount, 0);
        QCOMPARE(Text(drill.window, drill_names::kExampleLabel), drill.example);
        QVERIFY(drill.player->IsPlaying());
        QVERIFY(drill.answer_box->isVisible());
        QCOMPARE(drill.answer_box->text(), QString());
        QCOMPARE(QApplication::focusWidget(), drill.answer_box);
        // The clock keeps running under the clip.
        QVERIFY(Get<QTimer>(drill.window, drill_names::kClock)->isActive());
        static_cast<DrillWindow&>(drill.window).OnClockTick();
        QCOMPARE(Text(drill.window, drill_names::kClockLabel), QStringLiteral("00:00:01"));

        // On the test's clock, which moves on to a frame's time only once the frame before is on show (or
        // its wait has passed): a slow machine delays the frames but never makes the player drop one.
        QVERIFY(test::PlayOnTheTestsClock(
            ClipClock(), [&] { return watch.indices.size(); }, [&] { return watch.stops > 0; },
            1000 / kFramesPerSecond, frames));
        QCOMPARE(watch.stops, 1);
        QCOMPARE(watch.indices, Range(frames));
        QVERIFY(SameColours(watch.colours, Colours(frames)));
        // Every frame at the clip's size, over the box, the player never smaller than the box.
        QCOMPARE(watch.frame_sizes, QList<QSize>(frames, size));
        QCOMPARE(watch.places, QList<QRect>(frames, QRect(QPoint(288, 72), size.expandedTo(QSize(121, 45)))));
        QVERIFY(!watch.box_uncovered);
        QVERIFY(!watch.focus_elsewhere);
        QVERIFY(drill.player->isHidden());
        QVERIFY(drill.answer_box->isVisible());
        QCOMPARE(drill.answer_box->text(), QString());
        QTRY_VERIFY(drill.answer_box->hasFocus());
        QVERIFY2(watch.focus_moves.isEmpty(), qPrintable(watch.focus_moves.join(u' ')));
        QCOMPARE(State().ErrorCount, 1);
        QCOMPARE(State().SolvedCount, 0);
        QCOMPARE(Text(drill.window, drill_names::kExampleLabel), drill.example);

        // The box works as before: a right answer brings the next example and plays nothing.
        Type(drill.answer_box, RealToText(State().ExpectedResult, kSeparator));
        Enter(drill.answer_box);
        QCOMPARE(State().SolvedCount, 1);
        QVERIFY(!drill.player->IsPlaying());
        QCOMPARE(watch.stops, 1);
        QCOMPARE(watch.indices.size(), frames);
      });
  QVERIFY(played);
  QVERIFY(answerer.Texts().isEmpty());
}

void TestDrillClip::stoppingTheClip_data() {
  QTest::addColumn<QString>("how");
  QTest::addColumn<bool>("stops");
  QTest::newRow("Enter") << "Enter" << true;
  QTest::newRow("digits, then Enter") << "digits" << true;
  QTest::newRow("a click on the window's background") << "background" << true;
  QTest::newRow("a key while the window itself holds the focus") << "window key" << true;
  QTest::newRow("a click on the player") << "player" << false;
}

// Enter in the box, a click on the background or a key the window itself receives stops the clip once,
// and nothing typed meanwhile is evaluated or kept; a click on the player itself is no click on the
// background.
void TestDrillClip::stoppingTheClip() {
  QFETCH(QString, how);
  QFETCH(bool, stops);
  QVERIFY(WriteLongClip("bart.avi"));
  test::MessageAnswerer& answerer = *answerer_;
  bool stopped = false;
  DrillWindowWatch watch;
  InDrillAfterAWrongAnswer(watch, [&](const test::ClipDrill& drill) {
    QWidget& drill_window = drill.window;
    QVERIFY(drill.player->IsPlaying());
    QCOMPARE(QApplication::focusWidget(), drill.answer_box);

    // The first play of a run loads the clip module, and a slow machine takes long to.
    QTRY_VERIFY_WITH_TIMEOUT(drill.player->isVisible(), test::kFirstFrameWaitMs);
    if (how == QLatin1String("Enter")) {
      Enter(drill.answer_box);
    } else if (how == QLatin1String("digits")) {
      Type(drill.answer_box, RealToText(State().ExpectedResult, kSeparator));
      QVERIFY(drill.player->IsPlaying());
      QCOMPARE(drill.answer_box->text(), QString());
      Enter(drill.answer_box);
    } else if (how == QLatin1String("background")) {
      QCOMPARE(drill_window.childAt(kBackground), nullptr);
      QTest::mouseClick(&drill_window, Qt::LeftButton, Qt::NoModifier, kBackground);
    } else if (how == QLatin1String("window key")) {
      drill_window.setFocus();
      QCOMPARE(drill_window.focusWidget(), &drill_window);
      QTest::keyClick(&drill_window, Qt::Key_7);
    } else if (how == QLatin1String("player")) {
      QTest::mouseClick(drill.player, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
    }
    watch.Check();
    QVERIFY(!watch.box_uncovered);
    QCOMPARE(State().ErrorCount, 1);
    QCOMPARE(State().SolvedCount, 0);
    QCOMPARE(Text(drill_window, drill_names::kExampleLabel), drill.example);
    if (!stops) {
      QVERIFY(drill.player->IsPlaying());
      QVERIFY(drill.player->isVisible());
      QCOMPARE(watch.stops, 0);
      Enter(drill.answer_box);
    }
    stopped = true;
    QCOMPARE(watch.stops, 1);
    QVERIFY(!drill.player->IsPlaying());
    QVERIFY(drill.player->isHidden());
    QVERIFY(drill.answer_box->isVisible());
    QCOMPARE(drill.answer_box->text(), QString());
    QTRY_VERIFY(drill.answer_box->hasFocus());
    QCOMPARE(State().ErrorCount, 1);
    // Nothing of the stopped clip comes later.
    const qsizetype frames = watch.indices.size();
    LetTheEndedPlayGo(ClipClock());
    QCOMPARE(watch.indices.size(), frames);
    QVERIFY(drill.player->isHidden());
    QCOMPARE(watch.stops, 1);
  });
  QVERIFY(stopped);
  // An empty box evaluated would have said "Введите число".
  QVERIFY(answerer.Texts().isEmpty());
}

void TestDrillClip::answerBeforeTheClipShows_data() {
  QTest::addColumn<QString>("answer");
  QTest::addColumn<int>("solved");
  QTest::addColumn<int>("errors");
  QTest::addColumn<QStringList>("messages");
  QTest::addColumn<bool>("clip_shows");
  QTest::newRow("the right answer") << "right" << 1 << 1 << QStringList() << false;
  QTest::newRow("a wrong answer again") << "wrong" << 0 << 2 << QStringList() << true;
  QTest::newRow("Enter on the empty box") << "" << 0 << 1 << QStringList{"Введите число"} << false;
}

// Between a wrong answer and the clip's first frame on the screen the box is the pupil's: what is typed
// goes in and Enter judges it, and the clip on its way never shows; a new wrong answer plays it anew.
void TestDrillClip::answerBeforeTheClipShows() {
  QFETCH(QString, answer);
  QFETCH(int, solved);
  QFETCH(int, errors);
  QFETCH(QStringList, messages);
  QFETCH(bool, clip_shows);
  QVERIFY(WriteLongClip("bart.avi"));
  test::MessageAnswerer& answerer = *answerer_;
  bool answered = false;
  DrillWindowWatch watch;
  InDrillAfterAWrongAnswer(watch, [&](const test::ClipDrill& drill) {
    QVERIFY(drill.player->IsPlaying());
    QVERIFY(!drill.player->IsShowing());

    // No event is handled in between, so the first frame cannot be on the screen yet.
    const double expected = State().ExpectedResult;
    const QString typed = answer == QLatin1String("right")   ? RealToText(expected, kSeparator)
                          : answer == QLatin1String("wrong") ? RealToText(expected + 1, kSeparator)
                                                             : QString();
    Type(drill.answer_box, typed);
    QCOMPARE(drill.answer_box->text(), typed);
    Enter(drill.answer_box);
    answered = true;
    QCOMPARE(State().SolvedCount, solved);
    QCOMPARE(State().ErrorCount, errors);
    QCOMPARE(answerer.Texts(), messages);
    // A right answer draws a new example, which may by chance read as the last one.
    if (solved == 0) {
      QCOMPARE(Text(drill.window, drill_names::kExampleLabel), drill.example);
    }
    QCOMPARE(QApplication::focusWidget(), drill.answer_box);
    if (clip_shows) {
      QTRY_VERIFY_WITH_TIMEOUT(drill.player->IsShowing(), test::kFirstFrameWaitMs);
      drill.player->Stop();
    } else {
      QVERIFY(!drill.player->IsPlaying());
      // Nothing of the overtaken clip comes later.
      LetTheEndedPlayGo(ClipClock());
      QVERIFY(watch.indices.isEmpty());
      QVERIFY(drill.player->isHidden());
    }
    QVERIFY(!watch.box_uncovered);
  });
  QVERIFY(answered);
}

void TestDrillClip::backgroundOutsideClip_data() {
  QTest::addColumn<bool>("by_key");
  QTest::newRow("a click on the window's background") << false;
  QTest::newRow("a key while the window itself holds the focus") << true;
}

// Outside a clip a click on the background (or a key the window itself receives) empties the box and
// plays nothing, even with the clip at hand.
void TestDrillClip::backgroundOutsideClip() {
  QFETCH(bool, by_key);
  QVERIFY(WriteLongClip("bart.avi"));
  bool done = false;
  InDrill([](QWidget&) {}, QStringLiteral("Оля"),
          [&](QWidget& drill_window) {
            auto* answer_box = Get<QLineEdit>(drill_window, drill_names::kAnswerBox);
            auto* player = Get<ClipPlayer>(drill_window, drill_names::kClipPlayer);
            QTRY_VERIFY(answer_box->hasFocus());
            Type(answer_box, QStringLiteral("12"));
            QCOMPARE(answer_box->text(), QStringLiteral("12"));
            if (by_key) {
              drill_window.setFocus();
              QTest::keyClick(&drill_window, Qt::Key_5);
            } else {
              QCOMPARE(drill_window.childAt(kBackground), nullptr);
              QTest::mouseClick(&drill_window, Qt::LeftButton, Qt::NoModifier, kBackground);
            }
            done = true;
            QCOMPARE(answer_box->text(), QString());
            QVERIFY(answer_box->isVisible());
            QVERIFY(player->isHidden());
            QVERIFY(!player->IsPlaying());
            QCOMPARE(State().ErrorCount, 0);
            QCOMPARE(State().SolvedCount, 0);
          });
  QVERIFY(done);
  // An emptied box evaluated would have said "Введите число".
  QVERIFY(answerer_->Texts().isEmpty());
}

void TestDrillClip::noPlayableClip_data() {
  QTest::addColumn<QString>("kind");
  // Whether the play ends by the player's waits running out rather than by its decoding thread finding
  // that the file does not play.
  QTest::addColumn<bool>("ends_by_waits");
  QTest::newRow("no file") << "missing" << false;
  QTest::newRow("empty file") << "empty" << false;
  QTest::newRow("truncated to the start of its header") << "header start" << false;
  // FFmpeg would scan the zeros for seconds.
  QTest::newRow("the header, then 256 MiB of zeros") << "zeros after the header" << true;
  QTest::newRow("text") << "text" << false;
  QTest::newRow("a folder named bart.avi") << "folder" << false;
  QTest::newRow("an AVI without frames") << "no frames" << false;
  QTest::newRow("unreadable") << "unreadable" << false;
}

// With no clip, or a "bart.avi" that cannot be played, a wrong answer is counted and the box stays as it
// is after any wrong answer, empty and focused, with no frame shown and no message: every wrong answer
// begins a play that ends unseen, as soon as its decoding thread finds that the file does not play, or
// else when the player's waits for a first frame run out. A clip put in place later plays at the next
// wrong answer.
void TestDrillClip::noPlayableClip() {
  QFETCH(QString, kind);
  QFETCH(bool, ends_by_waits);
  if (kind == QLatin1String("unreadable") && test::RunningAsRoot()) {
    // Permissions do not stop the superuser.
    const test::UnprivilegedRun run = test::RunCurrentTestUnprivileged();
    QVERIFY2(run.passed, qPrintable(run.output));
    return;
  }
  const QString path = QDir::current().absoluteFilePath("bart.avi");
  QVERIFY(MakeClipFile(kind, path));
  if (kind == QLatin1String("unreadable")) {
    QVERIFY(!QFile(path).open(QIODevice::ReadOnly));
  }
  test::MessageAnswerer& answerer = *answerer_;
  bool answered = false;
  DrillWindowWatch watch;
  InDrillAfterAWrongAnswer(watch, [&](const test::ClipDrill& drill) {
    for (int errors = 1; errors <= 2; ++errors) {
      // The first was given on the way into the drill.
      if (errors > 1) {
        AnswerWrong(drill.answer_box, State());
      }
      QCOMPARE(State().ErrorCount, errors);
      QCOMPARE(Text(drill.window, drill_names::kExampleLabel), drill.example);
      QCOMPARE(QApplication::focusWidget(), drill.answer_box);
      QCOMPARE(drill.answer_box->text(), QString());
      if (ends_by_waits) {
        RunOutTheWaits(ClipClock(), [&] { return !drill.player->IsPlaying(); });
        QVERIFY(!drill.player->IsPlaying());
      } else {
        // The test's clock stands still: only the decoding thread can end this play, and it loads the
        // clip module first at the first play, which a slow machine takes long to.
        QTRY_VERIFY_WITH_TIMEOUT(!drill.player->IsPlaying(), test::kFirstFrameWaitMs);
      }
      QVERIFY(drill.player->isHidden());
      QVERIFY(drill.answer_box->isVisible());
      QCOMPARE(drill.answer_box->text(), QString());
      QTRY_VERIFY(drill.answer_box->hasFocus());
      QCOMPARE(watch.stops, errors);
    }
    QVERIFY(watch.indices.isEmpty());
    QVERIFY2(watch.focus_moves.isEmpty(), qPrintable(watch.focus_moves.join(u' ')));
    answered = true;

    // The file is looked up anew at every wrong answer.
    if (kind == QLatin1String("folder")) {
      QVERIFY(QDir().rmdir(path));
    } else if (kind != QLatin1String("missing")) {
      QVERIFY(QFile::remove(path));
    }
    QVERIFY(WriteLongClip("BART.AVI"));
    const int stops = watch.stops;
    AnswerWrong(drill.answer_box, State());
    // The clip module may not be loaded yet: no file before needed it.
    QTRY_VERIFY_WITH_TIMEOUT(drill.player->isVisible(), test::kFirstFrameWaitMs);
    Enter(drill.answer_box);
    QCOMPARE(watch.stops, stops + 1);
    QCOMPARE(State().ErrorCount, 3);
    QTRY_VERIFY(drill.answer_box->hasFocus());
  });
  QVERIFY(answered);
  QVERIFY(answerer.Texts().isEmpty());
}

// A folder that takes long to read (a network share gone quiet, a hung file system) holds the clip
// player's decoding thread, never the pupil's window: the clip is looked up on that thread, and meanwhile
// every answer is judged at once. Once the folder answers, the clip plays at the next wrong answer.
void TestDrillClip::hungFolderHoldsOnlyTheClip() {
  QVERIFY(WriteLongClip("bart.avi"));
  // Long enough for any machine to judge the answers below while the folder hangs; a look-up on the
  // interface thread would hold the whole test, so it gives up in the end.
  constexpr int kFolderHangsAtMostMs = test::kFirstFrameWaitMs;
  QSemaphore folder_answers;
  std::atomic<bool> looked_up_on_interface_thread{false};
  std::atomic<int> lookups{0};
  std::atomic<bool> folder_answered{false};
  bool answered = false;
  const auto hang_the_folder = [&](const test::ClipDrill& drill) {
    drill.player->SetClipLookup([&](const QString& folder) {
      looked_up_on_interface_thread =
          looked_up_on_interface_thread || QThread::currentThread() == qApp->thread();
      ++lookups;
      // Hung until the test lets the folder answer.
      folder_answers.tryAcquire(1, kFolderHangsAtMostMs);
      folder_answered = true;
      return ClipPlayer::FindClip(QDir(folder));
    });
  };
  DrillWindowWatch watch;
  InDrillAfterAWrongAnswer({.before_the_answer = hang_the_folder}, watch, [&](const test::ClipDrill& drill) {
    // The decoding thread comes to this play when it is through with preparing the clip (begun as the
    // window opened), which loads the clip module: a slow machine takes long to.
    QTRY_COMPARE_WITH_TIMEOUT(lookups.load(), 1, test::kFirstFrameWaitMs);
    AnswerWrong(drill.answer_box, State());
    Type(drill.answer_box, RealToText(State().ExpectedResult, kSeparator));
    Enter(drill.answer_box);
    QVERIFY(!looked_up_on_interface_thread);
    QCOMPARE(State().ErrorCount, 2);
    QCOMPARE(State().SolvedCount, 1);
    QCOMPARE(QApplication::focusWidget(), drill.answer_box);
    QCOMPARE(drill.answer_box->text(), QString());
    // All of it while the folder hung.
    QVERIFY(!folder_answered);

    folder_answers.release(100);
    AnswerWrong(drill.answer_box, State());
    QTRY_VERIFY_WITH_TIMEOUT(drill.player->IsShowing(), test::kFirstFrameWaitMs);
    drill.player->Stop();
    QCOMPARE(State().ErrorCount, 3);
    // The plays overtaken while the folder hung never looked it up again, and never showed.
    QCOMPARE(lookups.load(), 2);
    QCOMPARE(watch.indices.first(), 0);
    QVERIFY(!looked_up_on_interface_thread);
    answered = true;
  });
  QVERIFY(answered);
}

// A damaged clip takes its decoding thread a while to refuse, longer while that thread is still busy
// with the clip before; answers typed meanwhile are all judged, none swallowed by a clip that never shows.
void TestDrillClip::everyAnswerCountedWhileADamagedClipOpens() {
  QVERIFY(MakeClipFile("zeros after the header", QDir::current().absoluteFilePath("bart.avi")));
  bool answered = false;
  DrillWindowWatch watch;
  InDrillAfterAWrongAnswer(watch, [&](const test::ClipDrill& drill) {
    for (int errors = 1; errors <= 4; ++errors) {
      // The first was given on the way into the drill.
      if (errors > 1) {
        AnswerWrong(drill.answer_box, State());
      }
      QCOMPARE(State().ErrorCount, errors);
      QCOMPARE(drill.answer_box->text(), QString());
      QCOMPARE(QApplication::focusWidget(), drill.answer_box);
    }
    Type(drill.answer_box, RealToText(State().ExpectedResult, kSeparator));
    Enter(drill.answer_box);
    QCOMPARE(State().SolvedCount, 1);
    QVERIFY(!drill.player->IsPlaying());
    // Nor does any of the overtaken plays show, or take an answer, later.
    LetTheEndedPlayGo(ClipClock());
    QVERIFY(watch.indices.isEmpty());
    QVERIFY(drill.player->isHidden());
    QCOMPARE(State().ErrorCount, 4);
    QCOMPARE(State().SolvedCount, 1);
    QCOMPARE(QApplication::focusWidget(), drill.answer_box);
    answered = true;
  });
  QVERIFY(answered);
}

void TestDrillClip::drillEndsDuringClip_data() {
  QTest::addColumn<QString>("how");
  QTest::newRow("the close button") << "close";
  QTest::newRow("Закончить") << "finish";
  QTest::newRow("time up") << "time up";
}

// However the drill ends while the clip plays, the clip is stopped once before anything else opens;
// closed by its close button, the window's stop handling gives the focus to nothing in it.
void TestDrillClip::drillEndsDuringClip() {
  QFETCH(QString, how);
  QVERIFY(WriteLongClip("bart.avi"));
  test::MessageAnswerer& answerer = *answerer_;
  bool ended = false;
  bool result_shown = false;
  bool focus_after_close = false;
  const auto settings = [&](QWidget& settings_window) {
    if (how == QLatin1String("time up")) {
      ClickIndicator(Get<QCheckBox>(settings_window, settings_names::kTimeLimitedBox));
      Retype(Get<QLineEdit>(settings_window, settings_names::kTimeLimitBox), QStringLiteral("000005"));
    }
  };
  ClipPlayer* player = nullptr;
  DrillWindowWatch watch;
  InDrillAfterAWrongAnswer({.settings = settings}, watch, [&](const test::ClipDrill& drill) {
    QWidget& drill_window = drill.window;
    player = drill.player;
    QVERIFY(player->IsPlaying());
    // The first play of a run loads the clip module, and a slow machine takes long to.
    QTRY_VERIFY_WITH_TIMEOUT(player->isVisible(), test::kFirstFrameWaitMs);
    ended = true;
    if (how == QLatin1String("close")) {
      // Watched only while the window closes.
      QObject receiver;
      QObject::connect(qApp, &QApplication::focusChanged, &receiver, [&](QWidget*, QWidget* now) {
        focus_after_close = focus_after_close || now == drill.answer_box;
      });
      drill_window.close();
    } else {
      Within(
          result_names::kWindow,
          [&] {
            if (how == QLatin1String("finish")) {
              Click(drill_window, drill_names::kFinishButton);
            } else {
              for (int tick = 0; tick < 5 && drill_window.isVisible(); ++tick) {
                static_cast<DrillWindow&>(drill_window).OnClockTick();
              }
            }
          },
          [&](QWidget& result) {
            result_shown = true;
            QVERIFY(!player->IsPlaying());
            QVERIFY(player->isHidden());
            QCOMPARE(watch.stops, 1);
            Click(result, result_names::kExitButton);
          });
    }
    QVERIFY(!drill_window.isVisible());
  });
  QVERIFY(ended);
  QCOMPARE(result_shown, how != QLatin1String("close"));
  QVERIFY(!focus_after_close);
  QVERIFY(!player->IsPlaying());
  QVERIFY(player->isHidden());
  QCOMPARE(watch.stops, 1);
  QCOMPARE(answerer.Texts(),
           how == QLatin1String("time up") ? QStringList{QStringLiteral("Время истекло")} : QStringList{});
}

void TestDrillClip::hugeFramesFitTheWindow_data() {
  QTest::addColumn<QSize>("size");
  QTest::newRow("huge") << QSize(2000, 1500);
  QTest::newRow("very wide") << QSize(1600, 200);
  QTest::newRow("very tall") << QSize(120, 900);
}

// Frames larger than the room right of and below the player's corner are scaled down to fit the window.
void TestDrillClip::hugeFramesFitTheWindow() {
  QFETCH(QSize, size);
  QVERIFY(WriteClip("bart.avi", size, Colours(20), 2));
  bool played = false;
  // Not read: where the player is on show tells this test all it needs.
  test::ClipWatch watch;
  InDrillAfterAWrongAnswer(watch, [&](const test::ClipDrill& drill) {
    const QWidget& drill_window = drill.window;
    QVERIFY(drill.player->IsPlaying());
    // A slow machine takes long to load the clip module and to decode and scale a huge frame; on the
    // test's clock no wait of the play runs out meanwhile.
    QTRY_VERIFY_WITH_TIMEOUT(drill.player->isVisible(), test::kFirstFrameWaitMs);
    played = true;
    const QRect shown = drill.player->geometry();
    const QString where = QStringLiteral("%1, %2, %3 x %4 in %5 x %6")
                              .arg(shown.x())
                              .arg(shown.y())
                              .arg(shown.width())
                              .arg(shown.height())
                              .arg(drill_window.width())
                              .arg(drill_window.height());
    QCOMPARE(shown.topLeft(), QPoint(288, 72));
    QVERIFY2(drill_window.rect().contains(shown), qPrintable(where));
    // Scaled to fit, not further: one side reaches the window's edge.
    QVERIFY2(shown.right() == drill_window.rect().right() || shown.bottom() == drill_window.rect().bottom(),
             qPrintable(where));
    Enter(drill.answer_box);
    QVERIFY(!drill.player->IsPlaying());
  });
  QVERIFY(played);
  QVERIFY(answerer_->Texts().isEmpty());
}

}  // namespace cifrolad

// The program's texts are written for the Russian locale, whose decimal separator is ",".
int main(int argc, char** argv) {
  qputenv("LC_ALL", "ru_RU.UTF-8");
  return cifrolad::test::RunTests<QApplication, cifrolad::TestDrillClip>(argc, argv);
}

#include "test_drill_clip.moc"

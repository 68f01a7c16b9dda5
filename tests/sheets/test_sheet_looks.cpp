// How every problem sheet looks: its exact texts and their colours and sizes, and a layout that stays
// sound whatever numbers the slots hold. Positions are not copied from the sheets' tables; the checks
// are what the tables are for: every control inside its window or panel, nothing overlapping, each line
// of a problem read left to right and the lines top to bottom, and the problems in a 2 x 2 grid above
// the two buttons.
#include "sheets/addition_sheet.h"
#include "sheets/area_sheet.h"
#include "sheets/grade2_composite_sheet.h"
#include "sheets/grade3_composite_sheet.h"
#include "sheets/motion_sheet.h"
#include "sheets/perimeter_sheet.h"
#include "sheets/problem_sheet.h"
#include "sheets/subtraction_sheet.h"
#include "sheets/two_step_sheet.h"
#include "sheets/unit_reduction_sheet.h"
#include "tests/sheets/sheet_fixture.h"
#include "tests/sheets/sheet_names.h"
#include "tests/sheets/sheet_rules.h"
#include "tests/support/layout_check.h"
#include "tests/support/test_main.h"

#include <QApplication>
#include <QColor>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QTest>

#include <algorithm>
#include <array>
#include <climits>
#include <vector>

using namespace cifrolad;
using namespace cifrolad::test;

namespace {

// QCOMPARE needs an exact match with these fully opaque values, so a shade one step off, such as
// (0, 0, 254) for the blue, already fails.
const QColor kBlack(0, 0, 0);
const QColor kBlue(0, 0, 255);
const QColor kTeal(0, 128, 128);
const QColor kRed(255, 0, 0);

// These are compared with QFont::pixelSize(), which gives -1 for a font whose size was set in
// points. A sheet must therefore set its font sizes in pixels to pass, however close the text
// looks.
constexpr int kTextPx = 16;   // the problems' words, letters and numbers
constexpr int kLargePx = 19;  // the instruction, the answer rows and the buttons

// Reads the role that labels paint their text with. Buttons use QPalette::ButtonText instead, so
// windowTexts reads their colour directly and not through this helper.
QColor TextColour(const QWidget* widget) {
  return widget->palette().color(QPalette::WindowText);
}

// Gives null when the sheet has no such panel. The callers test for that before they use the
// result; Rows does not, and relies on LayoutFaults having checked all panels first.
QWidget* Panel(const ProblemSheet& sheet, int problem) {
  return sheet.findChild<QWidget*>(QString::fromUtf8(problem_sheet_names::kPanels[problem]));
}

// The labels of a panel that read "Ответ:"; a sound sheet has one.
QList<QLabel*> Prompts(const QWidget* panel) {
  // The prompts are found by their text because the rules hold no object name for them. That is
  // why a list comes back: windowTexts demands exactly one, while Rows takes the first if there is
  // one.
  QList<QLabel*> prompts;
  for (QLabel* label : panel->findChildren<QLabel*>()) {
    if (label->text() == QStringLiteral("Ответ:")) {
      prompts << label;
    }
  }
  return prompts;
}

// A problem's controls row by row, top to bottom, each row left to right: the lines of its text as the
// sheet groups its pieces, then the answer row, then the two verdicts.
std::vector<std::vector<const QWidget*>> Rows(const ProblemSheet& sheet, int problem) {
  // The pieces and their line numbers come from the sheet's own data, while the unit and verdict
  // labels come from the rule. A named control that the panel lacks is entered as null and not
  // dropped, so that LayoutFaults can report it before it reads any position.
  const ProblemData& data = sheet.Data().problems[problem];
  const ProblemRule& rule = RuleOf(sheet.objectName()).problems[problem];
  const QWidget* panel = Panel(sheet, problem);
  std::vector<std::vector<const QWidget*>> rows;
  int line = INT_MIN;
  for (const Piece& piece : data.text) {
    if (rows.empty() || piece.line != line) {
      rows.emplace_back();
      line = piece.line;
    }
    rows.back().push_back(Label(*panel, piece.name));
  }
  std::vector<const QWidget*> answer_row;
  // Without a prompt the row simply starts at the box, with no null entry, so the completeness
  // check in LayoutFaults does not count it. The number of prompts is checked in windowTexts.
  const QList<QLabel*> prompts = Prompts(panel);
  if (!prompts.isEmpty()) {
    answer_row.push_back(prompts.front());
  }
  answer_row.push_back(Box(sheet, problem));
  if (rule.unit != nullptr) {
    answer_row.push_back(Label(*panel, rule.unit));
  }
  rows.push_back(answer_row);
  // Both verdicts are placed in one row although they start hidden. A hidden widget keeps its
  // geometry, so their places can be compared like those of the visible controls.
  rows.push_back({Label(*panel, rule.correct), Label(*panel, rule.wrong)});
  return rows;
}

// Why the sheet's layout is unsound; empty when it is sound.
QStringList LayoutFaults(const ProblemSheet& sheet) {
  // Missing panels, and below them a missing instruction or button, end the check at once, because
  // the later steps dereference these pointers. Faults found after that are collected, so one
  // failure message can list several.
  for (int i = 0; i < kProblemCount; ++i) {
    if (Panel(sheet, i) == nullptr) {
      return {QString::fromUtf8(problem_sheet_names::kPanels[i]) + QStringLiteral(" is missing")};
    }
  }
  const QLabel* instruction_label = Label(sheet, RuleOf(sheet.objectName()).instruction);
  const auto* again_button =
      sheet.findChild<QPushButton*>(QString::fromUtf8(problem_sheet_names::kAgainButton));
  const auto* exit_button =
      sheet.findChild<QPushButton*>(QString::fromUtf8(problem_sheet_names::kExitButton));
  if (instruction_label == nullptr || again_button == nullptr || exit_button == nullptr) {
    return {QStringLiteral("the instruction or a button is missing")};
  }
  // The findings of the shared layout check open the list, and the checks specific to a problem
  // sheet add theirs to it.
  QStringList faults = LayoutProblems(&sheet, Controls::All);
  const auto name = [](const QWidget* widget) { return widget->objectName(); };
  for (int i = 0; i < kProblemCount; ++i) {
    const ProblemData& data = sheet.Data().problems[i];
    const QString problem = QStringLiteral("problem %1: ").arg(i + 1);
    // The answer box stays where the pupil expects it, whatever the text above it holds.
    if (Box(sheet, i)->geometry() != data.box) {
      faults << problem + QStringLiteral("the answer box moved");
    }
    const std::vector<std::vector<const QWidget*>> rows = Rows(sheet, i);
    const bool complete = std::all_of(rows.begin(), rows.end(), [](const std::vector<const QWidget*>& row) {
      return std::find(row.begin(), row.end(), nullptr) == row.end();
    });
    // Skips the remaining checks of this problem only, since they would dereference the null
    // entries. The other problems and the panel grid are still examined.
    if (!complete) {
      faults << problem + QStringLiteral("a control of the problem is missing from its panel");
      continue;
    }
    // A piece may make room for a longer number before it, never move back over its own place.
    for (const Piece& piece : data.text) {
      // No null test is needed here: every piece's label is in the rows, and those were just found
      // complete.
      const QLabel* label = Label(*Panel(sheet, i), piece.name);
      // The place in the data is a lower bound. With a piece set at x = 100, a label at 112 has
      // made room for a longer number and passes, while one at 99 is a fault.
      if (label->x() < piece.at.x() || label->y() < piece.at.y()) {
        faults << problem + QString::fromUtf8(piece.name) + QStringLiteral(" moved left or up");
      }
    }
    // Holds the first free pixel row below everything seen so far in this problem. QRect::bottom()
    // is the last pixel row inside, hence the + 1 below: a control at y = 10 with height 20 has
    // bottom() 29 and sets this to 30, so the next line may start at 30 but not at 29. Starting
    // from 0 also catches a line that begins above the panel's top edge.
    int bottom = 0;
    for (const std::vector<const QWidget*>& row : rows) {
      int top = INT_MAX;
      for (std::size_t k = 0; k < row.size(); ++k) {
        top = std::min(top, row[k]->y());
        // QRect::right() is the last pixel column inside the control, so touching is allowed and
        // sharing a column is not. A label at x = 10 with width 50 ends at 59; the next may start
        // at 60, and 59 is a fault. Comparing neighbours in the expected order also catches
        // swapped controls.
        if (k > 0 && row[k - 1]->geometry().right() >= row[k]->x()) {
          faults << problem + name(row[k - 1]) + QStringLiteral(" runs into ") + name(row[k]);
        }
      }
      // The row's highest control decides, so a single raised piece is enough for a fault, though
      // the message names the row's first control.
      if (top < bottom) {
        faults << problem + name(row.front()) + QStringLiteral("'s line overlaps the line above");
      }
      // Runs after the row's own test, so a row is never compared with itself. The maximum carries
      // over from row to row, so a tall control still counts against lines further down.
      for (const QWidget* widget : row) {
        bottom = std::max(bottom, widget->geometry().bottom() + 1);
      }
    }
  }
  // Panel1 top left, Panel2 top right, Panel3 bottom left, Panel4 bottom right; the instruction above
  // them, the two buttons below them, "Еще раз" on the left.
  std::array<QRect, kProblemCount> panels;
  for (int i = 0; i < kProblemCount; ++i) {
    // geometry() is in the coordinates of the widget's parent, so the comparisons below mean
    // something only while the panels, the instruction and the buttons share one parent.
    panels[i] = Panel(sheet, i)->geometry();
  }
  if (panels[0].right() >= panels[1].left() || panels[2].right() >= panels[3].left()) {
    faults << QStringLiteral("the panels are not side by side");
  }
  if (panels[0].bottom() >= panels[2].top() || panels[1].bottom() >= panels[3].top()) {
    faults << QStringLiteral("the panels are not one above the other");
  }
  const QRect instruction = instruction_label->geometry();
  const QRect again = again_button->geometry();
  const QRect exit = exit_button->geometry();
  for (const QRect& panel : panels) {
    // Tested against each panel in turn, so one misplaced control can put the same message in the
    // list several times.
    if (instruction.bottom() >= panel.top()) {
      faults << QStringLiteral("the instruction is not above the panels");
    }
    if (again.top() <= panel.bottom() || exit.top() <= panel.bottom()) {
      faults << QStringLiteral("the buttons are not below the panels");
    }
  }
  // Only the left edge is bound: the instruction must begin before the right-hand column but may
  // reach across it.
  if (instruction.left() >= panels[1].left()) {
    faults << QStringLiteral("the instruction is not on the left");
  }
  if (again.right() >= exit.left()) {
    faults << QStringLiteral("\"Еще раз\" is not left of \"Выход\"");
  }
  return faults;
}

}  // namespace

// Each test opens a real sheet through RunInSheet and reads its widgets. The windowTexts and
// layout tests take their sheet from the rows of AddSheetRows, while pieceTexts has a table of its
// own with one caption per row. Qt Test calls the slot ending in _data first to fill the rows,
// then the test once for each row.
class SheetLooksTest : public SheetFixture {
  Q_OBJECT

 private slots:
  void windowTexts_data();
  void windowTexts();
  void pieceTexts_data();
  void pieceTexts();
  void layout_data();
  void layout();
};

void SheetLooksTest::windowTexts_data() {
  AddSheetRows();
}

// The texts every sheet shows besides its problems, in their colours and sizes, and the problems' own
// slots, verdicts, prompts and units where the pupil looks for them: in the problem's panel.
void SheetLooksTest::windowTexts() {
  const SheetRule& rule = CurrentSheet();
  // A failing QVERIFY or QCOMPARE returns from the lambda only, so the rest of this sheet's checks
  // are skipped while RunInSheet itself still gets control back.
  RunInSheet(rule, [&](ProblemSheet& sheet) {
    QCOMPARE(sheet.windowTitle(), QString::fromUtf8(rule.caption));
    const QLabel* instruction = Label(sheet, rule.instruction);
    QVERIFY(instruction != nullptr);
    QCOMPARE(instruction->text(), QStringLiteral("Введите ответ и нажмите клавишу ENTER"));
    QCOMPARE(instruction->parentWidget(), &sheet);
    QCOMPARE(TextColour(instruction), kRed);
    QCOMPARE(instruction->font().pixelSize(), kLargePx);

    const auto* again = sheet.findChild<QPushButton*>(QString::fromUtf8(problem_sheet_names::kAgainButton));
    const auto* exit = sheet.findChild<QPushButton*>(QString::fromUtf8(problem_sheet_names::kExitButton));
    QVERIFY(again != nullptr && exit != nullptr);
    QCOMPARE(again->text(), QStringLiteral("Еще раз"));
    QCOMPARE(exit->text(), QStringLiteral("Выход"));
    for (const QPushButton* button : {again, exit}) {
      QVERIFY2(!button->icon().isNull(), qPrintable(button->objectName()));
      QCOMPARE(button->palette().color(QPalette::ButtonText), kTeal);
      QCOMPARE(button->font().pixelSize(), kLargePx);
    }
    // On the sheets where "Выход" is bold it is the only bold text; elsewhere nothing is bold.
    for (const QWidget* widget : sheet.findChildren<QWidget*>()) {
      // Only labels and buttons are judged. The sheet's other children, such as panels and answer
      // boxes, are passed over whatever their font.
      if (qobject_cast<const QLabel*>(widget) != nullptr ||
          qobject_cast<const QPushButton*>(widget) != nullptr) {
        const bool bold = rule.bold_exit && widget == exit;
        QVERIFY2(widget->font().bold() == bold, qPrintable(widget->objectName()));
      }
    }

    for (int i = 0; i < kProblemCount; ++i) {
      const ProblemRule& problem = rule.problems[i];
      const QString where = ProblemName(rule, i) + QStringLiteral(": ");
      const QWidget* panel = Panel(sheet, i);
      QVERIFY(panel != nullptr);
      const QLineEdit* box = Box(sheet, i);
      QVERIFY(box != nullptr);
      // The box, and the slots below, must be direct children of the panel and not merely
      // somewhere inside it, because the layout test compares their coordinates with each other
      // and those are relative to the parent.
      QCOMPARE(box->parentWidget(), panel);
      QCOMPARE(box->size(), rule.box);
      QCOMPARE(box->font().pixelSize(), kLargePx);

      for (const SlotRule& slot : problem.slot_rules) {
        const QLabel* label = Label(*panel, slot.label);
        QVERIFY2(label != nullptr, qPrintable(where + QString::fromUtf8(slot.label)));
        QCOMPARE(label->parentWidget(), panel);
        QCOMPARE(TextColour(label), kBlue);
        QCOMPARE(label->font().pixelSize(), kTextPx);
      }

      const QLabel* correct = Label(*panel, problem.correct);
      const QLabel* wrong = Label(*panel, problem.wrong);
      QVERIFY2(correct != nullptr && wrong != nullptr, qPrintable(where + QStringLiteral("verdicts")));
      QCOMPARE(correct->text(), QStringLiteral("Ответ верный"));
      QCOMPARE(wrong->text(), QStringLiteral("Ответ неверный"));
      QCOMPARE(TextColour(correct), kTeal);
      QCOMPARE(TextColour(wrong), kRed);
      QCOMPARE(correct->font().pixelSize(), kLargePx);
      QCOMPARE(wrong->font().pixelSize(), kLargePx);
      QVERIFY(correct->isHidden() && wrong->isHidden());

      // The prompt names the box for a screen reader.
      const QList<QLabel*> prompts = Prompts(panel);
      // Must come before front(), which is undefined on an empty list.
      QCOMPARE(prompts.size(), 1);
      QCOMPARE(prompts.front()->buddy(), box);
      QCOMPARE(TextColour(prompts.front()), kBlue);
      QCOMPARE(prompts.front()->font().pixelSize(), kLargePx);

      // A null unit means that the problem has none, and nothing is checked for it. Where there is
      // one, it is visible from the start, unlike the verdicts.
      if (problem.unit != nullptr) {
        const QLabel* unit = Label(*panel, problem.unit);
        QVERIFY2(unit != nullptr, qPrintable(where + QString::fromUtf8(problem.unit)));
        QCOMPARE(unit->text(), QString::fromUtf8(problem.unit_text));
        QCOMPARE(TextColour(unit), kBlack);
        QCOMPARE(unit->font().pixelSize(), kLargePx);
        QVERIFY(!unit->isHidden());
      }
    }
  });
}

void SheetLooksTest::pieceTexts_data() {
  // The columns must keep the order and types of the values streamed in the row helper below, and
  // the names that pieceTexts fetches.
  QTest::addColumn<QString>("window");
  QTest::addColumn<QString>("label");
  QTest::addColumn<QString>("text");
  QTest::addColumn<bool>("blue");  // a letter or a legend caption; else black words
  const auto row = [](const char* window, const char* label, const char* text, bool blue) {
    // Object names are read as Latin-1, but the captions hold Cyrillic letters and must be read as
    // UTF-8 to compare equal with the label's text.
    QTest::addRow("%s %s", window, label)
        << QString::fromLatin1(window) << QString::fromLatin1(label) << QString::fromUtf8(text) << blue;
  };
  // Captions whose leading, trailing and double spaces, hyphens, letters with their punctuation, legends
  // and units are easy to lose.
  row(addition::kWindow, addition::kProblem1QuestionEnd, " стало на дереве?", false);
  row(addition::kWindow, addition::kProblem2QuestionStart, "Сколько  слоников ", false);
  row(addition::kWindow, addition::kProblem3Opening, "В магазине продавали ", false);
  row(addition::kWindow, addition::kProblem4LetterA, "A,", true);
  row(addition::kWindow, addition::kProblem4LetterB, "B.", true);
  row(addition::kWindow, addition::kProblem1LegendB, "B=", true);
  row(subtraction::kWindow, subtraction::kProblem1Question, " Сколько лет Пете?", false);
  row(subtraction::kWindow, subtraction::kProblem3She, "она ", false);
  row(subtraction::kWindow, subtraction::kProblem3GaveAway, "подарила подругам. Сколько хомячков ", false);
  row(subtraction::kWindow, subtraction::kProblem2LetterB, "B.", true);
  row(subtraction::kWindow, subtraction::kProblem4LegendA, "A=", true);
  row(perimeter::kWindow, perimeter::kProblem3MetresAndWidth, "м  и шириной", false);
  row(perimeter::kWindow, perimeter::kProblem3MetresNeeded, "м  необходимо", false);
  row(perimeter::kWindow, perimeter::kProblem3Question,
      "закрепить плинтус. Сколько метров  плинтуса надо купить?", false);
  row(perimeter::kWindow, perimeter::kProblem1MetresQuestion, "м ?", false);
  row(perimeter::kWindow, perimeter::kProblem4DecimetresQuestion, "дм ?", false);
  row(grade2::kWindow, grade2::kProblem1Opening, "На кусте малины жило ", false);
  row(grade2::kWindow, grade2::kProblem3SpiritsIn, "домовят,  в", false);
  row(grade2::kWindow, grade2::kProblem4BoysDash, "мальчиков - ", false);
  row(grade2::kWindow, grade2::kProblem3Question,
      "сколько в гостиной и столовой вместе. Сколько домовят жило в ", false);
  row(grade2::kWindow, grade2::kProblem1LegendA, "A=", true);
  row(grade3::kWindow, grade3::kProblem4MetresOfCloth, "м  ткани. После чего в нем осталось", false);
  row(grade3::kWindow, grade3::kProblem2InRowsOf, " в колонну рядами по ", false);
  row(grade3::kWindow, grade3::kProblem3QuestionEnd, " конфет у нее осталось?", false);
  row(grade3::kWindow, grade3::kProblem1LetterB, "B.", true);
  row(grade3::kWindow, grade3::kProblem1LegendC, "C=", true);
  // Words broken by hand over two labels, here "вре-" and "мени", have a row for each half, so a
  // hyphen lost from the first or a letter from the second shows up.
  row(motion::kWindow, motion::kProblem3RoublesAnHour, "рублей в час. За сколько вре-", false);
  row(motion::kWindow, motion::kProblem3MeltedAway, "мени там растаяли", false);
  row(motion::kWindow, motion::kProblem3LetterA, "A", true);
  row(motion::kWindow, motion::kProblem3LetterB, "B", true);
  row(motion::kWindow, motion::kProblem3LegendA, "A=", true);
  row(motion::kWindow, motion::kProblem3LegendB, "B=", true);
  row(motion::kWindow, motion::kProblem4QuestionStart, "м/с. Какое растояние пробежал", false);
  row(motion::kWindow, motion::kProblem2QuestionStart, "км/ч. Сколько времени", false);
  row(two_step::kWindow, two_step::kProblem1LetterB, "B ", true);
  row(two_step::kWindow, two_step::kProblem1LetterC, "C", true);
  row(two_step::kWindow, two_step::kProblem1LegendC, "C=", true);
  row(two_step::kWindow, two_step::kProblem1WaterLeft, "воды останется в бочке, если из нее ", false);
  row(two_step::kWindow, two_step::kProblem3Opening, "Каждый из ", false);
  row(two_step::kWindow, two_step::kProblem3Question, "Сколько зерен склевала стая? ", false);
  row(two_step::kWindow, two_step::kProblem4Opening, "Юра вырастил ", false);
  row(two_step::kWindow, two_step::kProblem4TheRest,
      "Остальные раздал по цветочку девочкам в классе. Сколько цветов ", false);
  row(two_step::kWindow, two_step::kProblem4LegendA, "A=", true);
  row(unit_reduction::kWindow, unit_reduction::kProblem1NeedToPay, "порций мороженого нужно зап-", false);
  row(unit_reduction::kWindow, unit_reduction::kProblem1PayEnd, "латить", false);
  row(unit_reduction::kWindow, unit_reduction::kProblem2BenchesInPark, "скамеек в парке. Сколь-", false);
  row(unit_reduction::kWindow, unit_reduction::kProblem2CansNeeded, "ко нужно банок краски, чтобы покра-",
      false);
  row(unit_reduction::kWindow, unit_reduction::kProblem2PaintTheRest, "сить остальные", false);
  row(unit_reduction::kWindow, unit_reduction::kProblem1Question, "Сколько порций мороженого может купить ",
      false);
  row(unit_reduction::kWindow, unit_reduction::kProblem3Question, "картофеля. Сколько кг картофеля она ",
      false);
  row(unit_reduction::kWindow, unit_reduction::kProblem4LetterA, "A", true);
  row(unit_reduction::kWindow, unit_reduction::kProblem4LetterB, "B", true);
  row(unit_reduction::kWindow, unit_reduction::kProblem4LegendB, "B=", true);
  row(area::kWindow, area::kProblem3Opening, "Если одну сторону квадратной ком-", false);
  row(area::kWindow, area::kProblem3RoomLength, "наты, длина которой", false);
  row(area::kWindow, area::kProblem3MetresShortened, "м  уменьшили", false);
  row(area::kWindow, area::kProblem2AreaUnit, "м2,", false);
  row(area::kWindow, area::kProblem3Question, "м2. Какова была первоначальная", false);
  row(area::kWindow, area::kProblem4AreaUnit, "м2. Одна из его", false);
  row(area::kWindow, area::kProblem4Opening, "Площадь участка ", false);
  row(area::kWindow, area::kProblem4SideUnit, "м. Найти длину", false);
}

void SheetLooksTest::pieceTexts() {
  QFETCH(QString, window);
  QFETCH(QString, label);
  QFETCH(QString, text);
  QFETCH(bool, blue);
  RunInSheet(RuleOf(window), [&](ProblemSheet& sheet) {
    // The label is looked up in the whole sheet and not in one panel, so a row needs no problem
    // number.
    const QLabel* piece = sheet.findChild<QLabel*>(label);
    QVERIFY(piece != nullptr);
    // The comparison is exact and nothing is trimmed: "Сколько  слоников " passes only with both
    // inner spaces and the trailing one.
    QCOMPARE(piece->text(), text);
    QCOMPARE(TextColour(piece), blue ? kBlue : kBlack);
    QCOMPARE(piece->font().pixelSize(), kTextPx);
  });
}

void SheetLooksTest::layout_data() {
  AddSheetRows();
}

// The layout is sound with the numbers of an opening, with the widest number of every slot's range,
// and with one-digit numbers everywhere (the growth undone).
void SheetLooksTest::layout() {
  const SheetRule& rule = CurrentSheet();
  RunInSheet(rule, [&](ProblemSheet& sheet) {
    // QVERIFY2 returns from this inner lambda only, so a fault with one set of numbers does not
    // keep the next sets from being tried. The argument names the set in the failure message.
    const auto verify = [&sheet](const char* numbers) {
      const QStringList faults = LayoutFaults(sheet);
      QVERIFY2(faults.isEmpty(), qPrintable(QString::fromLatin1(numbers) + ": " + faults.join("; ")));
    };
    // Comes first because ShowNumbers replaces the numbers the sheet opened with.
    verify("drawn numbers");
    sheet.ShowNumbers(WidestNumbers(rule));
    verify("widest numbers");
    // Shown after the widest numbers on purpose: labels that were pushed along must still fit once
    // the numbers shrink again. The expected answers stay at their defaults, which does no harm
    // because this test types nothing.
    SheetNumbers narrow{};
    for (ProblemNumbers& problem : narrow) {
      problem.shown.fill(1);
    }
    sheet.ShowNumbers(narrow);
    verify("narrowest numbers");
  });
}

// The Q_OBJECT class is defined in this source file, so the moc output has to be included below
// it. Qt Test finds the slots through that meta-object.
CIFROLAD_TEST_MAIN(SheetLooksTest)
#include "test_sheet_looks.moc"

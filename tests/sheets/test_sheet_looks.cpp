// How every problem sheet looks: its exact texts and their colours and sizes, and a layout that stays
// sound whatever numbers the slots hold. Positions are not copied from the sheets' tables; the checks
// are what the tables are for: every control inside its window or panel, nothing overlapping, each line
// of a problem read left to right and the lines top to bottom, and the problems in a 2 x 2 grid above
// the two buttons.
#include "sheets/problem_sheet.h"
#include "tests/sheets/sheet_fixture.h"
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

const QColor kBlack(0, 0, 0);
const QColor kBlue(0, 0, 255);
const QColor kTeal(0, 128, 128);
const QColor kRed(255, 0, 0);

constexpr int kTextPx = 16;   // the problems' words, letters and numbers
constexpr int kLargePx = 19;  // the instruction, the answer rows and the buttons

QColor TextColour(const QWidget* widget) {
  return widget->palette().color(QPalette::WindowText);
}

QWidget* Panel(const ProblemSheet& sheet, int problem) {
  return sheet.findChild<QWidget*>(QStringLiteral("Panel%1").arg(problem + 1));
}

// The labels of a panel that read "Ответ:"; a sound sheet has one.
QList<QLabel*> Prompts(const QWidget* panel) {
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
  const QList<QLabel*> prompts = Prompts(panel);
  if (!prompts.isEmpty()) {
    answer_row.push_back(prompts.front());
  }
  answer_row.push_back(Box(sheet, problem));
  if (rule.unit != nullptr) {
    answer_row.push_back(Label(*panel, rule.unit));
  }
  rows.push_back(answer_row);
  rows.push_back({Label(*panel, rule.correct), Label(*panel, rule.wrong)});
  return rows;
}

// Why the sheet's layout is unsound; empty when it is sound.
QStringList LayoutFaults(const ProblemSheet& sheet) {
  for (int i = 0; i < kProblemCount; ++i) {
    if (Panel(sheet, i) == nullptr) {
      return {QStringLiteral("Panel%1 is missing").arg(i + 1)};
    }
  }
  const QLabel* instruction_label = Label(sheet, RuleOf(sheet.objectName()).instruction);
  const auto* again_button = sheet.findChild<QPushButton*>(QStringLiteral("BitBtn1"));
  const auto* exit_button = sheet.findChild<QPushButton*>(QStringLiteral("BitBtn2"));
  if (instruction_label == nullptr || again_button == nullptr || exit_button == nullptr) {
    return {QStringLiteral("the instruction or a button is missing")};
  }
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
    if (!complete) {
      faults << problem + QStringLiteral("a control of the problem is missing from its panel");
      continue;
    }
    // A piece may make room for a longer number before it, never move back over its own place.
    for (const Piece& piece : data.text) {
      const QLabel* label = Label(*Panel(sheet, i), piece.name);
      if (label->x() < piece.at.x() || label->y() < piece.at.y()) {
        faults << problem + QString::fromUtf8(piece.name) + QStringLiteral(" moved left or up");
      }
    }
    int bottom = 0;
    for (const std::vector<const QWidget*>& row : rows) {
      int top = INT_MAX;
      for (std::size_t k = 0; k < row.size(); ++k) {
        top = std::min(top, row[k]->y());
        if (k > 0 && row[k - 1]->geometry().right() >= row[k]->x()) {
          faults << problem + name(row[k - 1]) + QStringLiteral(" runs into ") + name(row[k]);
        }
      }
      if (top < bottom) {
        faults << problem + name(row.front()) + QStringLiteral("'s line overlaps the line above");
      }
      for (const QWidget* widget : row) {
        bottom = std::max(bottom, widget->geometry().bottom() + 1);
      }
    }
  }
  // Panel1 top left, Panel2 top right, Panel3 bottom left, Panel4 bottom right; the instruction above
  // them, the two buttons below them, "Еще раз" on the left.
  std::array<QRect, kProblemCount> panels;
  for (int i = 0; i < kProblemCount; ++i) {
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
    if (instruction.bottom() >= panel.top()) {
      faults << QStringLiteral("the instruction is not above the panels");
    }
    if (again.top() <= panel.bottom() || exit.top() <= panel.bottom()) {
      faults << QStringLiteral("the buttons are not below the panels");
    }
  }
  if (instruction.left() >= panels[1].left()) {
    faults << QStringLiteral("the instruction is not on the left");
  }
  if (again.right() >= exit.left()) {
    faults << QStringLiteral("\"Еще раз\" is not left of \"Выход\"");
  }
  return faults;
}

}  // namespace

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
  RunInSheet(rule, [&](ProblemSheet& sheet) {
    QCOMPARE(sheet.windowTitle(), QString::fromUtf8(rule.caption));
    const QLabel* instruction = Label(sheet, rule.instruction);
    QVERIFY(instruction != nullptr);
    QCOMPARE(instruction->text(), QStringLiteral("Введите ответ и нажмите клавишу ENTER"));
    QCOMPARE(instruction->parentWidget(), &sheet);
    QCOMPARE(TextColour(instruction), kRed);
    QCOMPARE(instruction->font().pixelSize(), kLargePx);

    const auto* again = sheet.findChild<QPushButton*>(QStringLiteral("BitBtn1"));
    const auto* exit = sheet.findChild<QPushButton*>(QStringLiteral("BitBtn2"));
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
      QCOMPARE(prompts.size(), 1);
      QCOMPARE(prompts.front()->buddy(), box);
      QCOMPARE(TextColour(prompts.front()), kBlue);
      QCOMPARE(prompts.front()->font().pixelSize(), kLargePx);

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
  QTest::addColumn<QString>("window");
  QTest::addColumn<QString>("label");
  QTest::addColumn<QString>("text");
  QTest::addColumn<bool>("blue");  // a letter or a legend caption; else black words
  const auto row = [](const char* window, const char* label, const char* text, bool blue) {
    QTest::addRow("%s %s", window, label)
        << QString::fromLatin1(window) << QString::fromLatin1(label) << QString::fromUtf8(text) << blue;
  };
  // Captions whose leading, trailing and double spaces, hyphens, letters with their punctuation, legends
  // and units are easy to lose.
  row("Form6", "Label6", " стало на дереве?", false);
  row("Form6", "Label15", "Сколько  слоников ", false);
  row("Form6", "Label20", "В магазине продавали ", false);
  row("Form6", "Label52", "A,", true);
  row("Form6", "Label53", "B.", true);
  row("Form6", "Label41", "B=", true);
  row("Form7", "Label5", " Сколько лет Пете?", false);
  row("Form7", "Label50", "она ", false);
  row("Form7", "Label21", "подарила подругам. Сколько хомячков ", false);
  row("Form7", "Label44", "B.", true);
  row("Form7", "Label56", "A=", true);
  row("Form8", "Label21", "м  и шириной", false);
  row("Form8", "Label35", "м  необходимо", false);
  row("Form8", "Label36", "закрепить плинтус. Сколько метров  плинтуса надо купить?", false);
  row("Form8", "Label34", "м ?", false);
  row("Form8", "Label37", "дм ?", false);
  row("Form9", "Label1", "На кусте малины жило ", false);
  row("Form9", "Label26", "домовят,  в", false);
  row("Form9", "Label31", "мальчиков - ", false);
  row("Form9", "Label22", "сколько в гостиной и столовой вместе. Сколько домовят жило в ", false);
  row("Form9", "Label43", "A=", true);
  row("Form10", "Label31", "м  ткани. После чего в нем осталось", false);
  row("Form10", "Label12", " в колонну рядами по ", false);
  row("Form10", "Label22", " конфет у нее осталось?", false);
  row("Form10", "Label44", "B.", true);
  row("Form10", "Label48", "C=", true);
  row("Form11", "Label26", "рублей в час. За сколько вре-", false);
  row("Form11", "Label29", "мени там растаяли", false);
  row("Form11", "Label35", "A", true);
  row("Form11", "Label45", "B", true);
  row("Form11", "Label46", "A=", true);
  row("Form11", "Label47", "B=", true);
  row("Form11", "Label43", "м/с. Какое растояние пробежал", false);
  row("Form11", "Label18", "км/ч. Сколько времени", false);
  row("Form12", "Label44", "B ", true);
  row("Form12", "Label45", "C", true);
  row("Form12", "Label48", "C=", true);
  row("Form12", "Label5", "воды останется в бочке, если из нее ", false);
  row("Form12", "Label20", "Каждый из ", false);
  row("Form12", "Label23", "Сколько зерен склевала стая? ", false);
  row("Form12", "Label30", "Юра вырастил ", false);
  row("Form12", "Label35", "Остальные раздал по цветочку девочкам в классе. Сколько цветов ", false);
  row("Form12", "Label50", "A=", true);
  row("Form13", "Label33", "порций мороженого нужно зап-", false);
  row("Form13", "Label3", "латить", false);
  row("Form13", "Label17", "скамеек в парке. Сколь-", false);
  row("Form13", "Label12", "ко нужно банок краски, чтобы покра-", false);
  row("Form13", "Label16", "сить остальные", false);
  row("Form13", "Label5", "Сколько порций мороженого может купить ", false);
  row("Form13", "Label22", "картофеля. Сколько кг картофеля она ", false);
  row("Form13", "Label59", "A", true);
  row("Form13", "Label60", "B", true);
  row("Form13", "Label62", "B=", true);
  row("Form14", "Label20", "Если одну сторону квадратной ком-", false);
  row("Form14", "Label22", "наты, длина которой", false);
  row("Form14", "Label45", "м  уменьшили", false);
  row("Form14", "Label44", "м2,", false);
  row("Form14", "Label46", "м2. Какова была первоначальная", false);
  row("Form14", "Label40", "м2. Одна из его", false);
  row("Form14", "Label30", "Площадь участка ", false);
  row("Form14", "Label1", "м. Найти длину", false);
}

void SheetLooksTest::pieceTexts() {
  QFETCH(QString, window);
  QFETCH(QString, label);
  QFETCH(QString, text);
  QFETCH(bool, blue);
  RunInSheet(RuleOf(window), [&](ProblemSheet& sheet) {
    const QLabel* piece = sheet.findChild<QLabel*>(label);
    QVERIFY(piece != nullptr);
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
    const auto verify = [&sheet](const char* numbers) {
      const QStringList faults = LayoutFaults(sheet);
      QVERIFY2(faults.isEmpty(), qPrintable(QString::fromLatin1(numbers) + ": " + faults.join("; ")));
    };
    verify("drawn numbers");
    sheet.ShowNumbers(WidestNumbers(rule));
    verify("widest numbers");
    SheetNumbers narrow{};
    for (ProblemNumbers& problem : narrow) {
      problem.shown.fill(1);
    }
    sheet.ShowNumbers(narrow);
    verify("narrowest numbers");
  });
}

CIFROLAD_TEST_MAIN(SheetLooksTest)
#include "test_sheet_looks.moc"

// One word-problem sheet: four problems in a 2 x 2 grid of panels, "Еще раз" and "Выход".
//
// Every sheet is this window built from its SheetData (sheet_data.h). Opening the sheet and "Еще раз"
// run NewProblems, which draws fresh numbers with the sheet's draw function and shows them; Enter in an
// answer box reads the box as a whole number and marks that problem's answer right or wrong.
#pragma once

#include "common/table/window_controls.h"
#include "common/window/window.h"
#include "sheets/sheet_data.h"

#include <array>
#include <vector>

class QEvent;
class QLabel;
class QLineEdit;
class QObject;
class QPushButton;
class QWidget;

namespace cifrolad {

// The object names of the controls every sheet has: tests, tools and assistive technology find them by
// these names, so they never change. Each sheet's header names its window and its own labels.
namespace problem_sheet_names {
// The problems' panels, top left, top right, bottom left, bottom right.
inline constexpr const char* kPanels[kProblemCount] = {"Panel1", "Panel2", "Panel3", "Panel4"};
// The answer box in each problem's panel.
inline constexpr const char* kAnswerBoxes[kProblemCount] = {"Edit1", "Edit2", "Edit3", "Edit4"};
// The buttons "Еще раз" and "Выход".
inline constexpr char kAgainButton[] = "BitBtn1";
inline constexpr char kExitButton[] = "BitBtn2";
}  // namespace problem_sheet_names

class ProblemSheet : public Window {
  Q_OBJECT

 public:
  explicit ProblemSheet(const SheetData& data);
  ~ProblemSheet() override;

  const SheetData& Data() const { return data_; }

  // The numbers shown and expected now.
  const SheetNumbers& Numbers() const { return numbers_; }

  // Shows and expects the given numbers in place of drawn ones (for worked examples and the widest
  // numbers); verdicts, boxes and focus stay as they are.
  void ShowNumbers(const SheetNumbers& numbers);

 protected:
  void OnActivated() override;
  void TableLayoutChanged() override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  struct Problem {
    QWidget* panel = nullptr;
    QLineEdit* box = nullptr;
    QLabel* correct = nullptr;
    QLabel* wrong = nullptr;
    // The labels of the problem's text, one for each piece of it, and those of its slots among them.
    std::vector<QLabel*> text_labels;
    std::vector<QLabel*> slot_labels;
    // Top to bottom: the text lines, the answer row, the verdicts; each left to right.
    std::vector<std::vector<QWidget*>> rows;
  };

  // Makes the controls, their order and their lines, and wires their handlers.
  void Build();
  void NewProblems();
  // "Еще раз".
  void OnAgain();
  // A key in a problem's answer box: Enter checks that problem; every other key is typed into the box.
  bool OnAnswerKey(int problem, int key);
  void CheckAnswer(int problem);
  void ShowProblem(int problem);
  void HideVerdicts(int problem);
  void LayOutProblem(int problem);
  void ApplyTabOrder();
  Problem FindProblem(int problem);

  const SheetData& data_;
  WindowControls controls_;
  SheetNumbers numbers_{};
  std::array<Problem, kProblemCount> problems_;
  QPushButton* again_button_ = nullptr;
};

}  // namespace cifrolad

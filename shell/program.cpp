/*
 * Builds the windows, then ties each menu command to the window it opens. The drill's windows and
 * flow all work on one DrillState, while the sheets are made from the catalogue, in its order.
 */
#include "shell/program.h"

#include "drill/drill_flow.h"
#include "drill/drill_window.h"
#include "drill/pupil_name_window.h"
#include "drill/result_window.h"
#include "drill/settings_window.h"
#include "sheets/problem_sheet.h"
#include "sheets/sheet_catalog.h"
#include "shell/info_windows.h"
#include "shell/main_window.h"

namespace cifrolad {
namespace {

std::vector<std::unique_ptr<ProblemSheet>> MakeProblemSheets() {
  std::vector<std::unique_ptr<ProblemSheet>> sheets;
  for (const SheetData* data : SheetCatalog()) {
    sheets.push_back(std::make_unique<ProblemSheet>(*data));
  }
  return sheets;
}

}  // namespace

// Members are built in the header's declaration order, so the state and four drill windows exist
// before drill_flow_ dereferences them, and it is destroyed before they are.
Program::Program()
    : main_window_(std::make_unique<MainWindow>()),
      settings_window_(std::make_unique<SettingsWindow>(drill_state_)),
      pupil_name_window_(std::make_unique<PupilNameWindow>(drill_state_)),
      drill_window_(std::make_unique<DrillWindow>(drill_state_)),
      result_window_(std::make_unique<ResultWindow>(drill_state_)),
      drill_flow_(std::make_unique<DrillFlow>(drill_state_, *settings_window_, *pupil_name_window_,
                                              *drill_window_, *result_window_)),
      sheets_(MakeProblemSheets()),
      about_window_(MakeAboutWindow()),
      author_window_(MakeAuthorWindow()) {
  main_window_->SetDrillCommand(*settings_window_);
  for (const std::unique_ptr<ProblemSheet>& sheet : sheets_) {
    main_window_->SetCommand(sheet->Data().command, *sheet);
  }
  main_window_->SetAboutCommand(*about_window_);
  main_window_->SetAuthorCommand(*author_window_);
}

// Defaulted here because unique_ptr needs the complete window types to delete them, and the header
// only forward-declares them.
Program::~Program() = default;

}  // namespace cifrolad

#include "shell/program.h"

#include "shell/info_windows.h"
#include "shell/main_window.h"

namespace cifrolad {

Program::Program()
    : main_window_(std::make_unique<MainWindow>()),
      about_window_(MakeAboutWindow()),
      author_window_(MakeAuthorWindow()) {
  main_window_->SetCommand("N15", about_window_.get());
  main_window_->SetCommand("N16", author_window_.get());
}

Program::~Program() = default;

}  // namespace cifrolad

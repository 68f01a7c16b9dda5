// The answer row that the sheets which empty a wrong answer place alike in every panel: "Ответ:", the
// answer box, and the two verdicts below them.
#pragma once

#include "sheets/sheet_data.h"

#include <QRect>

#include <span>

namespace cifrolad {

inline ProblemData ProblemWithClearingAnswerRow(QRect panel, std::span<const Piece> text, const char* prompt,
                                                const char* correct, const char* wrong) {
  return {.panel = panel,
          .text = text,
          .prompt = prompt,
          .prompt_at = {9, 122},
          .box = {89, 114, 121, 32},
          .correct = correct,
          .correct_at = {9, 151},
          .wrong = wrong,
          .wrong_at = {161, 151},
          .on_wrong = WrongAnswer::Clear};
}

}  // namespace cifrolad

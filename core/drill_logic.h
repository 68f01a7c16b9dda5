// The drill's logic without its windows: the example text, starting a drill, the answer box's key
// filter, judging an answer, the clock and the mark. The drill window calls these and shows the results.
#pragma once

#include "core/drill_state.h"

#include <QChar>
#include <QString>
#include <QStringView>

#include <optional>

namespace cifrolad {

enum class AnswerOutcome { NotANumber, Wrong, Correct };
enum class TickOutcome { Running, TimeUp };

// "12+7=", "0,5*3=": both operands in the 15-digit format, the sign between, "=" behind, no spaces.
QString ExampleText(const DrillState& state, QChar separator);

// Zeroes the counters and sets the clock to the limit (zero without a limit).
void StartDrill(DrillState& state);

// The character to insert for a typed one: "." and "," become the separator, and are dropped when the
// box already holds a comma (whatever the separator is). Other characters pass unchanged.
std::optional<QChar> FilterAnswerKey(QChar typed, QStringView box_text, QChar separator);

// Judges the answer box's text against the current example. A right answer draws the next example and
// counts it; a wrong one counts an error and keeps the example; an unreadable text changes nothing.
AnswerOutcome SubmitAnswer(DrillState& state, QStringView box_text, QChar separator);

// One second of the drill clock: up without a limit, down with one. When the time is up the clock
// holds the whole limit, which is the time the drill took.
TickOutcome ClockTick(DrillState& state);

// "Закончить": with a limit, the clock turns from time left into time used.
void FinishDrill(DrillState& state);

// The school mark of a drill and what it was computed from.
struct Mark {
  QString text;  // "5" to "2"
  // Wrong attempts per hundred solved examples (it may exceed 100); none when nothing was solved, as
  // the mark is then "2" without any computation.
  std::optional<double> error_percent;
};

Mark ComputeMark(const DrillState& state);

}  // namespace cifrolad

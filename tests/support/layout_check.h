// The layout invariants every window keeps, whatever the fonts: each control lies wholly inside its
// window or panel, no two controls of one parent overlap, and every label, button and radio item is
// large enough for its text.
#pragma once

#include <QStringList>

class QWidget;

namespace cifrolad::test {

enum class Controls { Visible, All };

// Problems found among the named controls of a window, one line each; empty when the layout is sound.
// Controls::All also checks hidden controls (e.g. verdicts that are shown one at a time).
QStringList LayoutProblems(const QWidget* window, Controls which = Controls::Visible);

}  // namespace cifrolad::test

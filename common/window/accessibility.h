// How the windows reach screen readers. Qt describes a plain top-level widget as a client area and a
// panel as a frame, so a screen reader would take a panel for the window, find it inactive and stay
// silent. Our windows are described as windows (active when they are), panels as panels, and the labels
// that announce something (a verdict) as notifications, which are spoken as soon as they appear. A widget
// of our own that Qt knows nothing about (the clip player) says what it is.
#pragma once

#include <QAccessible>

class QLabel;
class QWidget;

namespace cifrolad {

// Installs the descriptions above; call once, before the first window is made.
void InstallAccessibility();

// A label whose appearance is news to the pupil, e.g. "Ответ верный": spoken when it is shown.
void MarkAnnounced(QLabel* label);

// Speaks an announcing label's new text now, as when it was shown: a changed text alone is not spoken.
void Announce(QLabel* label);

// Describes `widget` with `role`; call before it is shown.
void SetAccessibleRole(QWidget* widget, QAccessible::Role role);

}  // namespace cifrolad

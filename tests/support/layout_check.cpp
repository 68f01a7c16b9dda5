/*
 * Walks a window's widget tree and gathers a line of text for each problem in one list handed down
 * by reference. At each parent the named children are picked, then each is held against the
 * parent's area, its later siblings and its own text before the walk goes into it. A child without
 * a name is passed over with everything below it. Positions and sizes are read as they stand, so
 * the window must be laid out first.
 */
#include "tests/support/layout_check.h"

#include <QAbstractButton>
#include <QLabel>
#include <QList>
#include <QPushButton>
#include <QRadioButton>
#include <QSize>
#include <QStyle>
#include <QStyleOptionButton>
#include <QWidget>

#include <algorithm>

namespace cifrolad::test {
namespace {

QString Describe(const QWidget* widget) {
  const QRect r = widget->geometry();
  return QStringLiteral("%1 (%2, %3, %4 x %5)")
      .arg(widget->objectName())
      .arg(r.x())
      .arg(r.y())
      .arg(r.width())
      .arg(r.height());
}

QList<const QWidget*> NamedChildren(const QWidget* parent, Controls which) {
  QList<const QWidget*> result;
  for (const QObject* object : parent->children()) {
    const auto* widget = qobject_cast<const QWidget*>(object);
    // A child that is itself a window has its geometry in screen coordinates, which cannot be
    // compared with the parent's.
    if (widget == nullptr || widget->isWindow() || widget->objectName().isEmpty()) {
      continue;
    }
    // Not !isVisible(): that would also drop every control of a window not yet shown.
    if (which == Controls::Visible && widget->isHidden()) {
      continue;
    }
    result << widget;
  }
  return result;
}

// The width a button needs for its picture and text. A push button's own size hint also asks for the
// style's preferred least width (Fusion's 80 px for any button with a text), which a window laid out
// smaller than its table does not keep; the text and picture still have to fit.
int NeededWidth(const QAbstractButton* button) {
  const auto* push = qobject_cast<const QPushButton*>(button);
  if (push == nullptr) {
    return button->sizeHint().width();
  }
  // The option's text stays unset, since Fusion asks for its 80 px only when there is one; the
  // text counts through `contents` instead.
  QStyleOptionButton option;
  option.initFrom(push);
  option.features = push->autoDefault() ? QStyleOptionButton::AutoDefaultButton : QStyleOptionButton::None;
  option.icon = push->icon();
  option.iconSize = push->iconSize();
  QSize contents = push->fontMetrics().size(Qt::TextShowMnemonic, push->text());
  if (!push->icon().isNull()) {
    // Qt's push button keeps 4 px between its picture and its text.
    contents = QSize(contents.width() + push->iconSize().width() + 4,
                     std::max(contents.height(), push->iconSize().height()));
  }
  return push->style()->sizeFromContents(QStyle::CT_PushButton, &option, contents, push).width();
}

void CheckTextFits(const QWidget* widget, QStringList& problems) {
  if (const auto* label = qobject_cast<const QLabel*>(widget)) {
    // A wrapped label may have any width, as long as its height holds the lines that width gives.
    const bool fits = label->wordWrap() ? label->height() >= label->heightForWidth(label->width())
                                        : label->width() >= label->sizeHint().width() &&
                                              label->height() >= label->sizeHint().height();
    if (!fits) {
      problems << QStringLiteral("%1 is too small for its text").arg(Describe(widget));
    }
  } else if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) {
    if (button->width() < NeededWidth(button)) {
      problems << QStringLiteral("%1 is too narrow for its text").arg(Describe(widget));
    }
  }
  for (const QObject* object : widget->children()) {
    // Radio items are checked here with or without a name, hidden ones too. right() is x + width -
    // 1: in a parent 100 px wide, an item at 40 that is 60 wide ends at 99 and fits, one 61 wide
    // does not.
    const auto* item = qobject_cast<const QRadioButton*>(object);
    if (item != nullptr &&
        (item->geometry().right() >= widget->width() || item->geometry().bottom() >= widget->height() ||
         item->width() < item->sizeHint().width())) {
      problems << QStringLiteral("item \"%1\" does not fit %2").arg(item->text(), Describe(widget));
    }
  }
}

void CheckChildren(const QWidget* parent, Controls which, QStringList& problems) {
  const QList<const QWidget*> children = NamedChildren(parent, which);
  const QRect area(QPoint(0, 0), parent->size());
  for (qsizetype i = 0; i < children.size(); ++i) {
    const QWidget* child = children[i];
    if (!area.contains(child->geometry())) {
      problems << QStringLiteral("%1 leaves %2").arg(Describe(child), parent->objectName());
    }
    // Starting after i reports each overlapping pair once. Controls that only touch, one ending at
    // pixel 99 and the next starting at 100, do not intersect.
    for (qsizetype j = i + 1; j < children.size(); ++j) {
      if (child->geometry().intersects(children[j]->geometry())) {
        problems << QStringLiteral("%1 overlaps %2").arg(Describe(child), Describe(children[j]));
      }
    }
    CheckTextFits(child, problems);
    CheckChildren(child, which, problems);
  }
}

}  // namespace

QStringList LayoutProblems(const QWidget* window, Controls which) {
  QStringList problems;
  CheckChildren(window, which, problems);
  return problems;
}

}  // namespace cifrolad::test

#include "common/look/radio_group.h"

#include "common/look/table_layout.h"

#include <QButtonGroup>
#include <QEvent>
#include <QKeyEvent>
#include <QMargins>
#include <QRadioButton>
#include <QScopedValueRollback>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace cifrolad {
namespace {

constexpr int kItemIndent = 8;
constexpr int kBottomMargin = 4;

}  // namespace

RadioGroup::RadioGroup(const QString& caption, const QStringList& items, QWidget* parent)
    : QGroupBox(caption, parent), buttons_(new QButtonGroup(this)) {
  // The items share the space below the caption evenly, one per row, each centred in its row.
  auto* rows = new QVBoxLayout(this);
  rows->setSpacing(0);
  UpdateMargins();
  for (int i = 0; i < items.size(); ++i) {
    auto* button = new QRadioButton(items[i], this);
    buttons_->addButton(button, i);
    rows->addWidget(button, 1, Qt::AlignVCenter);
    button->installEventFilter(this);
  }
  // A choice counts however it is made: a click, a key, or an assistive tool toggling the item.
  connect(buttons_, &QButtonGroup::idToggled, this, [this](int id, bool checked) {
    UpdateTabStop();
    if (checked && !setting_) {
      emit ItemChosen(id);
    }
  });
  UpdateTabStop();
}

void RadioGroup::UpdateMargins() {
  const double scale = TableScale(*window());
  const auto scaled = [scale](int px) { return static_cast<int>(std::lround(px * scale)); };
  const QMargins frame = contentsMargins();
  layout()->setContentsMargins(std::max(0, scaled(kItemIndent) - frame.left()), 0,
                               std::max(0, scaled(kItemIndent) - frame.right()),
                               std::max(0, scaled(kBottomMargin) - frame.bottom()));
}

// A window laid out at another scale gives its controls new fonts.
void RadioGroup::changeEvent(QEvent* event) {
  QGroupBox::changeEvent(event);
  if (event->type() == QEvent::FontChange && layout() != nullptr) {
    UpdateMargins();
  }
}

int RadioGroup::ItemIndex() const {
  return buttons_->checkedId();
}

void RadioGroup::SetItemIndex(int index) {
  const QScopedValueRollback setting(setting_, true);
  if (QAbstractButton* button = buttons_->button(index)) {
    button->setChecked(true);
    return;
  }
  // Clearing the choice needs the group's exclusivity lifted for a moment.
  buttons_->setExclusive(false);
  for (QAbstractButton* button : buttons_->buttons()) {
    button->setChecked(false);
  }
  buttons_->setExclusive(true);
}

QRadioButton* RadioGroup::Item(int index) const {
  return qobject_cast<QRadioButton*>(buttons_->button(index));
}

int RadioGroup::ItemCount() const {
  return static_cast<int>(buttons_->buttons().size());
}

QRadioButton* RadioGroup::TabStop() const {
  return Item(std::max(ItemIndex(), 0));
}

// As in the radio groups pupils know, Tab enters a group at its chosen item, not at whichever item is
// first or last in the keyboard order; a click still focuses any item.
void RadioGroup::UpdateTabStop() {
  const QRadioButton* stop = TabStop();
  for (QAbstractButton* button : buttons_->buttons()) {
    button->setFocusPolicy(button == stop ? Qt::StrongFocus : Qt::ClickFocus);
  }
}

// An arrow key chooses the next item (the last wraps round to the first), as a click on it would.
bool RadioGroup::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::KeyPress || ItemCount() == 0) {
    return QGroupBox::eventFilter(watched, event);
  }
  int step = 0;
  switch (static_cast<QKeyEvent*>(event)->key()) {
    case Qt::Key_Up:
    case Qt::Key_Left:
      step = -1;
      break;
    case Qt::Key_Down:
    case Qt::Key_Right:
      step = 1;
      break;
    default:
      return QGroupBox::eventFilter(watched, event);
  }
  const int from = buttons_->id(static_cast<QAbstractButton*>(watched));
  QAbstractButton* next = buttons_->button((from + step + ItemCount()) % ItemCount());
  next->setFocus(step < 0 ? Qt::BacktabFocusReason : Qt::TabFocusReason);
  next->click();
  return true;
}

}  // namespace cifrolad

#include "common/radio_group.h"

#include <QButtonGroup>
#include <QMargins>
#include <QRadioButton>
#include <QVBoxLayout>

#include <algorithm>

namespace cifrolad {
namespace {

constexpr int kItemIndent = 8;
constexpr int kBottomMargin = 4;

}  // namespace

RadioGroup::RadioGroup(const QString& caption, const QStringList& items, QWidget* parent)
    : QGroupBox(caption, parent), buttons_(new QButtonGroup(this)) {
  // The items share the space below the caption evenly, one per row, each centred in its row, and
  // start the same distance inside the group's edges whatever frame the style draws.
  auto* rows = new QVBoxLayout(this);
  const QMargins frame = contentsMargins();
  rows->setContentsMargins(std::max(0, kItemIndent - frame.left()), 0,
                           std::max(0, kItemIndent - frame.right()),
                           std::max(0, kBottomMargin - frame.bottom()));
  rows->setSpacing(0);
  for (int i = 0; i < items.size(); ++i) {
    auto* button = new QRadioButton(items[i], this);
    buttons_->addButton(button, i);
    rows->addWidget(button, 1, Qt::AlignVCenter);
  }
  connect(buttons_, &QButtonGroup::idClicked, this, &RadioGroup::ItemClicked);
}

int RadioGroup::ItemIndex() const {
  return buttons_->checkedId();
}

void RadioGroup::SetItemIndex(int index) {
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

}  // namespace cifrolad

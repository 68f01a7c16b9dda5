#include "common/radio_group.h"

#include <QButtonGroup>
#include <QFontMetrics>
#include <QRadioButton>

namespace cifrolad {

RadioGroup::RadioGroup(const QString& caption, const QStringList& items, QWidget* parent)
    : QGroupBox(caption, parent), buttons_(new QButtonGroup(this)) {
  for (int i = 0; i < items.size(); ++i) {
    auto* button = new QRadioButton(items[i], this);
    buttons_->addButton(button, i);
  }
  connect(buttons_, &QButtonGroup::idClicked, this, &RadioGroup::ItemClicked);
  LayOutItems();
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

void RadioGroup::resizeEvent(QResizeEvent* event) {
  QGroupBox::resizeEvent(event);
  LayOutItems();
}

// The items share the space below the caption evenly, one per row, each centred in its row.
void RadioGroup::LayOutItems() {
  const int count = ItemCount();
  if (count == 0) {
    return;
  }
  const int caption_height = QFontMetrics(font()).height();
  const int top = caption_height;
  const int row = (height() - top - 4) / count;
  for (int i = 0; i < count; ++i) {
    QAbstractButton* button = buttons_->button(i);
    const int item_height = button->sizeHint().height();
    button->setGeometry(8, top + i * row + (row - item_height) / 2, width() - 16, item_height);
  }
}

}  // namespace cifrolad

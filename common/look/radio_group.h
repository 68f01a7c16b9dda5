// A captioned group of radio buttons chosen by item index, like a settings choice "Выбор чисел".
#pragma once

#include <QGroupBox>
#include <QStringList>

class QButtonGroup;
class QEvent;
class QObject;
class QRadioButton;

namespace cifrolad {

class RadioGroup : public QGroupBox {
  Q_OBJECT

 public:
  RadioGroup(const QString& caption, const QStringList& items, QWidget* parent);

  int ItemIndex() const;
  // Selects an item without raising ItemChosen; -1 selects none.
  void SetItemIndex(int index);
  QRadioButton* Item(int index) const;
  int ItemCount() const;
  // The item the keyboard enters the group at: the chosen one, or the first when none is.
  QRadioButton* TabStop() const;

 signals:
  // The pupil chose another item: by mouse, keyboard or an assistive tool.
  void ItemChosen(int index);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  void UpdateTabStop();
  // The items start the same distance inside the group's edges whatever frame the style draws, at the
  // window's present scale.
  void UpdateMargins();

  QButtonGroup* buttons_;
  bool setting_ = false;
};

}  // namespace cifrolad

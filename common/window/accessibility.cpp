#include "common/window/accessibility.h"

#include "common/window/window.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QFrame>
#include <QLabel>
#include <QVariant>
#include <QWidget>

namespace cifrolad {
namespace {

constexpr char kAnnounced[] = "announced";
constexpr char kRole[] = "accessibleRole";

// One of our windows: a window with its caption as name, active while it is the active window.
class WindowAccessible : public QAccessibleWidget {
 public:
  explicit WindowAccessible(QWidget* window) : QAccessibleWidget(window, QAccessible::Window) {}

  QAccessible::State state() const override {
    QAccessible::State state = QAccessibleWidget::state();
    state.active = widget()->isActiveWindow();
    return state;
  }
};

// A label that announces something: its text is its name, as with any label.
class AnnouncedLabelAccessible : public QAccessibleWidget {
 public:
  explicit AnnouncedLabelAccessible(QLabel* label) : QAccessibleWidget(label, QAccessible::Notification) {}

  QString text(QAccessible::Text kind) const override {
    if (kind == QAccessible::Name) {
      return static_cast<const QLabel*>(widget())->text();
    }
    return QAccessibleWidget::text(kind);
  }
};

QAccessibleInterface* Describe(const QString& /*class_name*/, QObject* object) {
  if (auto* window = qobject_cast<Window*>(object)) {
    return new WindowAccessible(window);
  }
  // Exactly a panel: labels are frames as well.
  if (object != nullptr && object->metaObject() == &QFrame::staticMetaObject) {
    return new QAccessibleWidget(static_cast<QFrame*>(object), QAccessible::Pane);
  }
  if (auto* label = qobject_cast<QLabel*>(object); label != nullptr && label->property(kAnnounced).toBool()) {
    return new AnnouncedLabelAccessible(label);
  }
  if (object != nullptr && object->isWidgetType() && object->property(kRole).isValid()) {
    return new QAccessibleWidget(static_cast<QWidget*>(object),
                                 static_cast<QAccessible::Role>(object->property(kRole).toInt()));
  }
  return nullptr;
}

}  // namespace

void InstallAccessibility() {
  static const bool installed = [] {
    QAccessible::installFactory(&Describe);
    return true;
  }();
  (void)installed;
}

void MarkAnnounced(QLabel* label) {
  label->setProperty(kAnnounced, true);
  // Qt may have described the label already (setting its text does); that description is dropped, so
  // the next one asked for is the announcing one.
  QAccessibleInterface* access = QAccessible::queryAccessibleInterface(label);
  if (access != nullptr && access->role() != QAccessible::Notification) {
    QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(access));
  }
}

void Announce(QLabel* label) {
  if (QAccessible::isActive() && label->isVisible()) {
    // Screen readers speak a notification when it appears; this tells them it has, with its new text.
    QAccessibleEvent shown(label, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
  }
}

void SetAccessibleRole(QWidget* widget, QAccessible::Role role) {
  widget->setProperty(kRole, static_cast<int>(role));
}

}  // namespace cifrolad

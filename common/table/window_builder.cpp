/*
 * Turns tables of window, control and menu data into live Qt widgets and returns them gathered in
 * WindowControls. BuildWindow sets up the window before its controls, because BuildControls passes
 * on the object name that SetUpWindow gives. Each control's unscaled rectangle and own font are
 * recorded through KeepTableLayout, from which the layout code can place it again at another
 * scale. Controls and menu entries name their parents by string, so a parent has to stand earlier
 * in its table than whatever refers to it.
 */
#include "common/table/window_builder.h"

#include "common/look/button_picture.h"
#include "common/look/panel.h"
#include "common/look/radio_group.h"
#include "common/look/table_layout.h"
#include "common/window/accessibility.h"
#include "common/window/frame_metrics.h"
#include "common/window/window.h"

#include <QCheckBox>
#include <QFont>
#include <QHash>
#include <QIcon>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPalette>
#include <QPoint>
#include <QPushButton>
#include <QRect>
#include <QSize>

#include <map>
#include <optional>
#include <string>

namespace cifrolad {
namespace {

// A button picture, read once for all the buttons that show it: copies of an icon share its drawing,
// which draws the picture once per size it is asked for.
const QIcon& Picture(const char* path) {
  static QHash<QString, QIcon> pictures;
  const QString key = QString::fromUtf8(path);
  auto found = pictures.find(key);
  if (found == pictures.end()) {
    found = pictures.insert(key, ButtonPicture(key));
  }
  // The reference points into the hash, which a later insertion may rearrange, so it is to be used
  // or copied at once, as setIcon does.
  return *found;
}

// An invalid colour leaves the inherited palette alone. Three roles are set because labels,
// buttons and line edits each take their text colour from a different one.
void SetTextColour(QWidget* widget, const QColor& colour) {
  if (!colour.isValid()) {
    return;
  }
  QPalette palette = widget->palette();
  palette.setColor(QPalette::WindowText, colour);
  palette.setColor(QPalette::ButtonText, colour);
  palette.setColor(QPalette::Text, colour);
  widget->setPalette(palette);
}

QWidget* MakeControl(Window& window, const ControlData& control, QWidget* parent) {
  const QString text = QString::fromUtf8(control.text);
  switch (control.kind) {
    case ControlKind::Label: {
      auto* label = new QLabel(text, parent);
      label->setWordWrap(control.word_wrap);
      label->setAlignment(control.align);
      return label;
    }
    case ControlKind::Edit:
      return new QLineEdit(text, parent);
    case ControlKind::MaskedEdit: {
      auto* edit = new QLineEdit(parent);
      // The mask goes in before the text, so that setText fits the text into it.
      edit->setInputMask(QString::fromUtf8(control.mask));
      edit->setText(text);
      return edit;
    }
    case ControlKind::RadioGroup:
      return new RadioGroup(text, control.items, parent);
    case ControlKind::CheckBox:
      return new QCheckBox(text, parent);
    case ControlKind::Button: {
      auto* button = new QPushButton(text, parent);
      if (control.picture != nullptr) {
        button->setIcon(Picture(control.picture));
        button->setIconSize(QSize(kButtonPictureSide, kButtonPictureSide));
      }
      // Enter on a focused button clicks it, as Space does.
      button->setAutoDefault(true);
      // Zero means that the button closes nothing by itself. The result is captured by value, so
      // the connection doesn't depend on the table row staying alive.
      if (control.modal_result != 0) {
        const int result = control.modal_result;
        QObject::connect(button, &QPushButton::clicked, &window,
                         [&window, result] { window.CloseWithResult(result); });
      }
      return button;
    }
    case ControlKind::Panel:
    case ControlKind::BorderedPanel:
      return MakePanel(control.kind == ControlKind::BorderedPanel, parent);
  }
  return nullptr;
}

}  // namespace

WindowControls BuildWindow(Window& window, const WindowData& window_data,
                           std::span<const ControlData> controls) {
  SetUpWindow(window, window_data);
  return BuildControls(window, window_data, controls);
}

void SetUpWindow(Window& window, const WindowData& window_data) {
  window.setObjectName(QString::fromUtf8(window_data.name));
  window.setWindowTitle(QString::fromUtf8(window_data.caption));
  const QFont font = UiFont(window_data.font_px);
  window.setFont(font);
  QPalette palette = window.palette();
  if (window_data.background.isValid()) {
    palette.setColor(QPalette::Window, window_data.background);
  } else {
    palette.setColor(QPalette::Window, palette.color(QPalette::Button));
  }
  if (window_data.font_colour.isValid()) {
    palette.setColor(QPalette::WindowText, window_data.font_colour);
  }
  window.setPalette(palette);
  window.setAutoFillBackground(true);

  const QSize client = ClientSize(window_data.size, window_data.frame);
  KeepTableLayout(window, QRect(QPoint(), client), font);
  if (window_data.frame == Frame::Resizable) {
    window.resize(client);
  } else {
    // Equal minimum and maximum sizes are also how the scaling code later tells a fixed window
    // from a resizable one.
    window.setFixedSize(client);
    // CustomizeWindowHint drops the default title bar buttons, leaving only those listed: no
    // maximise button, and minimise for SingleFixed alone.
    Qt::WindowFlags flags =
        Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;
    if (window_data.frame == Frame::SingleFixed) {
      flags |= Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint;
    }
    // Changing the flags hides a window that is already shown, so this belongs before the first
    // show.
    window.setWindowFlags(flags);
  }
  window.SetPlacement(window_data.placement, window_data.position);
}

WindowControls BuildControls(Window& window, const WindowData& window_data,
                             std::span<const ControlData> controls) {
  WindowControls made(window.objectName());
  std::map<std::string, QWidget*> panels;
  for (const ControlData& control : controls) {
    QWidget* parent = &window;
    if (control.parent != nullptr) {
      // Only panels enter the map, once they are made; at() throws for a name that isn't there
      // yet.
      parent = panels.at(control.parent);
    }
    QWidget* widget = MakeControl(window, control, parent);
    widget->setObjectName(QString::fromUtf8(control.name));
    made.Add(*widget);
    if (control.announced) {
      MarkAnnounced(qobject_cast<QLabel*>(widget));
    }
    std::optional<QFont> own_font;
    // With font_px 0 and kBold in an 11 px window, the control gets 11 px bold. With 0 and
    // kRegular it has no font of its own and follows the window's, at later scales too.
    if (control.font_px != 0 || control.style != kRegular) {
      own_font = UiFont(control.font_px != 0 ? control.font_px : window_data.font_px, control.style);
      widget->setFont(*own_font);
    }
    SetTextColour(widget, control.colour);
    widget->setGeometry(control.rect);
    // The icon size is recorded only if the button already has its icon, which MakeControl has
    // seen to. FitLabel reads the rectangle back, so the record comes first.
    KeepTableLayout(*widget, control.rect, own_font);
    // A hidden window gets no resize events, so a control with its own layout (a radio group) is laid
    // out now, at its final font and size, rather than when it is first shown.
    if (QLayout* layout = widget->layout()) {
      layout->activate();
    }
    if (control.kind == ControlKind::Label) {
      // A label 40 wide at x 100 whose text needs 52 grows to 52; if right-aligned without word
      // wrap, it moves to x 88, keeping its right edge at 140.
      FitLabel(widget);
    }
    if (control.kind == ControlKind::Panel || control.kind == ControlKind::BorderedPanel) {
      panels[control.name] = widget;
    }
    widget->setVisible(control.visible);
  }
  return made;
}

WindowControls BuildMenu(QWidget& window, const char* bar_name, std::span<const MenuEntry> items) {
  WindowControls made(window.objectName());
  auto* bar = new QMenuBar(&window);
  bar->setObjectName(QString::fromUtf8(bar_name));
  made.Add(*bar);
  // A native bar could be moved out of the window by the desktop; kept inside, it takes the
  // geometry set at the end.
  bar->setNativeMenuBar(false);
  std::map<std::string, QMenu*> submenus;
  // Whether an entry becomes a submenu or a plain action depends on some other row naming it as
  // parent, so the whole table is searched. The strings are compared by content, not by pointer.
  const auto has_children = [&items](const char* name) {
    for (const MenuEntry& item : items) {
      if (item.parent != nullptr && std::string(item.parent) == name) {
        return true;
      }
    }
    return false;
  };
  for (const MenuEntry& item : items) {
    const QString caption = QString::fromUtf8(item.caption);
    QMenu* parent = item.parent != nullptr ? submenus.at(item.parent) : nullptr;
    if (has_children(item.name)) {
      QMenu* menu = parent != nullptr ? parent->addMenu(caption) : bar->addMenu(caption);
      menu->setObjectName(QString::fromUtf8(item.name));
      // The menu and the action that opens it are separate objects; the suffix keeps their names
      // distinct.
      menu->menuAction()->setObjectName(QString::fromUtf8(item.name) + QStringLiteral("Action"));
      submenus[item.name] = menu;
      made.Add(*menu);
    } else {
      QAction* action = parent != nullptr ? parent->addAction(caption) : bar->addAction(caption);
      action->setObjectName(QString::fromUtf8(item.name));
      made.Add(*action);
    }
  }
  // The height is asked for last, since the size hint depends on the titles added above.
  bar->setGeometry(0, 0, window.width(), bar->sizeHint().height());
  return made;
}

}  // namespace cifrolad

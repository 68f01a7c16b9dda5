#include "shell/display_start_watch.h"

#include <QByteArray>
#include <QList>
#include <QMessageLogContext>
#include <QString>

#include <cstdio>
#include <cstdlib>
#include <utility>

namespace cifrolad {
namespace {

struct HeldMessage {
  QtMsgType type;
  QByteArray category;
  QString text;
};

// Qt's handler takes no user data: the one watch there can be keeps its state here.
struct WatchState {
  const char* unreachable = nullptr;
  QtMessageHandler previous = nullptr;
  QList<HeldMessage> held;
  bool display_unreachable = false;
};

// Whether Qt's message says the display it was given cannot be reached (the X11 and Wayland platforms'
// own words, in Qt 6.4 and 6.8 alike).
bool SaysDisplayUnreachable(const QString& message) {
  return message.contains(QLatin1String("could not connect to display")) ||
         message.contains(QLatin1String("Failed to create wl_display"));
}

WatchState& State() {
  static WatchState state;
  return state;
}

void PassOn(const HeldMessage& message) {
  const QMessageLogContext context(nullptr, 0, nullptr, message.category.constData());
  State().previous(message.type, context, message.text);
}

void PassHeldOn() {
  for (const HeldMessage& message : std::as_const(State().held)) {
    PassOn(message);
  }
  State().held.clear();
}

void Hold(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  WatchState& state = State();
  state.display_unreachable = state.display_unreachable || SaysDisplayUnreachable(text);
  if (type != QtFatalMsg) {
    state.held.append({type, QByteArray(context.category), text});
    return;
  }
  if (state.display_unreachable) {
    std::fputs(state.unreachable, stderr);
    std::fflush(stderr);
    std::_Exit(EXIT_FAILURE);
  }
  PassHeldOn();
  state.previous(type, context, text);
}

}  // namespace

DisplayStartWatch::DisplayStartWatch(const char* unreachable) {
  State().unreachable = unreachable;
  State().display_unreachable = false;
  previous_ = qInstallMessageHandler(&Hold);
  State().previous = previous_;
}

DisplayStartWatch::~DisplayStartWatch() {
  qInstallMessageHandler(previous_);
  PassHeldOn();
}

}  // namespace cifrolad

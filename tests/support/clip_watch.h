// Watches a clip player for the tests of the player and of the drill window: every frame it puts on show
// (its index, the colour in its middle, its size) and every stop. A test with more to see derives a watch
// of its own and connects to the player after Watch(): it hears of each frame and stop once this watch has
// recorded it, and Qt calls the receivers of a signal in the order they were connected.
#pragma once

#include <QColor>
#include <QList>
#include <QObject>
#include <QSize>

namespace cifrolad {
class ClipPlayer;
}

namespace cifrolad::test {

class ClipWatch : public QObject {
  Q_OBJECT

 public:
  // Watches `player` from now on, once; a watch made before its player exists is given it here, as soon
  // as there is one (the drill window makes its player when it first shows).
  virtual void Watch(ClipPlayer& player);
  // Forgets the frames so far (the stops stay counted): what comes next is a play of its own.
  virtual void Clear();

  // Null until Watch().
  ClipPlayer* Player() const { return player_; }

  QList<int> indices;
  // The colour in the middle of each frame, invalid for a frame with no picture.
  QList<QColor> colours;
  QList<QSize> frame_sizes;
  int stops = 0;

 private:
  ClipPlayer* player_ = nullptr;
};

}  // namespace cifrolad::test

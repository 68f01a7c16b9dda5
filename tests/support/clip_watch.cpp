/*
 * Records a player's signals in three parallel lists, one entry in each per frame shown, so equal
 * positions describe the same frame.
 */
#include "tests/support/clip_watch.h"

#include "drill/clip/clip_player.h"

#include <QImage>

namespace cifrolad::test {

void ClipWatch::Watch(ClipPlayer& player) {
  player_ = &player;
  connect(&player, &ClipPlayer::FrameShown, this, [this](int index) {
    const QImage& frame = player_->CurrentFrame();
    indices.append(index);
    colours.append(frame.isNull() ? QColor() : frame.pixelColor(frame.width() / 2, frame.height() / 2));
    frame_sizes.append(frame.size());
  });
  connect(&player, &ClipPlayer::Stopped, this, [this] { ++stops; });
}

void ClipWatch::Clear() {
  // The lists are emptied together, or their positions would no longer match.
  indices.clear();
  colours.clear();
  frame_sizes.clear();
}

}  // namespace cifrolad::test

// The animation player of the drill window: plays the optional clip "bart.avi" once, from its first frame to
// its last, at the clip's frame rate, then hides and reports that it stopped.
//
// Frames are decoded one per timer tick on the user-interface thread, so the pupil can press Enter at any
// moment; each play ends with exactly one Stopped(), whether it ran to its end or was stopped.
#pragma once

#include <QImage>
#include <QSize>
#include <QString>
#include <QWidget>

#include "drill/clip_decoder.h"

class QDir;
class QMouseEvent;
class QPaintEvent;
class QTimer;

namespace cifrolad {

class ClipPlayer : public QWidget {
  Q_OBJECT

 public:
  // The clip's file name; the file is looked up in a folder whatever the letter case of its name.
  static constexpr char kClipName[] = "bart.avi";

  explicit ClipPlayer(QWidget* parent = nullptr);
  // Destroying a playing player ends the play without Stopped(): its receivers may be gone already.
  ~ClipPlayer() override;

  // The path of the regular file named like kClipName in `dir`, or an empty string when there is none.
  // Looked up anew at every call.
  static QString FindClip(const QDir& dir);
  // The same in the current working directory.
  static QString FindClip();

  // Opens the clip, shows its first frame and starts playing; a clip that is already playing is stopped
  // first. The player takes the size of the clip's frames, scaled down to fit `max_size` (keeping their
  // aspect ratio) when they are larger; an invalid `max_size` sets no limit. Returns false, showing
  // nothing, when the file cannot be played.
  bool Start(const QString& path, QSize max_size = QSize());
  // Stops a playing clip, hides the player and emits Stopped(); does nothing when no clip plays.
  void Stop();
  bool IsPlaying() const { return playing_; }

  // Milliseconds between two frames of the clip being played.
  int FrameInterval() const;
  // The frame on show while a clip plays, at the player's size.
  const QImage& CurrentFrame() const { return frame_; }

 signals:
  // A frame was put on show; the first frame of a play has index 0.
  void FrameShown(int index);
  // The clip stopped: it reached its end, or Stop() was called. Once per play.
  void Stopped();

 protected:
  void paintEvent(QPaintEvent* event) override;
  // A click on the player is the player's own: it is not a click on the window's background.
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  void ShowNextFrame();

  ClipDecoder decoder_;
  QTimer* timer_;
  QImage frame_;
  int frame_index_ = -1;
  bool playing_ = false;
};

}  // namespace cifrolad

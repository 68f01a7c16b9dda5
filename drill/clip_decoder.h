// Reads the video frames of an AVI clip one at a time through FFmpeg and hands each one out as an image of
// the size the caller shows it at. Every FFmpeg object lives behind this class, so nothing else needs the C
// headers or has to remember to free anything.
#pragma once

#include <QImage>
#include <QSize>
#include <QString>

#include <memory>

namespace cifrolad {

class ClipDecoder {
 public:
  ClipDecoder();
  ~ClipDecoder();
  ClipDecoder(const ClipDecoder&) = delete;
  ClipDecoder& operator=(const ClipDecoder&) = delete;

  // Opens the first decodable video stream of an AVI file; false (and nothing held open) when the file is
  // missing, unreadable, not an AVI or holds no video FFmpeg can decode. Closes any clip opened before.
  bool Open(const QString& path);
  void Close();

  // Frames per second of the open clip's video stream, or 0 when the file does not say.
  double FrameRate() const;

  // Decodes the next frame of the clip; false at its end or when nothing more can be read from it.
  bool ReadFrame();
  // Size in pixels of the frame ReadFrame decoded last.
  QSize FrameSize() const;
  // The frame ReadFrame decoded last, scaled to `size`; a null image when it cannot be converted.
  QImage FrameImage(QSize size);

 private:
  struct Session;
  std::unique_ptr<Session> session_;
};

}  // namespace cifrolad

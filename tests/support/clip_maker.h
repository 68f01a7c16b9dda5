// Tiny clips for the tests that play "bart.avi": FFmpeg's MJPEG encoder writes an AVI in which every frame
// is one flat colour, so the colour on show tells which frame a player is showing. Beside them, clips of
// other codecs and hostile clips that would make a decoder take gigabytes, for the decoder's limits.
#pragma once

#include <QColor>
#include <QList>
#include <QSize>
#include <QString>

namespace cifrolad::test {

// Writes an MJPEG AVI of one flat-coloured frame per colour, `fps` frames a second: frame i at tick i, or
// at tick `ticks[i]` when given (a clip with gaps, as a variable frame rate is kept in an AVI). False when
// FFmpeg could not write it.
bool WriteClip(const QString& path, QSize size, const QList<QColor>& colours, int fps = 25,
               const QList<int>& ticks = {});

// `count` colours for the frames of a clip, five clearly different ones over and over.
QList<QColor> Colours(int count);

// Whether a colour read back from a decoded frame is the one written, allowing for JPEG's losses.
bool Near(const QColor& shown, const QColor& expected);

// Whether this FFmpeg has the libx264 encoder, which every H.264 clip below needs.
bool CanWriteH264();

// Writes an AVI of one flat-coloured frame per colour, `fps` frames a second, in 8-bit 4:2:0 through
// FFmpeg's encoder named `encoder` ("libx264", "mpeg4", ...) with its default settings. False when this
// FFmpeg has no such encoder or could not write the clip.
bool WriteEncodedClip(const QString& path, const char* encoder, QSize size, const QList<QColor>& colours,
                      int fps);

// A picture bomb: an AVI whose header says 320x240 and whose one frame, one second long, is a PNG of
// `size` pixels in 16-bit RGBA (16000x16000 is 2 GB decoded). The PNG's deflate stream is written here
// bit by bit, at about a thousandth of the picture's size, so making it takes neither the picture's
// memory nor the time to compress it. False when the file could not be written.
bool WritePictureBomb(const QString& path, QSize size);

// An H.264 AVI whose header says 320x240 at 1 fps: it plays `small_seconds` of 320x240 and then switches
// to `huge` pictures (a multiple of 16 high) in 4:4:4 10-bit with 16 reference frames, `huge_pictures` of
// them, each a reference frame. x264 encodes the huge part one macroblock row high, and its sequence
// header is then given the full height: the decoder sets up every picture at the full size, while the
// slices fill only the top row. False when this FFmpeg has no libx264 or the file could not be written.
bool WriteSizeSwitchBomb(const QString& path, QSize huge, int huge_pictures, int small_seconds = 8);

}  // namespace cifrolad::test

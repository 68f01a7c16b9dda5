// Tiny clips for the tests that play "bart.avi": FFmpeg's MJPEG encoder writes an AVI in which every frame
// is one flat colour, so the colour on show tells which frame a player is showing.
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

}  // namespace cifrolad::test

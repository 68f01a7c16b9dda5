// The bytes a file's name is handed to the clip module by. FFmpeg opens a file by the bytes of its name on
// Linux, and by UTF-8 on Windows, where it turns them into the wide name Windows opens files by: the
// system's 8-bit code page there could not even spell a folder of a pupil named in Cyrillic.
#pragma once

#include <QByteArray>
#include <QString>

namespace cifrolad {

QByteArray DecoderPath(const QString& path);

}  // namespace cifrolad

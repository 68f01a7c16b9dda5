/*
 * Gives the bytes Qt itself uses for file names in native calls.
 */
#include "drill/clip/decoder_path.h"

#include <QFile>

namespace cifrolad {

QByteArray DecoderPath(const QString& path) {
  return QFile::encodeName(path);
}

}  // namespace cifrolad

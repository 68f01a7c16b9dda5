/*
 * Turns slashes into backslashes, then encodes: C:/clips/a.avi becomes C:\clips\a.avi in UTF-8.
 */
#include "drill/clip/decoder_path.h"

#include <QDir>

namespace cifrolad {

QByteArray DecoderPath(const QString& path) {
  return QDir::toNativeSeparators(path).toUtf8();
}

}  // namespace cifrolad

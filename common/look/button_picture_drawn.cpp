/*
 * Passes the request on to DrawnPicture, null icon and warning included.
 */
#include "common/look/button_picture.h"

#include "common/look/drawn_picture.h"

namespace cifrolad {

QIcon ButtonPicture(const QString& path) {
  return DrawnPicture(path);
}

}  // namespace cifrolad

#include "view3d/SceneProjection.h"

#include <algorithm>

namespace tessaro {

double SceneProjection::Aspect(int width, int height) {
  return static_cast<double>(width) / std::max(height, 1);
}

}  // namespace tessaro

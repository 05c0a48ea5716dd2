#pragma once
// What the 3D view draws of the track, as "Linea", "Lineas y puntos" and "Relleno" choose it.

namespace tessaro {

enum class SceneMode { kLineAndShadow = 0, kCurtain = 1, kFilledCurtain = 2 };

// The filled mode has nothing of its own to add to the curtain in a model without lighting.
constexpr bool ShowsCurtain(SceneMode mode) { return mode != SceneMode::kLineAndShadow; }

}  // namespace tessaro

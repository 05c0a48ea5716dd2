#pragma once
// Everything the profile drawing reads besides the track: colours, fonts, curve style, axis
// options, the altitude range, the overlay and text modes and the view's flags. A plain value
// that its owner (the document, and the view for its own flags) fills once and may change
// through menu commands; the drawing only reads it.

#include "settings/AxisFlags.h"
#include "settings/LogFontW.h"
#include "settings/Rgb.h"

namespace tessaro {

class SettingsStore;

// Stored values of `TipusDisplay`.
enum class CurveStyle { kLine = 0, kLineAndPoints = 1, kFilled = 2, kGradient = 3 };

// Stored values of `EixX`.
enum class XAxisMode { kDistance = 0, kTime = 1 };

// Stored values of `VeureTexte`.
enum class TextMode { kHidden = 0, kOverGraph = 1, kAboveGraph = 2 };

// The overlay: a series on its own right-hand scale (negative values) or the profile of
// another open document (1 to kLastDocumentOverlay, its position in the document list + 1).
enum OverlayMode : int {
  kOverlayNone = 0,
  kOverlaySlope = -1,
  kOverlaySpeed = -2,
  kOverlayTemperature = -3,
  kOverlayHeartRate = -4,
  kOverlayCadence = -5,
};
inline constexpr int kLastDocumentOverlay = 10;

// The ends of the altitude axis the user fixed (`FixaAlturaMaxima`, `AlturaMaximaFixa`, ...),
// in the track's altitude unit.
struct AltitudeLimits {
  bool fixedTop = false;
  int top = 0;
  bool fixedBottom = false;
  int bottom = 0;
};

// The altitude axis: its ends and its automatic tick step, in the track's altitude unit.
struct AltitudeRange {
  int top = 0;
  int bottom = 0;
  int step = 0;
  friend bool operator==(const AltitudeRange&, const AltitudeRange&) = default;
};

struct ProfileSettings {
  // Colours.
  Rgb background;  // Fons
  Rgb text;        // Text
  Rgb curve;       // Grafic
  Rgb axes;        // Eixos
  // Fonts; their heights follow the drawing size unless fixedTextSize.
  LogFontW textFont;           // FontTexte
  LogFontW scaleFont;          // FontEscala
  LogFontW waypointFont;       // FontWaypoints
  bool fixedTextSize = false;  // TexteFixe

  CurveStyle curveStyle = CurveStyle::kLine;
  // X axis.
  XAxisMode xAxis = XAxisMode::kDistance;
  bool fixedAxisLength = false;  // EjeDistanciaFijo
  double axisLength = 0;         // DistanciaFixa, metres
  bool use3dDistance = true;     // UsarDist3D
  AxisFlags axisFlags;           // ParamEixos
  double xStepKm = 0;            // CadaXKm
  double yStep = 0;              // CadaYm, altitude unit
  bool scale1to10 = false;       // Escala1_10
  // Y axis: the user's fixed ends and the range ComputeAltitudeRange derived from them.
  AltitudeLimits altitudeLimits;
  AltitudeRange altitudeRange;

  int overlayMode = kOverlayNone;
  TextMode textMode = TextMode::kAboveGraph;
  bool showMarkers = true;
  bool showMarkerLabels = true;
  bool altitudeInMarkerLabels = false;  // EtiquetaAlturaWpts
  bool usUnits = false;                 // MetricaUS

  // Every stored input from `store`; the overlay starts as none and the marker flags on,
  // as for a new view. The altitude range holds the fixed values of both ends until
  // ComputeAltitudeRange runs over a track.
  static ProfileSettings Read(const SettingsStore& store);
};

}  // namespace tessaro

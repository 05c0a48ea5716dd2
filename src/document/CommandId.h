#pragma once
// The commands a document routes, numbered as the menus number them, and the state a menu
// item mirrors.

namespace tessaro {

// Numbers are the menu items' own, so that features still to come slot in beside these
// without renumbering anything.
enum class CommandId : int {
  kGeneratePng = 57603,         // "Generar PNG"
  kGeneratePngAs = 57604,       // "Generar PNG como..."
  kExportPlt = 33040,           // "Track Ozi..."
  kExportTrk = 33041,           // "Track Compe..."
  kExportKml = 33043,           // "Track GE (kml)..."
  kExportGpx = 33044,           // "Track GPX..."
  kExportTcx = 33053,           // "Course TCX..."
  kSplitTracks = 33049,         // "Parte Tracks"
  kWriteAllTogether = 33066,    // "Grabar todo junto"
  kJoinFirst = 33056,           // "Unir Track", the document at position 0 of the list...
  kJoinLast = 33065,            // ... to position 9
  kOverlayNone = 33017,         // "Nada"
  kOverlaySpeed = 33018,        // "Velocidad"
  kOverlaySlope = 33019,        // "Porcentajes"
  kOverlayTemperature = 33051,  // "Temperatura"
  kOverlayHeartRate = 33052,    // "Latidos Corazón"
  kOverlayCadence = 33067,      // "Cadencia"
  kAxisDistance = 33028,        // "Distancia"
  kAxisTime = 33029,            // "Tiempo"
  kResize = 33007,              // "Redimensiona"
  kCurveLine = 32772,           // "Linea"
  kCurveLineAndPoints = 32773,  // "Lineas y puntos"
  kCurveFilled = 32774,         // "Relleno"
  kCurveGradient = 33090,       // "Pendientes"
  kShowExif = 32776,            // "Ver EXIF..."
  kAnalysePhotos = 32779,       // "Analiza Ficheros..."
  kWriteWaypoints = 32780,      // "Genera Waypoints..."
  kImportWaypoints = 33004,     // "Importar Waypoints..."
  kDeleteAllMarkers = 33014,    // "Borrar Todo"
  kDeletePhotos = 33015,        // "Borrar Fotos"
  kDeleteWaypoints = 33016,     // "Borrar Waypoints"
  kAddTime = 33054,             // "Añadir Tiempo"
  kAddAltitudes = 33046,        // "Añadir alturas..."
  kStepMarkers = 33048,         // "Crear Puntos Km..."
  kRouteSheet = 33024,          // "Genera Rutometro..."
  kOziWholeTrack = 32796,       // "Completo"
  kOziTrackPieces = 33003,      // "Fraccionado"
  kOziMapFeatures = 32797,      // "Como Map Features"
  kOziWaypoints = 32799,        // "Como Waypoints"
};

// The "Unir Track" entry for the document at `position` (0-based) of the document list.
constexpr CommandId JoinCommand(int position) {
  return static_cast<CommandId>(static_cast<int>(CommandId::kJoinFirst) + position);
}

constexpr bool IsJoinCommand(CommandId id) {
  return id >= CommandId::kJoinFirst && id <= CommandId::kJoinLast;
}

constexpr int JoinPosition(CommandId id) {
  return static_cast<int>(id) - static_cast<int>(CommandId::kJoinFirst);
}

// What a menu item shows: greyed out when not enabled, a tick when checked.
struct CommandState {
  bool enabled = true;
  bool checked = false;
  friend bool operator==(const CommandState&, const CommandState&) = default;
};

}  // namespace tessaro

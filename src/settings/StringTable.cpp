/*
 * Serves texts by integer id. The built-in texts, merged with overrides set at run time, are
 * frozen into an immutable map and published through an atomic pointer. LoadString reads the
 * current map without a lock and returns a reference into it. SetStringOverrides builds a whole
 * new map in which an override of an id takes precedence over its built-in text. Replaced maps
 * stay alive in tables_, so a returned reference is valid for the life of the program, at the cost
 * of one retained map per publish.
 */
#include "settings/StringTable.h"

#include <atomic>
#include <memory>
#include <mutex>
#include <vector>

namespace tessaro {
namespace {

// Marks a text for the translation tools: scripts/update-translations.sh collects each one
// under the context given, so a pack can translate it; it stands for the text itself.
#define QT_TRANSLATE_NOOP(context, text) text

// "\n" in a text is a line feed.
constexpr BuiltInString kBuiltInStrings[] = {
    {128, QT_TRANSLATE_NOOP("StringTable", "Tessaro")},
    {129, QT_TRANSLATE_NOOP(
              "StringTable",
              "Tessaro\ndefault.plt\nTrack\nTrack OziExplorer (*.plt) | Track CompeGPS (*.trk) | "
              "Track y Waypoints GPX (*.gpx) | Google Earth (*.kml) | Training Center (*.tcx)\n"
              ".plt | .trk | .gpx | .kml | .tcx\nTrack.Document\nTrack Document")},
    {130, QT_TRANSLATE_NOOP(
              "StringTable",
              "Altura máxima,Altura mínima,Altura inicial,Altura final,Diferencia altura inicial "
              "final,Máxima diferencia de alturas,Velocida media,Velocidad máxima,Velocidad media "
              "de subida,Velocidad media de bajada,Velocidad media en movimiento,Desnivel "
              "acumulado positivo,Desnivel acumulado negativo,Posición velocidad máxima,Posición "
              "Porcentaje positivo máximo,Posición porcentaje negativo Máximo,Nombre del track,"
              "Distancia de ascenso,Distancia de descenso,Distancia 3D,Distancia sobre plano,"
              "Porcentaje medio positivo,Porcentaje medio negativo,Porcentaje positivo máximo,"
              "Porcentaje negativo máximo,Tiempo total,Tiempo parado,Tiempo subiendo,Tiempo "
              "bajando,Numero de paradas,Tiempo en movimiento,Indice IBP,Frecuencia cardiaca "
              "máxima,Frecuencia Cardiaca media,Temperatura máxima,Temperatura media,Temperatura "
              "mínima,Cadencia máxima,Cadencia media,Calorias por hora,Calorias totales,Poténcia "
              "media,Potencia por kg")},
    {131, QT_TRANSLATE_NOOP(
              "StringTable",
              "[A+] m,[A-] m,[AI] m,[AF] m,[IF] m,[DM] m,[VM] km/h,[V+] km/h,[V/] km/h,[V\\] km/h,"
              "[MM] km/h,[D+] m,[D-] m,[VP],[PP],[PN],[TN],[DA] km,[DD] km,[3D] km,[DI] km,[P/]%,"
              "[P\\]%,[P+]%,[P-]%,[TT],[TP],[TS],[TB],[PA],[TM],[IB],[L+],[LM],[C+]ºC,[CM]ºC,"
              "[C-]ºC,[+C],[MC],[CH] Kcals/h,[CA] Kcals,[WA] Watts,[WK] Watts/kg")},
    {132, QT_TRANSLATE_NOOP(
              "StringTable",
              "Si eliges Metrica US las alturas se representarán en pies (ft) y la distancia en "
              "millas (mi)\n\nATENCIÓN: Es posible que tengas que ajustar los filtros, que aunque "
              "en los dialogos continue apareciendo m y km, realmente se referirá a pies y millas. "
              "También puede que tengas que ajustar las unidades que aparecen en los textos.")},
    {62446, QT_TRANSLATE_NOOP("StringTable", "No puedo cargar la libreria OziApi.dll")},
    {62447, QT_TRANSLATE_NOOP("StringTable", "No puedo arrancar el OziExplorer")},
    {62448, QT_TRANSLATE_NOOP("StringTable", "No puedo comunicarme con el OziExplorer")},
    {62449, QT_TRANSLATE_NOOP("StringTable", "Esto es un texto de ejemplo, se puede cambiar.")},
    {62450,
     QT_TRANSLATE_NOOP("StringTable",
                       "Para personalizarlo entrar en 'Preferencias' y pulsar 'Cambiar Texto'")},
    {62451,
     QT_TRANSLATE_NOOP(
         "StringTable",
         "Altura máxima: [A+] mts - Altura mínima: [A-] mts - Desnivel acumulado: [D+] mts")},
    {62452,
     QT_TRANSLATE_NOOP("StringTable", "Velocidad máxima: [V+] km/h - Velocidad media: [VM] km/h")},
    {62453, QT_TRANSLATE_NOOP("StringTable", "Distancia: [DI] km")},
    {62454, QT_TRANSLATE_NOOP("StringTable", "El track no contiene información de alturas")},
    {62455, QT_TRANSLATE_NOOP(
                "StringTable",
                "El track no contiene información temporal valida\n o tiene valores incorrectos "
                "(track editado?).\nNo se pueden calcular velocidades, tiempos, etc...")},
    {62456, QT_TRANSLATE_NOOP("StringTable", "No puedo encontrar información EXIF en la imagen")},
    {62457,
     QT_TRANSLATE_NOOP("StringTable", "Es necesario que el track tenga información temporal")},
    {62458, QT_TRANSLATE_NOOP("StringTable", "Maximo número de fotos alcanzado")},
    {62459, QT_TRANSLATE_NOOP("StringTable", "%d Ficheros analizadas, %d incluidos")},
    {62460, QT_TRANSLATE_NOOP("StringTable", "Seleccionar directorio de fotos")},
    {62461, QT_TRANSLATE_NOOP("StringTable", "No puedo abrir el fichero")},
    {62463, QT_TRANSLATE_NOOP("StringTable", "Tipo de fichero no reconocido")},
    {62465,
     QT_TRANSLATE_NOOP(
         "StringTable",
         "Esta opción esta en fase de pruebas\nGenera una especie de rutometro con los "
         "waypoints cargados y el track.\nGenera un fichero HTML bajandose las imagenes de un "
         "servidor WMS.")},
    {62466, QT_TRANSLATE_NOOP("StringTable", "Descargando imagenes servidor WMS:  ")},
    {62467, QT_TRANSLATE_NOOP("StringTable", "No puedo coger el bitmap interno")},
    {62468,
     QT_TRANSLATE_NOOP("StringTable", "No puedo crear el bitmap independiente de dispositivo")},
    {62470, QT_TRANSLATE_NOOP("StringTable", "Arranco el navegador?")},
    {62471, QT_TRANSLATE_NOOP("StringTable", "Track")},
    {62472, QT_TRANSLATE_NOOP("StringTable", "Nombre")},
    {62473, QT_TRANSLATE_NOOP("StringTable", "Subdirectorio")},
    {62474, QT_TRANSLATE_NOOP("StringTable", "Modificado")},
    {62475, QT_TRANSLATE_NOOP("StringTable", "Km")},
    {62476, QT_TRANSLATE_NOOP("StringTable", "Puntos")},
    {62477, QT_TRANSLATE_NOOP("StringTable", "Datum")},
    {62478, QT_TRANSLATE_NOOP("StringTable", "Caja UTM")},
    {62479, QT_TRANSLATE_NOOP("StringTable", "Desnivel+")},
    {62480, QT_TRANSLATE_NOOP("StringTable", "Desnivel-")},
    {62481, QT_TRANSLATE_NOOP("StringTable", "Porcentaje+")},
    {62482, QT_TRANSLATE_NOOP("StringTable", "Porcentaje-")},
    {62483, QT_TRANSLATE_NOOP("StringTable", "Altura Max")},
    {62484, QT_TRANSLATE_NOOP("StringTable", "Altura Min")},
    {62485, QT_TRANSLATE_NOOP("StringTable", "Vel. Mov.")},
    {62486, QT_TRANSLATE_NOOP("StringTable", "Tiempo")},
    {62487, QT_TRANSLATE_NOOP("StringTable", "Alt. Max-Min")},
    {62489, QT_TRANSLATE_NOOP("StringTable", "Selecciona directorio")},
    {62499,
     QT_TRANSLATE_NOOP("StringTable",
                       "El cambio se efectuará la proxima vez que se arranque el programa.")},
    {62500, QT_TRANSLATE_NOOP("StringTable", "No se han encontrado DLLs de Idioma")},
    {62502, QT_TRANSLATE_NOOP(
                "StringTable",
                "Tracks (*.plt;*.trk;*.gpx;*.kml;*.tcx)|*.plt; *.trk; *.gpx; *.kml; *.tcx|Track "
                "Oziexplorer (*.plt)|*.plt|Track CompeGPS (*.trk)|*.trk|Tracks & Waypoints GPX "
                "(*.gpx)|*.gpx|Google Earth (*.kml)|*.kml|Training Center (*.tcx)|*.tcx|Todos "
                "(*.*)|*.*||")},
    {62503, QT_TRANSLATE_NOOP("StringTable", "No puedo determinar la versión del programa")},
    {62504,
     QT_TRANSLATE_NOOP(
         "StringTable",
         "No puedo acceder a la versión en la web.\nO no hay acceso a internet o el servidor "
         "de Tessaro se encuentra caido.")},
    {62505,
     QT_TRANSLATE_NOOP("StringTable", "Hay una versión más reciente, por favor visita la web:\n")},
    {62506, QT_TRANSLATE_NOOP("StringTable", "No hay ninguna versión más reciente")},
    {62509,
     QT_TRANSLATE_NOOP("StringTable",
                       "Permite exportar en multiples tracks con este numero de puntos cada uno")},
    {62510, QT_TRANSLATE_NOOP("StringTable", "Valor recomendado por defecto: 300 mts")},
    {62511,
     QT_TRANSLATE_NOOP("StringTable", "Recomendado: 1.8 para bici, 0.5 o menos para andando")},
    {62512, QT_TRANSLATE_NOOP("StringTable", "Valor recomendado por defecto: 6 segundos")},
    {62513, QT_TRANSLATE_NOOP(
                "StringTable",
                "Este track ya contiene datos temporales. Si continua, los datos temporales del "
                "track se borrarán.\n¿Está seguro que quiere reemplazar los datos temporales del "
                "track?")},
    {62514,
     QT_TRANSLATE_NOOP("StringTable",
                       "Añadido tiempo al track.\nPara que se mantengan, debe exportar el track.")},
    {62515,
     QT_TRANSLATE_NOOP(
         "StringTable",
         "La distancia entre los puntos de union de los tracks es de %.3f km.\n¿Estas seguro "
         "de querer unirlos?")},
    {62516,
     QT_TRANSLATE_NOOP(
         "StringTable",
         "Para añadir las alturas es necesario estar conectado a internet: se descargarán del "
         "servidor %s.\nPara que se mantengan, después debe exportar el track.\n¿Desea "
         "continuar?")},
    {62517, QT_TRANSLATE_NOOP("StringTable", "Cargar...")},
    {62518, QT_TRANSLATE_NOOP("StringTable", "Guardar...")},
    {62519, QT_TRANSLATE_NOOP("StringTable", "Preferencias")},
};

using Table = std::unordered_map<int, std::string>;

std::unique_ptr<const Table> BuildTable(std::unordered_map<int, std::string> overrides) {
  // The overrides go in first, and try_emplace then adds only the built-in ids they lack, so an
  // override wins. Example: overrides {128: "X"} give "X" for 128 and the built-in text for 129;
  // an id in neither stays missing.
  auto table = std::make_unique<Table>(std::move(overrides));
  for (const BuiltInString& entry : kBuiltInStrings) table->try_emplace(entry.id, entry.text);
  return table;
}

// Readers take the current table with one atomic load and no lock. Replaced tables are
// kept, never freed, so a text returned earlier cannot dangle.
class TableStore {
 public:
  // The first table holds the built-in texts only, so LoadString works before any overrides are
  // set and current_ is never null once the store exists.
  TableStore() { Publish(BuildTable({})); }

  // The acquire load pairs with the release store in Publish, so a reader that sees the new
  // pointer also sees the fully built map.
  const Table& Current() const { return *current_.load(std::memory_order_acquire); }

  void Publish(std::unique_ptr<const Table> table) {
    // The mutex keeps two publishers from changing tables_ at once; readers never take it.
    std::lock_guard lock(mutex_);
    // The pointer is taken before the unique_ptr moves into tables_; the move transfers ownership
    // but keeps the same address.
    current_.store(table.get(), std::memory_order_release);
    tables_.push_back(std::move(table));
  }

 private:
  std::mutex mutex_;
  std::vector<std::unique_ptr<const Table>> tables_;
  // Points at the last published table, which tables_ owns.
  std::atomic<const Table*> current_{nullptr};
};

TableStore& Store() {
  // Built thread-safely on first use, by whichever of LoadString or SetStringOverrides runs first.
  static TableStore store;
  return store;
}

}  // namespace

// The built-in entries as written here, without overrides, in ascending id order. Ids have gaps,
// and LoadString gives the empty text for an id in a gap. Some entries pack several fields into
// one text: 129 holds seven fields separated by line feeds, 130 and 131 each hold 43
// comma-separated items, and 62502 separates its fields with '|'. In 131, "\\" in the source is
// one backslash, so the stored tokens read [V\] and [P\]. Entries 62459, 62515 and 62516 hold
// printf-style directives, which an override should keep if the text goes to a printf-style
// function.
std::span<const BuiltInString> BuiltInStrings() { return kBuiltInStrings; }

const std::string& LoadString(int id) {
  // A static empty string gives unknown ids a reference that never dangles.
  static const std::string empty;
  // The reference points into the table current at this moment; a later SetStringOverrides does
  // not change a text already returned.
  const Table& table = Store().Current();
  const auto it = table.find(id);
  return it == table.end() ? empty : it->second;
}

void SetStringOverrides(std::unordered_map<int, std::string> overrides) {
  // Each call replaces the earlier override set as a whole rather than adding to it. An id
  // overridden before but absent now falls back to its built-in text, and an empty map restores
  // all built-in texts.
  Store().Publish(BuildTable(std::move(overrides)));
}

}  // namespace tessaro

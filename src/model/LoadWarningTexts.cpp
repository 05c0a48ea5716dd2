/*
 * Turns a track's load warnings into Spanish user messages, each template holding one count mark
 * that WithCount replaces with a number.
 */
#include "model/LoadWarningTexts.h"

#include <string_view>

#include "model/CTrack.h"

namespace tessaro {
namespace {

constexpr std::string_view kCountMark = "%d";
constexpr std::string_view kTruncatedText = "El fichero está incompleto: se han leído %d puntos";
constexpr std::string_view kDroppedText =
    "Puntos descartados por una latitud o longitud imposible: %d";
constexpr std::string_view kRepairedText = "Tiempos ilegibles o fuera de orden corregidos: %d";

std::string WithCount(std::string_view text, int count) {
  std::string out(text);
  // Only the first mark is replaced, and each template above holds exactly one.
  out.replace(out.find(kCountMark), kCountMark.size(), std::to_string(count));
  return out;
}

}  // namespace

std::vector<std::string> LoadWarningTexts(const CTrack& track) {
  const LoadWarnings& w = track.loadWarnings;
  std::vector<std::string> texts;
  // A cut file reports how many points the track kept, not a count stored in the warnings.
  if (w.truncated) texts.push_back(WithCount(kTruncatedText, track.Count()));
  if (w.droppedPositions > 0) texts.push_back(WithCount(kDroppedText, w.droppedPositions));
  if (w.repairedTimes > 0) texts.push_back(WithCount(kRepairedText, w.repairedTimes));
  return texts;
}

}  // namespace tessaro

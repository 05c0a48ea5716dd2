#include "model/ElevationDownload.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <numeric>
#include <string_view>
#include <utility>

#include "base/NumberText.h"
#include "model/CTrack.h"
#include "model/NewAltitudes.h"
#include "settings/SettingsStore.h"

namespace tessaro {
namespace {

constexpr int kNoData = -9999;
constexpr std::string_view kSeparators = " \r\n";
// Twenty heights take some 120 bytes: a longer answer is no list of heights anyway.
constexpr size_t kMostAnswerBytes = 64 * 1024;
constexpr long kConnectMilliseconds = 10000;
constexpr long kStalledSeconds = 20;

// The heights at the start of an answer, up to the first word that is no whole number.
// Only as many as were asked for are read: what follows them is no business of the batch.
struct AnswerHeights {
  std::vector<int> metres;
  bool unreadable = false;  // a word that is no height was met
};

bool ParseWholeNumber(std::string_view word, int& value) {
  const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
  return error == std::errc() && end == word.data() + word.size();
}

AnswerHeights ParseAnswer(std::string_view text, size_t asked) {
  AnswerHeights heights;
  while (heights.metres.size() < asked) {
    const size_t start = text.find_first_not_of(kSeparators);
    if (start == std::string_view::npos) return heights;
    text.remove_prefix(start);
    const std::string_view word = text.substr(0, text.find_first_of(kSeparators));
    int value = 0;
    if (!ParseWholeNumber(word, value)) {
      heights.unreadable = true;
      return heights;
    }
    heights.metres.push_back(value);
    text.remove_prefix(word.size());
  }
  return heights;
}

// Whole metres below `metres`, which may have come back from feet a hair below a whole number.
double TruncatedMetres(double metres) {
  constexpr double kMicrometresPerMetre = 1e6;
  return std::trunc(std::round(metres * kMicrometresPerMetre) / kMicrometresPerMetre);
}

// The height -9999 stands for at the first point of a track, which has no previous one: the
// next real height of the same answer, else 0.
double FirstPointStandIn(const std::vector<int>& metres, size_t from) {
  const auto next = std::find_if(metres.begin() + static_cast<std::ptrdiff_t>(from), metres.end(),
                                 [](int value) { return value != kNoData; });
  return next != metres.end() ? *next : 0;
}

// Writes the heights of one answer to the points of `batch`; how many points took one.
size_t WriteHeights(const ElevationTarget& target, const std::vector<int>& batch,
                    const std::vector<int>& metres) {
  const size_t given = std::min(batch.size(), metres.size());
  for (size_t k = 0; k < given; ++k) {
    const auto index = static_cast<size_t>(batch[k]);
    double height = metres[k];
    if (metres[k] == kNoData) {
      height = index == 0 ? FirstPointStandIn(metres, k)
                          : TruncatedMetres(AltitudeMetres(target.points, index - 1, target.feet,
                                                           kServiceFeetPerMetre));
    }
    const std::lock_guard lock(target.lock);
    WriteAltitude(target.points, index, height, target.feet, kServiceFeetPerMetre);
  }
  return given;
}

void AppendList(std::string& path, const std::vector<double>& values,
                const std::vector<int>& batch) {
  for (const int index : batch) {
    AppendFixed(path, values[static_cast<size_t>(index)]);
    path += ',';
  }
}

}  // namespace

ElevationService ElevationService::Read(const SettingsStore& store) {
  return {store.Get(keys::Servidor_Alturas), store.Get(keys::Usuari_Alturas)};
}

ElevationDownload::ElevationDownload(ElevationService service, HttpLimits limits)
    : service_(std::move(service)), client_(limits) {}

HttpLimits ElevationDownload::DefaultLimits() {
  HttpLimits limits;
  limits.connectMilliseconds = kConnectMilliseconds;
  limits.lowSpeedSeconds = kStalledSeconds;
  limits.maxBodyBytes = kMostAnswerBytes;
  return limits;
}

ElevationResult ElevationDownload::Run(const ElevationTarget& target,
                                       const std::vector<int>& indices, const CancelToken* cancel,
                                       const std::function<void()>& batchDone) const {
  ElevationResult result;
  result.pointsAsked = static_cast<int>(indices.size());
  int emptyAnswers = 0;
  for (size_t next = 0; next < indices.size();) {
    if (IsCancelled(cancel)) break;
    const size_t end = std::min(indices.size(), next + kPointsPerRequest);
    const std::vector<int> batch(indices.begin() + static_cast<std::ptrdiff_t>(next),
                                 indices.begin() + static_cast<std::ptrdiff_t>(end));
    const HttpAnswer answer =
        client_.Get(ServiceUrl(service_.host, RequestPath(target.points, batch)), cancel);
    if (answer.outcome == HttpOutcome::kCancelled) break;
    if (!answer.Ok()) return result;
    const AnswerHeights heights = ParseAnswer(answer.body, batch.size());
    const size_t given = WriteHeights(target, batch, heights.metres);
    result.pointsGiven += static_cast<int>(given);
    if (given > 0 && batchDone) batchDone();
    if (heights.unreadable) return result;
    emptyAnswers = given == 0 ? emptyAnswers + 1 : 0;
    if (emptyAnswers == kMostEmptyAnswers) return result;
    next += given;
  }
  result.outcome = IsCancelled(cancel) ? ElevationOutcome::kCancelled : ElevationOutcome::kComplete;
  return result;
}

std::string ElevationDownload::RequestPath(const TrackPoints& points,
                                           const std::vector<int>& batch) const {
  std::string path = "/astergdem?lats=";
  AppendList(path, points.latitude, batch);
  path += "&lngs=";
  AppendList(path, points.longitude, batch);
  return path + "&username=" + PercentEncode(service_.userName);
}

ElevationResult DownloadTrackAltitudes(CTrack& track, const ElevationService& service) {
  const size_t count = static_cast<size_t>(track.Count());
  track.points.altitude.resize(count);
  track.points.altitudeFeet.resize(count);
  std::vector<int> indices(count);
  std::iota(indices.begin(), indices.end(), 0);
  std::mutex unshared;
  const ElevationResult result = ElevationDownload(service).Run(
      {track.points, track.settings.usUnits, unshared}, indices, nullptr, {});
  if (result.outcome == ElevationOutcome::kComplete) AdoptNewAltitudes(track);
  return result;
}

std::string ElevationIncompleteText(const ElevationResult& result) {
  return "La descarga de alturas está incompleta: el servidor no ha dado la altura de " +
         std::to_string(result.pointsAsked - result.pointsGiven) + " de " +
         std::to_string(result.pointsAsked) + " puntos";
}

}  // namespace tessaro

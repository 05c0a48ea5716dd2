/*
 * Reads a FIT file whole into memory, decodes it with DecodeFit and adds each positioned record to
 * the track, then prepares the track and computes its statistics. ReadRecords brackets the
 * decoding with BeginLoad and FinishLoad, and ReadFitFile clears the track whenever a step fails
 * or throws.
 */
#include "formats/FitFile.h"

#include <cmath>
#include <new>
#include <optional>
#include <string>

#include "base/CancelPoll.h"
#include "base/DayNumber.h"
#include "base/FileTime.h"
#include "base/ReadOnlyFile.h"
#include "formats/FitDecoder.h"
#include "model/CTrack.h"
#include "model/Statistics.h"

namespace tessaro {
namespace {

// The whole file, or nothing when it cannot be opened or read.
std::optional<std::string> ReadWholeFile(const std::filesystem::path& path) {
  ReadOnlyFile file(path);
  if (!file.IsOpen()) return std::nullopt;
  std::string bytes(file.Size(), '\0');
  const std::optional<size_t> got = file.Read(bytes.data(), bytes.size());
  if (!got) return std::nullopt;
  // Keeps only the bytes actually read, which may be fewer than Size reported.
  bytes.resize(*got);
  return bytes;
}

double OrElse(double value, double missing) { return std::isnan(value) ? missing : value; }

bool AddRecord(CTrack& track, const FitRecord& r) {
  const double time = std::isnan(r.unixTime) ? kMissingValue : DayFromUnix(r.unixTime);
  if (!track.AddPoint(r.latitude, r.longitude, OrElse(r.altitude, kMissingValue), time,
                      OrElse(r.temperature, 0), OrElse(r.heartRate, 0), OrElse(r.cadence, 0))) {
    // The throw escapes DecodeFit, so ReadFitFile's catch clears the track.
    throw std::bad_alloc();
  }
  return true;
}

bool ReadRecords(CTrack& track, const std::filesystem::path& path, const CancelToken* cancel) {
  const std::optional<std::string> bytes = ReadWholeFile(path);
  if (!bytes) return false;
  track.BeginLoad(path, FileModificationTime(path));
  CancelPoll poll(cancel);
  const FitStatus status =
      DecodeFit(*bytes, [&track](const FitRecord& r) { return AddRecord(track, r); }, poll);
  if (status != FitStatus::kComplete && status != FitStatus::kTruncated) return false;
  // A truncated file keeps the records before the cut and is flagged here.
  track.loadWarnings.truncated = status == FitStatus::kTruncated;
  return track.FinishLoad();
}

}  // namespace

bool ReadFitFile(CTrack& track, const std::filesystem::path& path, const CancelToken* cancel) {
  try {
    if (ReadRecords(track, path, cancel) && track.Prepare(cancel) && ComputeStatistics(track, cancel)) {
      return true;
    }
  } catch (...) {
    // Out of memory, or worse: the load fails like any other.
  }
  track.Clear();
  return false;
}

}  // namespace tessaro

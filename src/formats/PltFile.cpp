/*
 * Reads and writes PLT track files, a text format with a six-line header followed by one
 * comma-separated line per point. ReadPltFile opens the file, ReadHeader checks the signature,
 * clears the track and takes the datum, the name and the declared point count, and ReadPoints
 * fills the latitude, longitude, altitude and time arrays in step. The track is then prepared and
 * measured, and any failure clears it. WritePltFile splits the points into pieces and writes each
 * piece as a file of its own with a full header.
 */
#include "formats/PltFile.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <string_view>

#include "base/CancelPoll.h"
#include "formats/CStdioFileEx.h"
#include "base/FileTime.h"
#include "base/NumberText.h"
#include "formats/TrackPieces.h"
#include "formats/TrackWriting.h"
#include "model/CTrack.h"
#include "model/Geodesy.h"
#include "model/Statistics.h"

namespace tessaro {
namespace {

constexpr std::string_view kPltSignature = "OziExplorer";
constexpr std::string_view kPltFirstLine = "OziExplorer Track Point File Version 2.1";
constexpr std::string_view kAltitudeLine = "Altitude is in Feet";
constexpr std::string_view kReservedLine = "Reserved 3";
constexpr std::string_view kCrLf = "\r\n";
// The smallest point line ("1,2," and its line feed): no file of a given size can hold
// more points, whatever its header claims.
constexpr long long kMinPointLineBytes = 5;
// Written text is gathered up to this size before each write, so memory stays bounded for long
// tracks.
constexpr size_t kWriteChunkBytes = 1 << 20;

// The text between the third and the fourth comma; empty with fewer than four commas.
std::string TrackNameOfLine5(std::string_view line) {
  // For "0,3,65535,Track A,0,0,2,8421376" the result is "Track A"; a name that itself contains a
  // comma is cut at that comma.
  size_t start = 0;
  for (int comma = 0; comma < 3; ++comma) {
    start = line.find(',', start);
    if (start == std::string_view::npos) return {};
    ++start;
  }
  const size_t end = line.find(',', start);
  return end == std::string_view::npos ? std::string() : std::string(line.substr(start, end - start));
}

// Cuts the next comma-separated field off `rest`; false when there is no comma left.
bool NextField(std::string_view& rest, std::string_view& field) {
  const size_t comma = rest.find(',');
  if (comma == std::string_view::npos) {
    // With no comma left, the whole rest becomes the field, so the last field of a line is still
    // returned even though the result is false.
    field = rest;
    rest = {};
    return false;
  }
  field = rest.substr(0, comma);
  rest.remove_prefix(comma + 1);
  return true;
}

struct PointFields {
  double lat = 0, lon = 0, altitudeFeet = 0, time = 0;
};

// False when the line ends after the longitude.
bool ParsePointLine(std::string_view line, PointFields& p) {
  std::string_view field;
  NextField(line, field);
  p.lat = ParseDoubleOrNaN(field);
  // Only a longitude followed by a comma counts: "1,2" is refused and "1,2," is accepted, the size
  // behind kMinPointLineBytes.
  if (!NextField(line, field)) return false;
  p.lon = ParseDoubleOrNaN(field);
  NextField(line, field);  // segment code
  std::string_view altitude, time;
  // The time is read only when a comma follows the altitude; a missing altitude or time reads as
  // 0.
  if (NextField(line, altitude)) NextField(line, time);
  p.altitudeFeet = ParseDouble(altitude);
  p.time = ParseDouble(time);
  return true;
}

bool ReadHeader(CStdioFileEx& file, CTrack& track, long long& declaredPoints) {
  std::string title, datum, altitude, reserved, line;
  if (!file.ReadString(title) || !file.ReadString(datum) || !file.ReadString(altitude) ||
      !file.ReadString(reserved) || !file.ReadString(line)) {
    return false;
  }
  // Either the signature in the first line or the fixed third and fourth lines is enough to accept
  // the file.
  if (title.find(kPltSignature) == std::string::npos && !HasPltLayout(altitude, reserved)) {
    return false;
  }
  track.Clear();
  track.loadWarnings = LoadWarnings{};
  track.datum = datum;
  track.name = TrackNameOfLine5(line);
  if (!file.ReadString(line)) return false;
  // The declared count is used only to size the arrays; ParseInt gives 0 when the line holds no
  // number.
  declaredPoints = ParseInt(line);
  return true;
}

bool ReadPoints(CStdioFileEx& file, CTrack& track, long long capacity, CancelPoll cancel) {
  TrackPoints& pts = track.points;
  // The reservation is capped by the file length: a file of 1,000,000 bytes reserves at most
  // 200,000 points, whatever its header declares.
  for (auto* a : {&pts.latitude, &pts.longitude, &pts.altitudeFeet, &pts.time}) {
    a->reserve(static_cast<size_t>(capacity));
  }
  std::string line;
  PointFields p;
  while (file.ReadString(line)) {
    if (cancel.Cancelled()) return false;
    // Lines without any comma, such as blank lines, are skipped.
    if (line.find(',') == std::string::npos) continue;
    // A line that stops after its longitude fails the whole read instead of being skipped.
    if (!ParsePointLine(line, p)) return false;
    if (!IsPossiblePosition(p.lat, p.lon)) {
      // Positions that cannot exist are counted and left out, so the four arrays stay the same
      // length.
      ++track.loadWarnings.droppedPositions;
      continue;
    }
    pts.latitude.push_back(p.lat);
    pts.longitude.push_back(p.lon);
    pts.altitudeFeet.push_back(p.altitudeFeet);
    pts.time.push_back(p.time);
  }
  for (auto* a : {&pts.latitude, &pts.longitude, &pts.altitudeFeet, &pts.time}) {
    // The reservation may be far larger than the points actually kept.
    a->shrink_to_fit();
  }
  return pts.latitude.size() >= 2;
}

void AppendPointLine(std::string& out, const CTrack& track, size_t i) {
  const TrackPoints& pts = track.points;
  AppendFixed(out, pts.latitude[i]);
  out += ", ";
  AppendFixed(out, pts.longitude[i]);
  out += ", 0, ";
  // Sample lines: "lat, lon, 0, alt, time, , " in the usual case, "lat, lon, 0, -777, time, , "
  // with noAltitude, and "lat, lon, 0, alt,  , , " with noTime.
  if (track.noAltitude) {
    out += "-777, ";
  } else {
    AppendFixed(out, pts.altitudeFeet[i]);
    // Only this form has two blanks where the time would be.
    out += track.noTime ? ",  " : ", ";
  }
  if (!track.noTime) AppendFixed(out, pts.time[i]);
  out += ", , ";
  out += kCrLf;
}

bool WritePiece(const CTrack& track, const std::filesystem::path& path, size_t begin,
                size_t end) {
  CStdioFileEx file;
  if (!file.Open(path, CStdioFileEx::modeCreate | CStdioFileEx::modeWrite)) return false;
  std::string text;
  text.append(kPltFirstLine).append(kCrLf);
  text.append(track.datum).append(kCrLf);
  text.append(kAltitudeLine).append(kCrLf);
  text.append(kReservedLine).append(kCrLf);
  // The name is the fourth field, where TrackNameOfLine5 reads it back.
  text.append("0,3,65535,").append(track.name).append(",0,0,2,8421376").append(kCrLf);
  AppendInt(text, static_cast<long long>(end - begin));
  text.append(kCrLf);
  for (size_t i = begin; i < end; ++i) {
    AppendPointLine(text, track, i);
    if (text.size() >= kWriteChunkBytes) {
      file.WriteString(text);
      text.clear();
    }
  }
  file.WriteString(text);
  return file.Close();
}

}  // namespace

bool HasPltLayout(std::string_view thirdLine, std::string_view fourthLine) {
  return thirdLine.starts_with(kAltitudeLine) && fourthLine.starts_with(kReservedLine);
}

bool ReadPltFile(CTrack& track, const std::filesystem::path& path, const CancelToken* cancel) {
  track.path = path;
  CStdioFileEx file;
  if (!file.Open(path, CStdioFileEx::modeRead)) return false;
  try {
    track.fileTime = FileModificationTime(path);
    track.altitudesInFeet = false;
    long long declared = 0;
    // A file shorter than kMinPointLineBytes gives a capacity of 0, and the clamp below then also
    // turns a negative declared count into 0.
    const long long capacity = file.GetLength() / kMinPointLineBytes;
    bool read = ReadHeader(file, track, declared) &&
                ReadPoints(file, track, std::clamp(declared, 0LL, capacity), CancelPoll(cancel));
    // Lines that stop early are not the whole track.
    if (file.ReportReadFailure()) read = false;
    file.Close();
    // Preparation and statistics both take `cancel`; a failure in either falls through to the
    // clearing below.
    if (read && track.PreparePlt(cancel) && ComputeStatistics(track, cancel)) return true;
  } catch (...) {
    // Out of memory, or worse: the load fails like any other.
  }
  // Every failure path, thrown ones included, ends here, so the caller never receives a
  // half-loaded track.
  track.Clear();
  return false;
}

bool WritePltFile(const CTrack& track, const std::filesystem::path& path, int pointsPerFile) {
  const TrackPoints& pts = track.points;
  const size_t n = pts.latitude.size();
  // All four arrays must be equally long, since each point line reads from every one of them.
  if (n == 0 || pts.longitude.size() != n || pts.altitudeFeet.size() != n ||
      pts.time.size() != n) {
    return false;
  }
  const size_t pieceSize = SplittingPieceSize(pointsPerFile);
  bool allWritten = true;
  for (const PieceRange& piece : SplitIntoPieces(n, pieceSize)) {
    // The first piece keeps the given path; every later piece is named by PiecePath with the "plt"
    // extension.
    const auto piecePath = piece.begin == 0 ? path : PiecePath(path, piece, "plt");
    // The write comes before `&&`, so each remaining piece is still attempted after one has
    // failed.
    allWritten = WritePiece(track, piecePath, piece.begin, piece.end) && allWritten;
  }
  return allWritten;
}

}  // namespace tessaro

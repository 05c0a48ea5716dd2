/*
 * Expands statistics template lines. Each line is scanned for "[" and the next three characters
 * are matched against two tables. Number tokens compute a double from the track and are formatted
 * according to their display kind. Text tokens return a string directly. Missing values are NaN,
 * which prints as kValueMissing. Durations have their own hours:minutes formatter. Unknown codes
 * are copied back unchanged.
 */
#include "view/StatisticsText.h"

#include <cmath>
#include <limits>

#include "base/NumberText.h"
#include "model/Climbs.h"

namespace tessaro {
namespace {

constexpr char kTokenOpen = '[';
// Two code letters and the closing bracket.
constexpr int kCodeCharacters = 3;
// Because NaN is not finite, AppendValue prints kValueMissing for it. Arithmetic on it stays NaN,
// so [IF] on a track without altitudes is also missing.
constexpr double kNotAvailable = std::numeric_limits<double>::quiet_NaN();
constexpr double kSecondsPerHour = 3600.0;
constexpr double kMinutesPerHour = 60.0;
// Positions and the kilometre distances are shown in thousands of the track's unit.
constexpr double kThousand = 1000.0;

// "%.2f", "%.1f", "%.0f" (also "%d" for whole counts) and hours:minutes.
enum class Shown { kTwoDecimals, kOneDecimal, kWhole, kDuration };

// A token whose value is a number; kNotAvailable when it does not exist.
struct NumberToken {
  std::string_view code;
  Shown shown;
  // A plain function pointer, so the table can be constexpr and filled by captureless lambdas.
  double (*value)(const TokenContext& context);
};

struct TextToken {
  std::string_view code;
  std::string (*text)(const TokenContext& context);
};

double SensorValue(const SensorSummary& summary, double SensorSummary::*field) {
  // A summary with count 0 means the track has no such sensor series, whatever its fields hold.
  return summary.count > 0 ? summary.*field : kNotAvailable;
}

// The cumulative distance at a point, in thousands.
double Position(const CTrack& track, int index) {
  const auto& distance = track.points.distance;
  // An index outside the distance array yields a missing value instead of reading past the array.
  if (index < 0 || static_cast<size_t>(index) >= distance.size()) return kNotAvailable;
  return distance[static_cast<size_t>(index)] / kThousand;
}

double FirstAltitude(const CTrack& track) {
  return track.points.altitude.empty() ? kNotAvailable : track.points.altitude.front();
}

double LastAltitude(const CTrack& track) {
  return track.points.altitude.empty() ? kNotAvailable : track.points.altitude.back();
}

// Example: 5400 s total and 600 s stopped give 4800 s, shown as "1:20".
double MovingSeconds(const TrackStatistics& stats) { return stats.totalTime - stats.stoppedTime; }

// Needs the heart rate: without it every energy figure is missing.
double EnergyValue(const TokenContext& context, double EnergyEstimate::*field) {
  const CTrack& track = context.track;
  // Only the mean heart rate and the moving time feed the estimate; the body data comes from the
  // context.
  if (track.heartRate.count == 0) return kNotAvailable;
  return EstimateEnergy(context.body, track.heartRate.mean, MovingSeconds(track.stats)).*field;
}

// Searched linearly in order. Each code appears once and includes its closing bracket, so a match
// compares all three characters.
constexpr NumberToken kNumberTokens[] = {
    {"A+]", Shown::kTwoDecimals, [](const TokenContext& c) { return c.track.stats.maxAlt; }},
    {"A-]", Shown::kTwoDecimals, [](const TokenContext& c) { return c.track.stats.minAlt; }},
    {"AI]", Shown::kTwoDecimals, [](const TokenContext& c) { return FirstAltitude(c.track); }},
    {"AF]", Shown::kTwoDecimals, [](const TokenContext& c) { return LastAltitude(c.track); }},
    {"IF]", Shown::kTwoDecimals,
     [](const TokenContext& c) { return LastAltitude(c.track) - FirstAltitude(c.track); }},
    {"DM]", Shown::kTwoDecimals,
     [](const TokenContext& c) { return c.track.stats.maxAlt - c.track.stats.minAlt; }},
    {"VM]", Shown::kTwoDecimals, [](const TokenContext& c) { return c.track.stats.avgSpeed; }},
    {"V+]", Shown::kTwoDecimals, [](const TokenContext& c) { return c.track.stats.maxSpeed; }},
    {"V/]", Shown::kTwoDecimals,
     [](const TokenContext& c) { return c.track.stats.meanAscentSpeed; }},
    {"V\\]", Shown::kTwoDecimals,
     [](const TokenContext& c) { return c.track.stats.meanDescentSpeed; }},
    {"MM]", Shown::kTwoDecimals, [](const TokenContext& c) { return c.track.stats.movingSpeed; }},
    {"D+]", Shown::kTwoDecimals, [](const TokenContext& c) { return c.track.stats.ascent; }},
    {"D-]", Shown::kTwoDecimals, [](const TokenContext& c) { return c.track.stats.descent; }},
    {"VP]", Shown::kTwoDecimals,
     [](const TokenContext& c) { return Position(c.track, c.track.stats.maxSpeedIndex); }},
    {"PP]", Shown::kTwoDecimals,
     [](const TokenContext& c) { return Position(c.track, c.track.stats.maxPosGradIndex); }},
    {"PN]", Shown::kTwoDecimals,
     [](const TokenContext& c) { return Position(c.track, c.track.stats.maxNegGradIndex); }},
    {"DA]", Shown::kTwoDecimals,
     [](const TokenContext& c) { return c.track.stats.ascentDist / kThousand; }},
    {"DD]", Shown::kTwoDecimals,
     [](const TokenContext& c) { return c.track.stats.descentDist / kThousand; }},
    {"3D]", Shown::kTwoDecimals,
     [](const TokenContext& c) { return c.track.stats.dist3d / kThousand; }},
    {"DI]", Shown::kTwoDecimals,
     [](const TokenContext& c) { return c.track.stats.dist2d / kThousand; }},
    {"P/]", Shown::kTwoDecimals, [](const TokenContext& c) { return c.track.stats.meanPosGrad; }},
    {"P\\]", Shown::kTwoDecimals, [](const TokenContext& c) { return c.track.stats.meanNegGrad; }},
    {"P+]", Shown::kTwoDecimals, [](const TokenContext& c) { return c.track.stats.maxPosGrad; }},
    {"P-]", Shown::kTwoDecimals, [](const TokenContext& c) { return c.track.stats.maxNegGrad; }},
    {"TT]", Shown::kDuration, [](const TokenContext& c) { return c.track.stats.totalTime; }},
    {"TP]", Shown::kDuration, [](const TokenContext& c) { return c.track.stats.stoppedTime; }},
    {"TS]", Shown::kDuration, [](const TokenContext& c) { return c.track.stats.ascentTime; }},
    {"TB]", Shown::kDuration, [](const TokenContext& c) { return c.track.stats.descentTime; }},
    {"PA]", Shown::kWhole,
     [](const TokenContext& c) { return static_cast<double>(c.track.stats.stops); }},
    {"TM]", Shown::kDuration, [](const TokenContext& c) { return MovingSeconds(c.track.stats); }},
    {"L+]", Shown::kWhole,
     [](const TokenContext& c) { return SensorValue(c.track.heartRate, &SensorSummary::maximum); }},
    {"LM]", Shown::kWhole,
     [](const TokenContext& c) { return SensorValue(c.track.heartRate, &SensorSummary::mean); }},
    {"C+]", Shown::kOneDecimal,
     [](const TokenContext& c) {
       return SensorValue(c.track.temperature, &SensorSummary::maximum);
     }},
    {"CM]", Shown::kOneDecimal,
     [](const TokenContext& c) { return SensorValue(c.track.temperature, &SensorSummary::mean); }},
    {"C-]", Shown::kWhole,
     [](const TokenContext& c) {
       return SensorValue(c.track.temperature, &SensorSummary::minimum);
     }},
    {"+C]", Shown::kWhole,
     [](const TokenContext& c) { return SensorValue(c.track.cadence, &SensorSummary::maximum); }},
    {"MC]", Shown::kWhole,
     [](const TokenContext& c) { return SensorValue(c.track.cadence, &SensorSummary::mean); }},
    {"CH]", Shown::kWhole,
     [](const TokenContext& c) { return EnergyValue(c, &EnergyEstimate::kcalPerHour); }},
    {"CA]", Shown::kWhole,
     [](const TokenContext& c) { return EnergyValue(c, &EnergyEstimate::totalKcal); }},
    {"WA]", Shown::kWhole,
     [](const TokenContext& c) { return EnergyValue(c, &EnergyEstimate::meanWatts); }},
    {"WK]", Shown::kWhole,
     [](const TokenContext& c) { return EnergyValue(c, &EnergyEstimate::wattsPerKg); }},
};

// "km 0.50: 2.20 km, +115 m, 5.2 % (6.0 %), 4" per climb (start, length, gain, mean and
// steepest gradient, category), in metric units whatever the track's, "; " between climbs.
std::string ClimbList(const CTrack& track) {
  const std::vector<Climb> climbs = FindClimbs(track);
  // With no climbs, the whole token becomes kValueMissing rather than an empty string.
  if (climbs.empty()) return std::string(kValueMissing);
  std::string text;
  for (const Climb& climb : climbs) {
    // The separator goes before every climb except the first.
    if (!text.empty()) text += "; ";
    // lengthM is divided by 1000 here, while startKm is already in kilometres and is printed as it
    // stands.
    text += "km " + FormatFixed(climb.startKm, 2) + ": " +
            FormatFixed(climb.lengthM / kThousand, 2) + " km, +" + FormatFixed(climb.gainM, 0) +
            " m, " + FormatFixed(climb.meanGrad, 1) + " % (" + FormatFixed(climb.maxGrad, 1) +
            " %), ";
    text += CategoryText(climb.category);
  }
  return text;
}

constexpr TextToken kTextTokens[] = {
    {"TN]", [](const TokenContext& c) { return c.track.name; }},
    {"PU]", [](const TokenContext& c) { return ClimbList(c.track); }},
    {"IB]", [](const TokenContext& c) {
       // The callable is evaluated at every occurrence of [IB] in every expansion, so each repaint
       // asks again.
       return c.routeDifficultyText ? c.routeDifficultyText()
                                    : std::string(kRouteDifficultyPending);
     }},
};

// "%0d:%02.0f" of the whole hours and the rounded rest in minutes; minutes that round to 60
// carry into the hours (7170 s -> "2:00").
void AppendDuration(std::string& out, double seconds) {
  const double hours = seconds / kSecondsPerHour;
  // The negated comparison is also true for NaN. Missing durations, infinities and hour counts
  // beyond int therefore all print kValueMissing before the cast to int, which would be undefined
  // for them.
  if (!(std::fabs(hours) < std::numeric_limits<int>::max())) {
    out += kValueMissing;
    return;
  }
  auto wholeHours = static_cast<int>(hours);
  // Ties to even, as printf rounds.
  double minutes = std::nearbyint((hours - wholeHours) * kMinutesPerHour);
  // A fraction below one hour rounds to at most 60 minutes, so a single carry is enough.
  if (minutes == kMinutesPerHour) {
    ++wholeHours;
    minutes = 0;
  }
  AppendInt(out, wholeHours);
  out += ':';
  const std::string minuteText = FormatFixed(minutes, 0);
  // Pads single-digit minutes, so 5 becomes "05" and the result reads "1:05".
  if (minuteText.size() < 2) out += '0';
  out += minuteText;
}

void AppendValue(std::string& out, double value, Shown shown) {
  // Durations skip the finiteness test here because AppendDuration handles non-finite values
  // itself.
  if (shown == Shown::kDuration) {
    AppendDuration(out, value);
    return;
  }
  if (!std::isfinite(value)) {
    out += kValueMissing;
    return;
  }
  // Example: kOneDecimal with 21.37 appends "21.4". kWhole prints no decimals.
  const int decimals = shown == Shown::kTwoDecimals ? 2 : shown == Shown::kOneDecimal ? 1 : 0;
  AppendFixed(out, value, decimals);
}

// Appends the value of `code` and returns true when it is a token's code.
bool AppendToken(std::string& out, std::string_view code, const TokenContext& context) {
  // Number tokens are tried first, then text tokens; no code appears in both tables.
  for (const NumberToken& token : kNumberTokens) {
    if (token.code == code) {
      AppendValue(out, token.value(context), token.shown);
      return true;
    }
  }
  for (const TextToken& token : kTextTokens) {
    if (token.code == code) {
      out += token.text(context);
      return true;
    }
  }
  return false;
}

bool IsUtf8Continuation(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) == 0x80; }

// The byte length of the first `characters` UTF-8 characters of `text` (all of it when shorter).
size_t CharactersLength(std::string_view text, int characters) {
  size_t end = 0;
  // Each step takes one lead byte and then any continuation bytes. Example: "é]x" with 3
  // characters gives 4 bytes. The loop stops at the end of the text, so a "[" near the end of the
  // line yields a shorter code.
  for (int i = 0; i < characters && end < text.size(); ++i) {
    ++end;
    while (end < text.size() && IsUtf8Continuation(text[end])) ++end;
  }
  return end;
}

}  // namespace

std::string ExpandTokens(std::string_view templateLine, const TokenContext& context) {
  std::string result;
  // The reserved size is only a hint; token values can make the result longer or shorter than the
  // template.
  result.reserve(templateLine.size());
  std::string_view rest = templateLine;
  // Each iteration handles one "[": it copies the text before it, then tries the following three
  // characters as a code.
  for (size_t open = rest.find(kTokenOpen); open != std::string_view::npos;
       open = rest.find(kTokenOpen)) {
    result.append(rest.substr(0, open));
    rest.remove_prefix(open + 1);
    // Counting characters rather than bytes keeps a multi-byte character after "[" whole, so text
    // copied through is never split inside a sequence.
    const std::string_view code = rest.substr(0, CharactersLength(rest, kCodeCharacters));
    if (!AppendToken(result, code, context)) {
      // An unknown code is written back with its bracket and scanning resumes after it. A "["
      // inside those three characters therefore never starts a token. Example: "[[DI]" takes "[DI"
      // as its code, copies "[[DI", then appends "]", so DI is not expanded.
      result += kTokenOpen;
      result.append(code);
    }
    // The code's own length is removed rather than three, which keeps this correct when the line
    // ends early.
    rest.remove_prefix(code.size());
  }
  result.append(rest);
  return result;
}

std::vector<std::string> ExpandTemplate(std::span<const std::string> templateLines,
                                        const TokenContext& context) {
  std::vector<std::string> lines;
  lines.reserve(templateLines.size());
  // Every line is expanded independently with the same context.
  for (const auto& line : templateLines) lines.push_back(ExpandTokens(line, context));
  return lines;
}

}  // namespace tessaro

#pragma once
// The climbs of a ride: stretches that gain at least kMinimumClimbGain at a mean gradient of
// at least kMinimumClimbGradient, dips shallower than a tenth of the climb's gain included,
// each rated in the cycling categories by the product of its length and mean gradient.

#include <span>
#include <string_view>
#include <vector>

#include "model/CTrack.h"

namespace tessaro {

inline constexpr double kMinimumClimbGain = 30.0;     // metres
inline constexpr double kMinimumClimbGradient = 3.0;  // percent
// A dip inside a climb is shallower than this share of the climb's whole gain.
inline constexpr double kLargestDipShare = 0.1;
// The distance the steepest gradient of a climb is measured over, metres.
inline constexpr double kMaximumGradientSpan = 100.0;

// From easiest to hardest; kNone is below the easiest band.
enum class ClimbCategory { kNone, kFourth, kThird, kSecond, kFirst, kHorsCategorie };

struct Climb {
  size_t startIndex = 0, endIndex = 0;  // the points at its foot and at its top
  double startKm = 0;                   // distance of its foot from the track's start
  double lengthM = 0;
  double gainM = 0;     // top minus foot
  double meanGrad = 0;  // percent
  double maxGrad = 0;   // percent, the steepest kMaximumGradientSpan (the whole climb if shorter)
  ClimbCategory category = ClimbCategory::kNone;
};

// The climbs along `distance` (cumulative, metres) and `altitude` (metres), in order. Series
// of different lengths are read up to the shorter. O(n) for the search on real rides.
std::vector<Climb> FindClimbs(std::span<const double> distance, std::span<const double> altitude);

// FindClimbs over a track with statistics, converted to metres whatever its units.
std::vector<Climb> FindClimbs(const CTrack& track);

// The band of a climb of `lengthM` metres at `meanGrad` percent.
ClimbCategory CategoryOf(double lengthM, double meanGrad);

// "HC", "1" to "4", or "-" below the bands.
std::string_view CategoryText(ClimbCategory category);

}  // namespace tessaro

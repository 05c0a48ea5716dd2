#include "model/Climbs.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <optional>

#include "model/MetricProfile.h"

namespace tessaro {
namespace {

// The lowest score (length in metres times mean gradient in percent) of each category,
// hardest first.
struct CategoryBand {
  double minimumScore;
  ClimbCategory category;
};
constexpr std::array<CategoryBand, 5> kCategoryBands{{{80000, ClimbCategory::kHorsCategorie},
                                                      {64000, ClimbCategory::kFirst},
                                                      {32000, ClimbCategory::kSecond},
                                                      {16000, ClimbCategory::kThird},
                                                      {8000, ClimbCategory::kFourth}}};

// A rise without a fall inside: from a point at its foot to a point at its top.
struct Rise {
  size_t foot, top;
};

class Profile {
 public:
  Profile(std::span<const double> distance, std::span<const double> altitude)
      : distance_(distance.first(std::min(distance.size(), altitude.size()))),
        altitude_(altitude.first(distance_.size())) {}

  std::vector<Climb> Climbs() const {
    const std::vector<Rise> rises = Rises();
    const std::vector<double> highestAhead = HighestTopFrom(rises);
    std::vector<Climb> climbs;
    for (size_t k = 0; k < rises.size();) {
      const size_t last = LastRiseOfClimb(rises, highestAhead, k);
      if (Qualifies(rises[k].foot, rises[last].top)) {
        climbs.push_back(Measure(rises[k].foot, rises[last].top));
        k = last + 1;
      } else {
        ++k;
      }
    }
    return climbs;
  }

 private:
  bool Usable(size_t i) const { return std::isfinite(altitude_[i]) && std::isfinite(distance_[i]); }

  // Every maximal run of rising altitudes, from the last point of the lowest ground before it
  // to its first highest point.
  std::vector<Rise> Rises() const {
    std::vector<Rise> rises;
    std::optional<size_t> low, previous;
    bool rising = false;
    for (size_t i = 0; i < altitude_.size(); ++i) {
      if (!Usable(i)) continue;
      if (!previous) {
        low = previous = i;
        continue;
      }
      const double step = altitude_[i] - altitude_[*previous];
      if (step > 0 && !rising) {
        rises.push_back({*low, i});
        rising = true;
      } else if (step > 0) {
        rises.back().top = i;
      } else if (step < 0) {
        if (rising || altitude_[i] < altitude_[*low]) low = i;
        rising = false;
      } else if (!rising && altitude_[i] == altitude_[*low]) {
        low = i;  // a rise starts where the level ground before it ends
      }
      previous = i;
    }
    return rises;
  }

  // The highest top of rises[k] and of every rise after it.
  std::vector<double> HighestTopFrom(const std::vector<Rise>& rises) const {
    std::vector<double> highest(rises.size());
    double running = -std::numeric_limits<double>::infinity();
    for (size_t k = rises.size(); k-- > 0;) {
      running = std::max(running, altitude_[rises[k].top]);
      highest[k] = running;
    }
    return highest;
  }

  // The rise whose top ends the climb starting at the foot of rises[first]: the climb goes on
  // to a higher top when the dip before it stays above the foot and shallower than a tenth of
  // the gain up to that top.
  size_t LastRiseOfClimb(const std::vector<Rise>& rises, const std::vector<double>& highestAhead,
                         size_t first) const {
    const double foot = altitude_[rises[first].foot];
    size_t last = first;
    double lowest = std::numeric_limits<double>::infinity();
    for (size_t m = first + 1; m < rises.size(); ++m) {
      // Nothing further can change the outcome: no top ahead rises above the last one, or
      // the stretch is no climb and stays none.
      if (highestAhead[m] <= altitude_[rises[last].top]) break;
      if (!Qualifies(rises[first].foot, rises[last].top) &&
          NoClimbAhead(rises[first].foot, rises[m], highestAhead[m])) {
        break;
      }
      lowest = std::min(lowest, altitude_[rises[m].foot]);
      const double dip = altitude_[rises[last].top] - lowest;
      if (lowest <= foot || dip >= kLargestDipShare * (highestAhead[m] - foot)) break;
      const double top = altitude_[rises[m].top];
      if (top > altitude_[rises[last].top] && dip < kLargestDipShare * (top - foot)) {
        last = m;
        lowest = std::numeric_limits<double>::infinity();
      }
    }
    return last;
  }

  // Whether the stretch from a foot to a top gains enough, steeply enough, to be a climb.
  bool Qualifies(size_t foot, size_t top) const {
    const double gain = altitude_[top] - altitude_[foot];
    const double length = distance_[top] - distance_[foot];
    return gain >= kMinimumClimbGain && MeanGradient(gain, length) >= kMinimumClimbGradient;
  }

  // Whether no top from rises[m] on can end a climb at `foot`: even the highest of them as
  // near as the nearest would gain too little or be too gentle. Distances never shrink along
  // the track and rounding keeps the order of values, so this never rules out a climb; it
  // keeps the search from walking the rest of a long gentle ride from every foot in it.
  bool NoClimbAhead(size_t foot, const Rise& next, double highestAhead) const {
    const double gain = highestAhead - altitude_[foot];
    const double nearest = distance_[next.top] - distance_[foot];
    return gain < kMinimumClimbGain ||
           (nearest > 0 && MeanGradient(gain, nearest) < kMinimumClimbGradient);
  }

  static double MeanGradient(double gainM, double lengthM) {
    return lengthM > 0 ? 100.0 * gainM / lengthM : 0.0;
  }

  Climb Measure(size_t foot, size_t top) const {
    Climb c;
    c.startIndex = foot;
    c.endIndex = top;
    c.startKm = distance_[foot] / 1000.0;
    c.lengthM = distance_[top] - distance_[foot];
    c.gainM = altitude_[top] - altitude_[foot];
    c.meanGrad = MeanGradient(c.gainM, c.lengthM);
    c.maxGrad = SteepestGradient(foot, top, c.meanGrad);
    c.category = CategoryOf(c.lengthM, c.meanGrad);
    return c;
  }

  // The steepest gradient between a point and the first point at least kMaximumGradientSpan
  // ahead of it, both inside the climb; `whole` when no such pair exists.
  double SteepestGradient(size_t foot, size_t top, double whole) const {
    double steepest = -std::numeric_limits<double>::infinity();
    size_t j = foot;
    for (size_t i = foot; i <= top; ++i) {
      if (!Usable(i)) continue;
      j = std::max(j, i);
      while (j <= top && (!Usable(j) || distance_[j] - distance_[i] < kMaximumGradientSpan)) ++j;
      if (j > top) break;
      steepest =
          std::max(steepest, 100.0 * (altitude_[j] - altitude_[i]) / (distance_[j] - distance_[i]));
    }
    return std::isfinite(steepest) ? steepest : whole;
  }

  std::span<const double> distance_;
  std::span<const double> altitude_;
};

}  // namespace

std::vector<Climb> FindClimbs(std::span<const double> distance, std::span<const double> altitude) {
  return Profile(distance, altitude).Climbs();
}

std::vector<Climb> FindClimbs(const CTrack& track) {
  const MetricProfile profile = MetricProfile::Of(track);
  return FindClimbs(profile.distance, profile.altitude);
}

ClimbCategory CategoryOf(double lengthM, double meanGrad) {
  const double score = lengthM * meanGrad;
  for (const CategoryBand& band : kCategoryBands) {
    if (score >= band.minimumScore) return band.category;
  }
  return ClimbCategory::kNone;
}

std::string_view CategoryText(ClimbCategory category) {
  switch (category) {
    case ClimbCategory::kHorsCategorie:
      return "HC";
    case ClimbCategory::kFirst:
      return "1";
    case ClimbCategory::kSecond:
      return "2";
    case ClimbCategory::kThird:
      return "3";
    case ClimbCategory::kFourth:
      return "4";
    case ClimbCategory::kNone:
      break;
  }
  return "-";
}

}  // namespace tessaro

#pragma once
// The statistics text above or over the profile: template lines of free text with two-letter
// tokens in square brackets ("Distancia: [DI] km") replaced by the track's values on every
// repaint. Pure and free of Qt; safe on any thread as long as the track is not being changed
// and routeDifficultyText is safe there.

#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "model/CTrack.h"
#include "view/Calories.h"

namespace tessaro {

// Shown by [IB] while the route-difficulty request runs (and when no source is bound).
inline constexpr std::string_view kRouteDifficultyPending = "....";
// Shown by a token whose value does not exist (a sensor series the track lacks, a weight of 0).
inline constexpr std::string_view kValueMissing = "-NE-";

// What the tokens need besides the track.
struct TokenContext {
  const CTrack& track;
  BodyData body;
  // The text of [IB]; evaluating it may start the request. Unset: kRouteDifficultyPending.
  std::function<std::string()> routeDifficultyText;
};

// The display text of one template line (UTF-8). A token is "[" and two code letters and "]",
// matched exactly and case-sensitively; an unknown code is copied through and scanning resumes
// after the three characters that follow the "[". Numbers are written with a full stop
// whatever the process locale; a value that is not finite prints kValueMissing. Altitudes and
// distances in the track's units (no conversion here), positions in thousands of those units,
// speeds in km/h, gradients in percent, durations as hours:minutes. Linear in the line length.
std::string ExpandTokens(std::string_view templateLine, const TokenContext& context);

// ExpandTokens over every template line, in order.
std::vector<std::string> ExpandTemplate(std::span<const std::string> templateLines,
                                        const TokenContext& context);

}  // namespace tessaro

#pragma once
// A track's profile as a document shows it after a load: the display settings read once,
// depth mode applied, the altitude range and the overlay series computed, the markers of
// the extreme values added. Draws onto any canvas and knows the image it makes.

#include <string>
#include <vector>

#include "view/Calories.h"
#include "view/Canvas.h"
#include "view/ProfileSettings.h"
#include "view/TrackSeries.h"

namespace tessaro {

class CTrack;
class SettingsStore;

struct PictureSize {
  int width = 0, height = 0;
};

// The image size when the settings ask for none in particular.
inline constexpr PictureSize kDefaultPictureSize{1200, 600};

class ProfilePicture {
 public:
  // Changes the track as the document's post-load step does (depth mode, extreme markers).
  ProfilePicture(CTrack& track, const SettingsStore& store);

  void Draw(Canvas& canvas) const;
  // Draws in `style` instead of the stored one.
  void SetCurveStyle(CurveStyle style) { settings_.curveStyle = style; }

  // `Ample` x `Alt` with a fixed image size, else kDefaultPictureSize.
  PictureSize ImageSize() const { return imageSize_; }
  // The PNG background: `Fons` when marked transparent, else white.
  ColorRef PngBackground() const;
  bool Transparent() const { return transparent_; }
  ColorRef Background() const { return settings_.background.ToColorRef(); }

 private:
  const CTrack& track_;
  ProfileSettings settings_;
  std::vector<std::string> templateLines_;
  BodyData body_;
  TrackSeries slope_, speed_;
  PictureSize imageSize_;
  bool transparent_ = true;
};

}  // namespace tessaro

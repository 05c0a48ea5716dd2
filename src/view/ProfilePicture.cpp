/*
 * Builds a drawable profile from a track and the stored settings. The constructor reads the
 * display settings and may negate the track's altitudes. It then derives the altitude range from
 * the track's statistics, adds the extreme markers and computes the slope and speed series. Draw
 * expands the statistics template on each call and hands everything to DrawProfile.
 */
#include "view/ProfilePicture.h"

#include "model/CTrack.h"
#include "settings/SettingsStore.h"
#include "view/ExtremeMarkers.h"
#include "view/ProfileDrawing.h"
#include "view/ProfileLayout.h"
#include "view/StatisticsText.h"

namespace tessaro {
namespace {

constexpr ColorRef kWhite = 0xFFFFFF;

}  // namespace

ProfilePicture::ProfilePicture(CTrack& track, const SettingsStore& store)
    : track_(track),
      settings_(ProfileSettings::Read(store)),
      templateLines_(store.Get(keys::Textes)),
      body_(BodyData::Read(store)),
      transparent_(store.Get(keys::Transparent)) {
  // Runs before ComputeAltitudeRange, which reads track.stats.maxAlt and minAlt.
  if (store.Get(keys::AlturaComProfunditat)) track.NegateAltitudes();
  settings_.altitudeRange =
      ComputeAltitudeRange(settings_.altitudeLimits, track.stats.maxAlt, track.stats.minAlt);
  AddExtremeMarkers(track, templateLines_);
  slope_ = SlopeSeries(track);
  speed_ = SpeedSeries(track);
  imageSize_ = store.Get(keys::TamanyFixe)
                   ? PictureSize{store.Get(keys::Ample), store.Get(keys::Alt)}
                   : kDefaultPictureSize;
}

void ProfilePicture::Draw(Canvas& canvas) const {
  // The `{}` leaves the difficulty source empty, so [IB] prints kRouteDifficultyPending in
  // pictures made here.
  const std::vector<std::string> lines = ExpandTemplate(templateLines_, {track_, body_, {}});
  ProfileInputs inputs{track_, settings_, lines, &slope_, &speed_, nullptr};
  DrawProfile(canvas, inputs);
}

ColorRef ProfilePicture::PngBackground() const { return transparent_ ? Background() : kWhite; }

}  // namespace tessaro

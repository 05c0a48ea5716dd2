#pragma once
// What the profile view needs from whoever owns the track (the document): the track, the
// display settings, the inputs of a drawing, and where the user's marker edits go. The
// owner tells its views of every change by calling their OnUpdate.

#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

#include "model/CTrack.h"
#include "view/ProfileDrawing.h"
#include "view/ProfileSettings.h"

namespace tessaro {

// Held while a drawing reads the points of the tracks it shows, which a worker may be
// writing meanwhile (the altitude download).
using DrawingLock = std::vector<std::unique_lock<std::mutex>>;

class ProfileViewModel {
 public:
  virtual ~ProfileViewModel() = default;

  // To hold while drawing or reading the points; none for tracks no worker writes.
  virtual DrawingLock LockForDrawing() const { return {}; }

  // The track shown. The view keeps in its markers the hit boxes of its last drawing.
  virtual CTrack& Track() = 0;
  virtual const ProfileSettings& Settings() const = 0;
  // Everything a drawing reads, the statistics text expanded afresh; valid until the next
  // call or the next change of the model.
  virtual ProfileInputs DrawingInputs() = 0;

  // The user confirmed a new waypoint: it joins the end of the track's marker list.
  virtual void InsertMarker(std::unique_ptr<CFotos> marker) = 0;
  // The user deleted the marker with this serial; false when it is no longer on the track.
  virtual bool DeleteMarker(std::uint64_t serial) = 0;
};

}  // namespace tessaro

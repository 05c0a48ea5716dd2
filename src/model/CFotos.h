#pragma once
// One marker on a track: a waypoint read from a file or a photo placed by its time.

#include <cstdint>
#include <string>

namespace tessaro {

struct LabelBox {
  int left = 0, top = 0, right = 0, bottom = 0;
};

class CFotos {
 public:
  // A new waypoint, stamped with the current time.
  CFotos();
  // Copies every field but the point time and the label box, and counts one copy more.
  CFotos(const CFotos& source);
  CFotos& operator=(const CFotos&) = delete;

  bool IsPlaced() const { return distance > 0; }

  // Names this marker for the life of the process and never another one, not even one
  // later made at the same address; a copy is another marker with its own serial.
  const std::uint64_t serial = NextSerial();

  int copyCount = 0;
  std::int64_t time = 0;        // seconds since 1970-01-01 UTC
  double easting = 0;           // metres, in `zone`
  double northing = 0;          // metres
  double altitude = 0;          // metres (feet with US units), from the point it is placed at
  double latitude = 0;          // degrees, on the track's datum
  double longitude = 0;         // degrees
  int number = -1;              // waypoint number from the file, or the segment photos lie on
  double fraction = 0;          // position inside that segment, 0 to 1
  double distance = 0;          // along the track, as the cumulative distance; <= 0: not placed
  std::string comment;          // the label shown on the profile
  std::string name;             // the other text (a photo's file path)
  std::string zone;
  bool isWaypoint = true;
  double pointTime = 0;         // days, time of the point it was placed at
  bool placedCopyMade = false;  // a placed copy of this marker exists
  bool isExtreme = false;       // added by the view at an extreme value, read from no file
  bool placedByPosition = false;  // a photo put where its GPS position lies, not by its time
  LabelBox labelBox;

 private:
  static std::uint64_t NextSerial();
};

}  // namespace tessaro

#pragma once
// The numbers a track is opened for. Altitudes in metres (feet with US units), speeds in
// km/h, gradients in percent, times in seconds, distances in metres (the 3D one scaled to
// miles' proportion with US units). A quantity the track cannot give stays 0.

namespace tessaro {

struct TrackStatistics {
  double maxAlt = 0;
  double minAlt = 0;
  double ascent = 0;
  double descent = 0;            // positive
  double maxSpeed = 0;
  double avgSpeed = 0;
  int maxSpeedIndex = 0;
  double maxPosGrad = 0;
  int maxPosGradIndex = 0;
  double maxNegGrad = 0;         // magnitude
  int maxNegGradIndex = 0;
  double totalTime = 0;
  double dist3d = 0;
  double dist2d = 0;
  double ascentDist = 0;
  double descentDist = 0;
  double stoppedTime = 0;
  double ascentTime = 0;
  double descentTime = 0;
  double meanPosGrad = 0;
  double meanNegGrad = 0;
  double meanAscentSpeed = 0;
  double meanDescentSpeed = 0;
  int stops = 0;
  double movingSpeed = 0;
};

}  // namespace tessaro

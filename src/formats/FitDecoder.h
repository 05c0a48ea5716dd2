#pragma once
// The binary activity files of watches and bike computers: a header, definition and data
// messages, and a CRC-16 over it all; several such files may follow one another in one.
// Only the positions of the record messages and what was measured with them are decoded.

#include <cstdint>
#include <functional>
#include <limits>
#include <string_view>

namespace tessaro {

class CancelPoll;

// One record message; NaN for what it does not carry (or carries as "invalid").
struct FitRecord {
  static constexpr double kNone = std::numeric_limits<double>::quiet_NaN();
  double latitude = kNone, longitude = kNone;  // degrees, from semicircles (2^31 per 180)
  double altitude = kNone;     // metres, to 0.2 m; the enhanced altitude when present
  double unixTime = kNone;     // whole seconds since 1970-01-01 UTC
  double heartRate = kNone;    // beats per minute
  double cadence = kNone;      // revolutions per minute
  double temperature = kNone;  // degrees Celsius
};

enum class FitStatus {
  kComplete,   // every file decoded to its end and its CRC right
  kTruncated,  // the bytes end inside a file: the records before the cut were handed on
  kNotFit,     // no FIT header at the start
  kCorrupt,    // a wrong CRC, a message that breaks the layout, or bytes after a file that
               // begin no other
  kCancelled,
};

// The protocol's CRC-16 of `bytes`; 0 over bytes followed by their own CRC (low byte first).
uint16_t FitCrc16(std::string_view bytes);

// True when `bytes` open with a FIT header (the ".FIT" signature at bytes 8 to 11).
bool HasFitSignature(std::string_view bytes);

// Decodes `bytes` and hands every record message with a position to `sink`, in file order;
// records lacking latitude or longitude are passed over. A sink that returns false stops
// the decoding (kCancelled). Every offset and size is checked against `bytes`.
FitStatus DecodeFit(std::string_view bytes, const std::function<bool(const FitRecord&)>& sink,
                    CancelPoll& cancel);

}  // namespace tessaro

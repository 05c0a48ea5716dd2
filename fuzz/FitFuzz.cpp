#include <string>

#include "FuzzInput.h"
#include "formats/FitDecoder.h"
#include "formats/FitFile.h"
#include "model/CTrack.h"

namespace {

// Random bytes almost never carry a right CRC, so an odd first byte asks for the header's
// data size, signature and both CRCs to be made right and the messages to be reached.
std::string WithValidFrame(std::string bytes) {
  constexpr size_t kHeader = 14, kCrc = 2;
  if (bytes.size() < kHeader + kCrc || (bytes[0] & 1) == 0) return bytes;
  const auto dataSize = static_cast<std::uint32_t>(bytes.size() - kHeader - kCrc);
  bytes[0] = static_cast<char>(kHeader);
  for (int i = 0; i < 4; ++i) bytes[4 + i] = static_cast<char>(dataSize >> (8 * i) & 0xFF);
  bytes.replace(8, 4, ".FIT");
  const std::uint16_t headerCrc = tessaro::FitCrc16(std::string_view(bytes).substr(0, 12));
  bytes[12] = static_cast<char>(headerCrc & 0xFF);
  bytes[13] = static_cast<char>(headerCrc >> 8);
  const std::uint16_t crc = tessaro::FitCrc16(std::string_view(bytes).substr(0, bytes.size() - kCrc));
  bytes[bytes.size() - 2] = static_cast<char>(crc & 0xFF);
  bytes[bytes.size() - 1] = static_cast<char>(crc >> 8);
  return bytes;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  tessaro::fuzz::QuietMessages();
  const std::string bytes = WithValidFrame(std::string(reinterpret_cast<const char*>(data), size));
  tessaro::CTrack track{tessaro::AnalysisSettings{}};
  tessaro::ReadFitFile(track, tessaro::fuzz::WriteInput(reinterpret_cast<const std::uint8_t*>(bytes.data()),
                                                        bytes.size(), "fit"));
  return 0;
}

#include "formats/FitDecoder.h"

#include <array>
#include <cmath>
#include <cstddef>
#include <vector>

#include "base/CancelPoll.h"

namespace tessaro {
namespace {

constexpr std::string_view kSignature = ".FIT";
constexpr size_t kSignatureAt = 8;
constexpr size_t kDataSizeAt = 4;
constexpr size_t kShortHeaderSize = 12;  // without the header's own CRC
constexpr size_t kLongHeaderSize = 14;
constexpr size_t kCrcSize = 2;
constexpr size_t kLocalTypes = 16;

constexpr uint8_t kCompressedTimeBit = 0x80;
constexpr uint8_t kDefinitionBit = 0x40;
constexpr uint8_t kDeveloperDataBit = 0x20;
constexpr uint8_t kLocalTypeMask = 0x0F;
constexpr unsigned kCompressedTypeShift = 5;
constexpr uint8_t kCompressedTypeMask = 0x03;
constexpr uint32_t kTimeOffsetMask = 0x1F;  // the compressed header's 5 bits of seconds

constexpr size_t kDefinitionFixedSize = 5;  // reserved, architecture, global number, field count
constexpr size_t kFieldDefinitionSize = 3;
constexpr uint8_t kBigEndian = 1;

constexpr uint16_t kRecordMessage = 20;
constexpr uint8_t kTimestampField = 253;  // in every message that has a time
enum RecordField : uint8_t {
  kLatitudeField = 0,
  kLongitudeField = 1,
  kAltitudeField = 2,
  kHeartRateField = 3,
  kCadenceField = 4,
  kTemperatureField = 13,
  kEnhancedAltitudeField = 78,
};

constexpr double kDegreesPerSemicircle = 180.0 / 2147483648.0;
constexpr double kAltitudeScale = 5.0;    // units per metre
constexpr double kAltitudeOffset = 500.0;  // metres below 0 that the value 0 stands for
constexpr double kFitEpochUnixSeconds = 631065600.0;  // 1989-12-31 00:00 UTC

// The protocol's CRC-16 (reflected polynomial 0xA001, starting at 0), a byte at a time.
constexpr uint16_t kCrcPolynomial = 0xA001;

constexpr std::array<uint16_t, 256> MakeCrcTable() {
  std::array<uint16_t, 256> table{};
  for (unsigned byte = 0; byte < table.size(); ++byte) {
    uint16_t crc = static_cast<uint16_t>(byte);
    for (int bit = 0; bit < 8; ++bit) {
      crc = static_cast<uint16_t>(crc & 1 ? (crc >> 1) ^ kCrcPolynomial : crc >> 1);
    }
    table[byte] = crc;
  }
  return table;
}

constexpr std::array<uint16_t, 256> kCrcTable = MakeCrcTable();

// An unsigned integer of `size` bytes (1 to 4) at `at`.
uint32_t Unsigned(const char* at, size_t size, bool bigEndian) {
  uint32_t value = 0;
  for (size_t i = 0; i < size; ++i) {
    const auto byte = static_cast<uint8_t>(at[bigEndian ? i : size - 1 - i]);
    value = value << 8 | byte;
  }
  return value;
}

struct FieldDefinition {
  uint8_t number = 0;
  uint8_t size = 0;
};

struct MessageDefinition {
  bool defined = false;
  bool bigEndian = false;
  uint16_t globalNumber = 0;
  std::vector<FieldDefinition> fields;
  size_t size = 0;  // of a data message's content, developer fields included
};

// The value of a field as an unsigned number of its own size, or nothing when its size is
// not `expected` or all its bits are set (the protocol's "invalid" for unsigned types).
bool ReadUnsignedField(const char* at, const FieldDefinition& field, size_t expected,
                       bool bigEndian, uint32_t& value) {
  if (field.size != expected) return false;
  value = Unsigned(at, expected, bigEndian);
  const uint32_t invalid = expected == 4 ? 0xFFFFFFFFu : (1u << (8 * expected)) - 1;
  return value != invalid;
}

// Signed values are invalid at their largest positive value.
bool ReadSignedField(const char* at, const FieldDefinition& field, size_t expected,
                     bool bigEndian, int32_t& value) {
  if (field.size != expected) return false;
  const uint32_t raw = Unsigned(at, expected, bigEndian);
  const unsigned bits = static_cast<unsigned>(8 * expected);
  const uint32_t invalid = (bits == 32 ? 0xFFFFFFFFu : (1u << bits) - 1) >> 1;
  if (raw == invalid) return false;
  const uint32_t sign = 1u << (bits - 1);
  value = static_cast<int32_t>(raw & sign ? static_cast<int64_t>(raw) - (int64_t{1} << bits) : raw);
  return true;
}

double AltitudeMetres(uint32_t stored) { return stored / kAltitudeScale - kAltitudeOffset; }

// Decodes one FIT file after another from a chain of them.
class FitChainDecoder {
 public:
  FitChainDecoder(std::string_view bytes, const std::function<bool(const FitRecord&)>& sink,
                  CancelPoll& cancel)
      : bytes_(bytes), sink_(sink), cancel_(cancel) {}

  FitStatus Decode() {
    if (!HasFitSignature(bytes_)) return FitStatus::kNotFit;
    while (!bytes_.empty()) {
      const FitStatus status = DecodeFile();
      if (status != FitStatus::kComplete) return status;
    }
    return FitStatus::kComplete;
  }

 private:
  // One file from the start of `bytes_`, which is then moved past it.
  FitStatus DecodeFile() {
    if (bytes_.size() < kShortHeaderSize) return FitStatus::kTruncated;
    if (!HasFitSignature(bytes_)) return FitStatus::kCorrupt;
    const size_t headerSize = static_cast<uint8_t>(bytes_[0]);
    if (headerSize < kShortHeaderSize) return FitStatus::kCorrupt;
    if (bytes_.size() < headerSize) return FitStatus::kTruncated;
    if (headerSize >= kLongHeaderSize && !HeaderCrcHolds()) return FitStatus::kCorrupt;
    const size_t dataEnd = headerSize + Unsigned(bytes_.data() + kDataSizeAt, 4, false);
    const bool cut = bytes_.size() < dataEnd + kCrcSize;
    if (!cut && FitCrc16(bytes_.substr(0, dataEnd + kCrcSize)) != 0) return FitStatus::kCorrupt;
    // Each file starts afresh: definitions and times do not carry over.
    definitions_ = {};
    lastTime_ = 0;
    const size_t end = cut ? bytes_.size() : dataEnd;
    FitStatus status = DecodeMessages(headerSize, end);
    // In a cut file the last message may break off anywhere.
    if (cut && status != FitStatus::kCancelled) status = FitStatus::kTruncated;
    bytes_.remove_prefix(cut ? bytes_.size() : dataEnd + kCrcSize);
    return status;
  }

  bool HeaderCrcHolds() const {
    const uint32_t stored = Unsigned(bytes_.data() + kShortHeaderSize, kCrcSize, false);
    return stored == 0 || FitCrc16(bytes_.substr(0, kShortHeaderSize)) == stored;
  }

  // The messages in [at, end); a message that runs past `end` breaks the layout.
  FitStatus DecodeMessages(size_t at, size_t end) {
    while (at < end) {
      if (cancel_.Cancelled()) return FitStatus::kCancelled;
      const auto header = static_cast<uint8_t>(bytes_[at++]);
      const std::string_view rest = bytes_.substr(at, end - at);
      const size_t used = (header & kCompressedTimeBit) ? CompressedTimeMessage(header, rest)
                          : (header & kDefinitionBit)   ? Definition(header, rest)
                                                        : DataMessage(header & kLocalTypeMask, rest, false);
      if (used == kBroken) return FitStatus::kCorrupt;
      if (used == kStopped) return FitStatus::kCancelled;
      at += used;
    }
    return FitStatus::kComplete;
  }

  static constexpr size_t kBroken = static_cast<size_t>(-1);
  static constexpr size_t kStopped = static_cast<size_t>(-2);

  size_t CompressedTimeMessage(uint8_t header, std::string_view rest) {
    const uint32_t offset = header & kTimeOffsetMask;
    uint32_t time = (lastTime_ & ~kTimeOffsetMask) + offset;
    if (offset < (lastTime_ & kTimeOffsetMask)) time += kTimeOffsetMask + 1;
    lastTime_ = time;
    const uint8_t localType = (header >> kCompressedTypeShift) & kCompressedTypeMask;
    return DataMessage(localType, rest, true);
  }

  // The bytes of the definition after its header, or kBroken.
  size_t Definition(uint8_t header, std::string_view rest) {
    if (rest.size() < kDefinitionFixedSize) return kBroken;
    MessageDefinition d;
    d.bigEndian = static_cast<uint8_t>(rest[1]) == kBigEndian;
    d.globalNumber = static_cast<uint16_t>(Unsigned(rest.data() + 2, 2, d.bigEndian));
    const size_t fieldCount = static_cast<uint8_t>(rest[4]);
    size_t used = kDefinitionFixedSize + fieldCount * kFieldDefinitionSize;
    if (rest.size() < used) return kBroken;
    for (size_t i = 0; i < fieldCount; ++i) {
      const char* field = rest.data() + kDefinitionFixedSize + i * kFieldDefinitionSize;
      d.fields.push_back({static_cast<uint8_t>(field[0]), static_cast<uint8_t>(field[1])});
      d.size += static_cast<uint8_t>(field[1]);
    }
    if (header & kDeveloperDataBit) {
      // Developer fields are passed over by their sizes.
      if (rest.size() < used + 1) return kBroken;
      const size_t developerCount = static_cast<uint8_t>(rest[used++]);
      if (rest.size() < used + developerCount * kFieldDefinitionSize) return kBroken;
      for (size_t i = 0; i < developerCount; ++i) {
        d.size += static_cast<uint8_t>(rest[used + i * kFieldDefinitionSize + 1]);
      }
      used += developerCount * kFieldDefinitionSize;
    }
    d.defined = true;
    definitions_[header & kLocalTypeMask] = std::move(d);
    return used;
  }

  // The bytes of the data message after its header, or kBroken, or kStopped when the sink
  // refused its record. `timed`: a compressed header has just set lastTime_.
  size_t DataMessage(size_t localType, std::string_view rest, bool timed) {
    const MessageDefinition& d = definitions_[localType];
    if (!d.defined || rest.size() < d.size) return kBroken;
    FitRecord record;
    if (timed) record.unixTime = lastTime_ + kFitEpochUnixSeconds;
    const char* at = rest.data();
    for (const FieldDefinition& field : d.fields) {
      ReadField(at, field, d, record);
      at += field.size;
    }
    if (d.globalNumber == kRecordMessage && !std::isnan(record.latitude) &&
        !std::isnan(record.longitude) && !sink_(record)) {
      return kStopped;
    }
    return d.size;
  }

  void ReadField(const char* at, const FieldDefinition& field, const MessageDefinition& d,
                 FitRecord& record) {
    uint32_t u = 0;
    int32_t s = 0;
    const bool big = d.bigEndian;
    if (field.number == kTimestampField) {
      if (ReadUnsignedField(at, field, 4, big, u)) {
        lastTime_ = u;
        record.unixTime = u + kFitEpochUnixSeconds;
      }
      return;
    }
    if (d.globalNumber != kRecordMessage) return;
    switch (field.number) {
      case kLatitudeField:
        if (ReadSignedField(at, field, 4, big, s)) record.latitude = s * kDegreesPerSemicircle;
        break;
      case kLongitudeField:
        if (ReadSignedField(at, field, 4, big, s)) record.longitude = s * kDegreesPerSemicircle;
        break;
      case kAltitudeField:
        // The enhanced altitude, when it comes first, is kept.
        if (std::isnan(record.altitude) && ReadUnsignedField(at, field, 2, big, u)) {
          record.altitude = AltitudeMetres(u);
        }
        break;
      case kEnhancedAltitudeField:
        if (ReadUnsignedField(at, field, 4, big, u)) record.altitude = AltitudeMetres(u);
        break;
      case kHeartRateField:
        if (ReadUnsignedField(at, field, 1, big, u)) record.heartRate = u;
        break;
      case kCadenceField:
        if (ReadUnsignedField(at, field, 1, big, u)) record.cadence = u;
        break;
      case kTemperatureField:
        if (ReadSignedField(at, field, 1, big, s)) record.temperature = s;
        break;
      default:
        break;
    }
  }

  std::string_view bytes_;
  const std::function<bool(const FitRecord&)>& sink_;
  CancelPoll& cancel_;
  std::array<MessageDefinition, kLocalTypes> definitions_;
  uint32_t lastTime_ = 0;  // seconds since the FIT epoch
};

}  // namespace

uint16_t FitCrc16(std::string_view bytes) {
  uint16_t crc = 0;
  for (const char c : bytes) {
    crc = static_cast<uint16_t>(crc >> 8 ^ kCrcTable[(crc ^ static_cast<uint8_t>(c)) & 0xFF]);
  }
  return crc;
}

bool HasFitSignature(std::string_view bytes) {
  return bytes.size() >= kSignatureAt + kSignature.size() &&
         bytes.substr(kSignatureAt, kSignature.size()) == kSignature;
}

FitStatus DecodeFit(std::string_view bytes, const std::function<bool(const FitRecord&)>& sink,
                    CancelPoll& cancel) {
  return FitChainDecoder(bytes, sink, cancel).Decode();
}

}  // namespace tessaro

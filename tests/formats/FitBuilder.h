#pragma once
// Builds small FIT files byte by byte: a file id, record messages with or without their own
// timestamp, in either byte order, with or without a developer field.

#include <cmath>
#include <cstdint>
#include <string>

#include "formats/FitDecoder.h"

namespace tessaro::testing {

struct FitPoint {
  double latitude = 0, longitude = 0;  // degrees
  double altitude = 0;                 // metres, a multiple of 0.2
  uint32_t fitTime = 0;                // seconds since 1989-12-31 00:00 UTC
  uint8_t heartRate = 0;
};

class FitBuilder {
 public:
  static constexpr uint8_t kTimedType = 0;       // local type of records with a timestamp
  static constexpr uint8_t kCompressedType = 1;  // local type of records timed by their header
  static constexpr uint32_t kFitEpochUnix = 631065600;

  FitBuilder(bool bigEndian, bool developerField, uint8_t headerSize = 14)
      : bigEndian_(bigEndian), developerField_(developerField), headerSize_(headerSize) {
    Define(2, 0, {{0, 1, 0x00}});  // file id: type
    data_ += '\x02';
    data_ += '\x04';  // an activity
    DefineRecords(kTimedType, true);
    DefineRecords(kCompressedType, false);
  }

  void Timed(const FitPoint& p) {
    data_ += static_cast<char>(kTimedType);
    Put(p.fitTime, 4);
    PutPoint(p);
  }
  // Its time must lie within 31 seconds after the last one written.
  void Compressed(const FitPoint& p) {
    data_ += static_cast<char>(0x80 | kCompressedType << 5 | (p.fitTime & 0x1F));
    PutPoint(p);
  }

  // The whole file: header, messages, CRC.
  std::string Bytes() const {
    std::string file;
    file += static_cast<char>(headerSize_);
    file += '\x20';
    Append(file, 2100, 2, false);
    Append(file, static_cast<uint32_t>(data_.size()), 4, false);
    file += ".FIT";
    if (headerSize_ == 14) Append(file, FitCrc16(file), 2, false);
    file += data_;
    Append(file, FitCrc16(file), 2, false);
    return file;
  }

 private:
  struct Field {
    uint8_t number, size, baseType;
  };

  void DefineRecords(uint8_t localType, bool timed) {
    std::initializer_list<Field> withTime = {{253, 4, 0x86}, {0, 4, 0x85}, {1, 4, 0x85},
                                             {78, 4, 0x86}, {3, 1, 0x02}};
    std::initializer_list<Field> withoutTime = {{0, 4, 0x85}, {1, 4, 0x85}, {78, 4, 0x86},
                                                {3, 1, 0x02}};
    Define(localType, 20, timed ? withTime : withoutTime);
  }

  void Define(uint8_t localType, uint16_t global, std::initializer_list<Field> fields) {
    const bool developer = developerField_ && global == 20;
    data_ += static_cast<char>(0x40 | (developer ? 0x20 : 0) | localType);
    data_ += '\0';
    data_ += static_cast<char>(bigEndian_ ? 1 : 0);
    Put(global, 2);
    data_ += static_cast<char>(fields.size());
    for (const Field& f : fields) data_ += {static_cast<char>(f.number), static_cast<char>(f.size), static_cast<char>(f.baseType)};
    if (developer) data_ += {'\x01', '\x00', '\x03', '\x00'};  // one field of 3 bytes
  }

  void PutPoint(const FitPoint& p) {
    Put(static_cast<uint32_t>(static_cast<int32_t>(std::lround(p.latitude / 180.0 * 2147483648.0))), 4);
    Put(static_cast<uint32_t>(static_cast<int32_t>(std::lround(p.longitude / 180.0 * 2147483648.0))), 4);
    Put(static_cast<uint32_t>(std::lround((p.altitude + 500) * 5)), 4);
    data_ += static_cast<char>(p.heartRate);
    if (developerField_) data_ += "\x07\x08\x09";
  }

  void Put(uint32_t value, int size) { Append(data_, value, size, bigEndian_); }

  static void Append(std::string& out, uint32_t value, int size, bool bigEndian) {
    for (int i = 0; i < size; ++i) {
      const int shift = 8 * (bigEndian ? size - 1 - i : i);
      out += static_cast<char>(value >> shift & 0xFF);
    }
  }

  bool bigEndian_, developerField_;
  uint8_t headerSize_;
  std::string data_;
};

}  // namespace tessaro::testing

/*
 * Writes and reads the explorer cache as one archive. WriteCache writes the count, then a class
 * tag and a record for each entry, and ReadCacheRecords reads them back in the same order, failing
 * on any mismatch. ReadTrustedCache adds checks on the file and accepts the result only when every
 * record's path and file time match the current listing. Reading and writing must stay in step
 * field for field, since nothing in the format marks where a field begins.
 */
#include "explorer/ExplorerCache.h"

#include <sys/stat.h>

#include <array>
#include <memory>

#include "explorer/ArchiveReader.h"
#include "explorer/ArchiveWriter.h"
#include "explorer/ThumbnailDib.h"

namespace tessaro {
namespace {

constexpr std::uint16_t kNewClassTag = 0xFFFF;
constexpr std::uint16_t kClassSchema = 1;
constexpr std::string_view kClassName = "CTrack";
constexpr std::uint16_t kFirstClassReference = 0x8001;

void WriteClassTag(ArchiveWriter& out, bool first) {
  if (!first) {
    // After the first record the class is named only by this reference.
    out.U16(kFirstClassReference);
    return;
  }
  out.U16(kNewClassTag);
  out.U16(kClassSchema);
  out.U16(static_cast<std::uint16_t>(kClassName.size()));
  out.Bytes({reinterpret_cast<const std::uint8_t*>(kClassName.data()), kClassName.size()});
}

void ReadClassTag(ArchiveReader& in, bool first) {
  if (!first) {
    if (in.U16() != kFirstClassReference) in.Fail();
    return;
  }
  // These are the little-endian bytes of the three 16-bit values WriteClassTag writes: 0xFFFF, the
  // schema and the name's length.
  const std::array<std::uint8_t, 6> head = {
      0xFF, 0xFF, kClassSchema, 0, static_cast<std::uint8_t>(kClassName.size()), 0};
  in.Expect(head);
  in.Expect({reinterpret_cast<const std::uint8_t*>(kClassName.data()), kClassName.size()});
}

void WriteRecord(ArchiveWriter& out, const ExplorerEntry& e) {
  out.Text(e.path.string());
  out.Text(e.name);
  out.I64(e.fileTime);
  out.F64(e.dist3d);
  // Signed values are written as their 32-bit patterns and read back with I32, so -5 returns as
  // -5.
  out.U32(static_cast<std::uint32_t>(e.pointCount));
  out.Text(e.datum);
  for (const int v :
       {e.utmBox.minEasting, e.utmBox.minNorthing, e.utmBox.maxEasting, e.utmBox.maxNorthing}) {
    out.U32(static_cast<std::uint32_t>(v));
  }
  out.U32(e.noAltitude ? 1 : 0);
  for (const double v :
       {e.ascent, e.descent, e.meanPosGrad, e.meanNegGrad, e.maxAlt, e.minAlt, e.movingSpeed}) {
    out.F64(v);
  }
  out.U32(e.noTime ? 1 : 0);
  out.F64(e.totalTime);
  out.Text(e.firstZone);
  // The thumbnail is written raw, with no length before it; the reader takes its size from the DIB
  // header.
  out.Bytes(e.thumbnail);
}

bool ReadFlag(ArchiveReader& in) { return in.U32() != 0; }

// The thumbnail's header, then as many bytes as it says; the reader fails on an insane one.
std::vector<std::uint8_t> ReadThumbnail(ArchiveReader& in) {
  std::vector<std::uint8_t> dib = in.Bytes(kDibHeaderSize);
  const std::optional<DibLayout> layout = ThumbnailLayout(dib);
  if (!layout) {
    in.Fail();
    return {};
  }
  // The header decides how many more bytes are read, and Bytes still bounds that number by what
  // the archive holds.
  const std::vector<std::uint8_t> rest = in.Bytes(layout->colourTableBytes + layout->imageBytes);
  dib.insert(dib.end(), rest.begin(), rest.end());
  return dib;
}

ExplorerEntry ReadRecord(ArchiveReader& in) {
  ExplorerEntry e;
  e.path = in.Text();
  e.name = in.Text();
  e.fileTime = in.I64();
  e.dist3d = in.F64();
  e.pointCount = in.I32();
  e.datum = in.Text();
  // A braced initialiser evaluates its elements left to right, so the four reads happen in file
  // order.
  e.utmBox = {in.I32(), in.I32(), in.I32(), in.I32()};
  e.noAltitude = ReadFlag(in);
  for (double* v : {&e.ascent, &e.descent, &e.meanPosGrad, &e.meanNegGrad, &e.maxAlt, &e.minAlt,
                    &e.movingSpeed}) {
    *v = in.F64();
  }
  e.noTime = ReadFlag(in);
  e.totalTime = in.F64();
  e.firstZone = in.Text();
  e.thumbnail = ReadThumbnail(in);
  // The directory and not-PLT flags are not stored; they come from ListedEntry for the path and
  // file time.
  const ExplorerEntry listed = ListedEntry(e.path, e.fileTime);
  e.directory = listed.directory;
  e.notPlt = listed.notPlt;
  e.fromCache = true;
  return e;
}

struct FileCloser {
  void operator()(std::FILE* f) const { std::fclose(f); }
};

}  // namespace

std::optional<std::vector<ExplorerEntry>> ReadCacheRecords(std::FILE* file, std::uint64_t size,
                                                           std::uint32_t expectedCount) {
  ArchiveReader in(file, size);
  // The count is checked first, so a cache for a different number of files is dropped before any
  // record is read.
  if (in.Count() != expectedCount || !in.Ok()) return std::nullopt;
  std::vector<ExplorerEntry> entries;
  for (std::uint32_t i = 0; i < expectedCount && in.Ok(); ++i) {
    ReadClassTag(in, i == 0);
    entries.push_back(ReadRecord(in));
  }
  // Bytes left over after the last record also make the whole archive rejected.
  if (!in.Ok() || in.BytesLeft() != 0) return std::nullopt;
  return entries;
}

std::optional<std::vector<ExplorerEntry>> ReadTrustedCache(const std::filesystem::path& cacheFile,
                                                           std::span<const ExplorerEntry> listed) {
  const std::unique_ptr<std::FILE, FileCloser> file(std::fopen(cacheFile.c_str(), "rb"));
  struct stat info {};
  // Only a regular file is read, and its size from fstat bounds every read.
  if (!file || ::fstat(::fileno(file.get()), &info) != 0 || !S_ISREG(info.st_mode)) {
    return std::nullopt;
  }
  std::setvbuf(file.get(), nullptr, _IONBF, 0);  // the reader's own 4,096 bytes are the buffer
  auto cached = ReadCacheRecords(file.get(), static_cast<std::uint64_t>(info.st_size),
                                 static_cast<std::uint32_t>(listed.size()));
  if (!cached) return std::nullopt;
  for (size_t i = 0; i < listed.size(); ++i) {
    const ExplorerEntry& c = (*cached)[i];
    // Records are matched by index, so a renamed, reordered or modified file anywhere drops the
    // whole cache.
    if (c.path != listed[i].path || c.fileTime != listed[i].fileTime) return std::nullopt;
  }
  return cached;
}

bool WriteCache(const std::filesystem::path& cacheFile, std::span<const ExplorerEntry> entries) {
  ArchiveWriter out(cacheFile);
  if (!out.Open()) return false;
  // Commit replaces the old cache only when every byte was written.
  out.Count(static_cast<std::uint32_t>(entries.size()));
  for (size_t i = 0; i < entries.size(); ++i) {
    WriteClassTag(out, i == 0);
    WriteRecord(out, entries[i]);
  }
  return out.Commit();
}

}  // namespace tessaro

/*
 * Tests WriteRgbPng and WritePalettePng by reading the written files both as raw chunks and
 * through libpng. ChunksOf walks the chunks after the signature, merging consecutive IDAT chunks
 * into one compressed stream. ReadPng decodes the image to one byte per sample and collects the
 * text chunks. The tests check chunk order, the background and transparency chunks, the header,
 * the compression level and the samples, and that a failed write returns false and leaves existing
 * files as they were.
 */
#include "view/PngWriter.h"

#include <png.h>

#include <gtest/gtest.h>

#include <csetjmp>
#include <cstdio>
#include <string>
#include <vector>

#include "support/TempFolder.h"

namespace tessaro {
namespace {

using testing::ReadFile;
using testing::TempFolder;
using Bytes = std::vector<std::uint8_t>;

// A PNG file begins with an 8-byte signature before its first chunk.
constexpr std::size_t kSignatureSize = 8;
constexpr ColorRef kFons = 0xFFFF64;  // (100, 255, 255)
constexpr ColorRef kText = 0x000000;
constexpr ColorRef kGrafic = 0x0000FF;
constexpr ColorRef kEixos = 0xFF0000;
constexpr ColorRef kStray = 0x808080;

struct Chunk {
  std::string type;
  Bytes data;
};

// Chunk lengths are stored big-endian; the cast to uint8_t keeps a negative char from setting the
// high bits.
std::uint32_t BigEndian32(const std::string& bytes, std::size_t at) {
  std::uint32_t value = 0;
  for (std::size_t i = 0; i < 4; ++i) {
    value = (value << 8) | static_cast<std::uint8_t>(bytes[at + i]);
  }
  return value;
}

// The file's chunks in order, a run of IDAT chunks as one.
std::vector<Chunk> ChunksOf(const std::string& file) {
  std::vector<Chunk> chunks;
  // Each chunk takes 12 bytes beyond its data (4 for the length, 4 for the type, 4 for the CRC),
  // and the loop stops when fewer remain. CRCs are not checked.
  for (std::size_t at = kSignatureSize; at + 12 <= file.size();) {
    const std::uint32_t length = BigEndian32(file, at);
    Chunk chunk{file.substr(at + 4, 4),
                Bytes(file.begin() + static_cast<std::ptrdiff_t>(at + 8),
                      file.begin() + static_cast<std::ptrdiff_t>(at + 8 + length))};
    if (chunk.type == "IDAT" && !chunks.empty() && chunks.back().type == "IDAT") {
      chunks.back().data.insert(chunks.back().data.end(), chunk.data.begin(), chunk.data.end());
    } else {
      chunks.push_back(std::move(chunk));
    }
    at += 12 + length;
  }
  return chunks;
}

std::vector<std::string> TypesOf(const std::vector<Chunk>& chunks) {
  std::vector<std::string> types;
  for (const Chunk& c : chunks) types.push_back(c.type);
  return types;
}

// The first chunk's data of this type; empty when there is none.
Bytes DataOf(const std::vector<Chunk>& chunks, const std::string& type) {
  for (const Chunk& c : chunks) {
    if (c.type == type) return c.data;
  }
  return {};
}

// IHDR's 13 bytes: width, height (big-endian), bit depth, colour type, compression, filter,
// interlace.
Bytes Header(std::uint8_t width, std::uint8_t height, std::uint8_t bitDepth,
             std::uint8_t colourType) {
  return {0, 0, 0, width, 0, 0, 0, height, bitDepth, colourType, 0, 0, 0};
}

struct DecodedPng {
  std::vector<std::string> texts;  // "key=text"
  Bytes samples;                   // one byte per sample, rows top first
};

// libpng reports a decode error by jumping back to this setjmp, which then returns false.
// PNG_TRANSFORM_PACKING unpacks 2-bit palette indices to one byte each, so samples can be compared
// with one index per pixel.
bool Decode(png_structp png, png_infop info, std::FILE* file, DecodedPng& out) {
  if (setjmp(png_jmpbuf(png))) return false;
  png_init_io(png, file);
  png_read_png(png, info, PNG_TRANSFORM_PACKING, nullptr);
  png_textp texts = nullptr;
  const int count = png_get_text(png, info, &texts, nullptr);
  for (int i = 0; i < count; ++i) {
    out.texts.push_back(std::string(texts[i].key) + "=" + texts[i].text);
  }
  const png_bytepp rows = png_get_rows(png, info);
  const std::size_t rowBytes = png_get_rowbytes(png, info);
  for (png_uint_32 y = 0; y < png_get_image_height(png, info); ++y) {
    out.samples.insert(out.samples.end(), rows[y], rows[y] + rowBytes);
  }
  return true;
}

// On a failed decode the read structs are still destroyed and the file closed; only a failed fopen
// returns before that.
DecodedPng ReadPng(const std::filesystem::path& path) {
  DecodedPng decoded;
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (file == nullptr) {
    ADD_FAILURE() << "cannot open " << path;
    return decoded;
  }
  png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  EXPECT_TRUE(Decode(png, info, file, decoded)) << path;
  png_destroy_read_struct(&png, &info, nullptr);
  std::fclose(file);
  return decoded;
}

// 5 x 3: an odd width, so palette rows end in a partial byte.
RgbImage SampleImage() {
  const ColorRef pixels[] = {kFons,  kText,   kGrafic, kEixos, kStray,   //
                             kEixos, kFons,   kFons,   kText,  kGrafic,  //
                             kStray, kGrafic, kText,   kFons,  kEixos};
  RgbImage image{5, 3, {}};
  for (ColorRef p : pixels) {
    const Rgb c = Rgb::FromColorRef(p);
    image.rgb.insert(image.rgb.end(), {c.r, c.g, c.b});
  }
  return image;
}

// zlib's header tells the level class: 3 is the strongest (levels 7 to 9).
void ExpectMaximumCompression(const std::vector<Chunk>& chunks) {
  const Bytes data = DataOf(chunks, "IDAT");
  ASSERT_GE(data.size(), 2u);
  EXPECT_EQ(data[1] >> 6, 3);
}

// bKGD and tRNS for RGB store each channel as 16 bits, so the background's red of 100 is written
// as 0, 100. Transparency writes the same colour as tRNS.
TEST(PngWriterTest, RgbFileHoldsBackgroundTransparencyAndPixels) {
  struct Case {
    ColorRef background;
    bool transparent;
    std::vector<std::string> types;
    Bytes colour;
  };
  const Case cases[] = {
      {kFons, true, {"IHDR", "bKGD", "tRNS", "IDAT", "IEND"}, {0, 100, 0, 255, 0, 255}},
      {0xFFFFFF, false, {"IHDR", "bKGD", "IDAT", "IEND"}, {0, 255, 0, 255, 0, 255}},
  };
  const TempFolder folder;
  const RgbImage image = SampleImage();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.transparent);
    const auto path = folder / "profile.png";
    ASSERT_TRUE(WriteRgbPng(path, image, c.background, c.transparent));
    const auto chunks = ChunksOf(ReadFile(path));
    EXPECT_EQ(TypesOf(chunks), c.types);
    EXPECT_EQ(DataOf(chunks, "bKGD"), c.colour);
    EXPECT_EQ(DataOf(chunks, "tRNS"), c.transparent ? c.colour : Bytes{});
    ExpectMaximumCompression(chunks);
    EXPECT_EQ(DataOf(chunks, "IHDR"), Header(5, 3, 8, PNG_COLOR_TYPE_RGB));
    const DecodedPng png = ReadPng(path);
    EXPECT_TRUE(png.texts.empty());
    EXPECT_EQ(png.samples, image.rgb);
  }
}

// The header gives bit depth 2 with a palette: four colours fit in two bits, and background and
// transparency refer to index 0.
TEST(PngWriterTest, PaletteFileHoldsFourColoursTextsAndIndices) {
  const std::array<ColorRef, 4> palette = {kFons, kText, kGrafic, kEixos};
  const Bytes indices = {0, 1, 2, 3, 0, 3, 0, 0, 1, 2, 0, 2, 1, 0, 3};  // strays become 0
  const TempFolder folder;
  for (bool transparent : {true, false}) {
    SCOPED_TRACE(transparent);
    const auto path = folder / "sheet.png";
    ASSERT_TRUE(WritePalettePng(path, SampleImage(), palette, transparent));
    const auto chunks = ChunksOf(ReadFile(path));
    std::vector<std::string> types = {"IHDR", "PLTE", "tEXt", "tEXt", "zTXt",
                                      "bKGD", "tRNS", "IDAT", "IEND"};
    // Without transparency only tRNS, at position 6, is absent.
    if (!transparent) types.erase(types.begin() + 6);
    EXPECT_EQ(TypesOf(chunks), types);
    EXPECT_EQ(DataOf(chunks, "PLTE"), (Bytes{100, 255, 255, 0, 0, 0, 255, 0, 0, 0, 0, 255}));
    EXPECT_EQ(DataOf(chunks, "bKGD"), Bytes{0});
    EXPECT_EQ(DataOf(chunks, "tRNS"), transparent ? Bytes{0} : Bytes{});
    ExpectMaximumCompression(chunks);
    EXPECT_EQ(DataOf(chunks, "IHDR"), Header(5, 3, 2, PNG_COLOR_TYPE_PALETTE));
    const DecodedPng png = ReadPng(path);
    EXPECT_EQ(png.texts, (std::vector<std::string>{std::string("Title=") + kPaletteImageTitle,
                                                   std::string("Author=") + kPaletteImageAuthor,
                                                   "Description=<long text>"}));
    EXPECT_EQ(png.samples, indices);
  }
}

// Each of the four bad inputs must make both writers return false. Afterwards the old file is
// unchanged, the folder target remains a folder, the missing folder is not created, and the
// temporary folder holds only its two original entries, so no partial file is left behind.
TEST(PngWriterTest, FailureReturnsFalseAndKeepsTheTarget) {
  const TempFolder folder;
  const auto existing = folder.Write("old.png", "previous");
  std::filesystem::create_directories(folder / "dir.png" / "inside");
  const RgbImage good = SampleImage();
  RgbImage shortImage = good;
  // One byte short of 5 x 3 x 3.
  shortImage.rgb.pop_back();
  const RgbImage empty;
  struct Case {
    const char* what;
    std::filesystem::path path;
    const RgbImage& image;
  };
  const Case cases[] = {
      {"missing folder", folder / "missing" / "a.png", good},
      {"target is a folder", folder / "dir.png", good},
      {"pixels do not fill the image", existing, shortImage},
      {"empty image", existing, empty},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_FALSE(WriteRgbPng(c.path, c.image, kFons, true));
    EXPECT_FALSE(WritePalettePng(c.path, c.image, {kFons, kText, kGrafic, kEixos}, true));
  }
  EXPECT_EQ(ReadFile(existing), "previous");
  EXPECT_TRUE(std::filesystem::is_directory(folder / "dir.png" / "inside"));
  EXPECT_FALSE(std::filesystem::exists(folder / "missing"));
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()), {}), 2);
}

TEST(PngWriterTest, LibpngErrorIsPrintedAndWritesNothing) {
  const TempFolder folder;
  // A width of 1,000,001 is above libpng's default limit of 1,000,000, so libpng rejects the
  // header and prints the error to stderr.
  const RgbImage wide{1'000'001, 1, Bytes(3'000'003, 0)};
  ::testing::internal::CaptureStderr();
  EXPECT_FALSE(WriteRgbPng(folder / "wide.png", wide, kFons, false));
  EXPECT_NE(::testing::internal::GetCapturedStderr().find("libpng error: Invalid IHDR data\n"),
            std::string::npos);
  EXPECT_FALSE(std::filesystem::exists(folder / "wide.png"));
}

}  // namespace
}  // namespace tessaro

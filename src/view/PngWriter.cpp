#include "view/PngWriter.h"

#include <png.h>

#include <csetjmp>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <new>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/AtomicFile.h"

namespace tessaro {
namespace {

constexpr int kCompressionLevel = 9;
constexpr int kRgbBitDepth = 8;
constexpr int kPaletteBitDepth = 2;
constexpr png_byte kBackgroundIndex = 0;
constexpr png_byte kFullyTransparent = 0;
constexpr png_byte kBackgroundChunk[] = "bKGD";
constexpr png_byte kTransparencyChunk[] = "tRNS";

using Bytes = std::vector<std::uint8_t>;

// A chunk libpng writes verbatim. bKGD and tRNS go this way to keep our file layout: after
// the text chunks, bKGD before tRNS (libpng would write tRNS, then bKGD, then the texts).
struct RawChunk {
  const png_byte* name;
  Bytes data;
};

struct TextChunk {
  std::string key;
  std::string text;
  int compression;  // PNG_TEXT_COMPRESSION_NONE (tEXt) or _zTXt
};

// One file's content, in file order: IHDR, PLTE, text chunks, raw chunks, then the rows.
struct PngLayout {
  png_uint_32 width = 0;
  png_uint_32 height = 0;
  int bitDepth = kRgbBitDepth;
  int colorType = PNG_COLOR_TYPE_RGB;
  std::vector<png_color> palette;
  std::vector<TextChunk> texts;
  std::vector<RawChunk> chunks;
  std::span<const std::uint8_t> samples;  // one byte per sample, top row first
  std::size_t rowBytes = 0;
};

void AppendToBuffer(png_structp png, png_bytep data, std::size_t length) {
  auto* buffer = static_cast<Bytes*>(png_get_io_ptr(png));
  bool stored = true;
  try {
    buffer->insert(buffer->end(), data, data + length);
  } catch (const std::bad_alloc&) {
    stored = false;
  }
  if (!stored) png_error(png, "Write Error");
}

void FlushNothing(png_structp) {}

[[noreturn]] void ReportAndAbandon(png_structp png, png_const_charp message) {
  std::fprintf(stderr, "libpng error: %s\n", message);
  png_longjmp(png, 1);
}

// libpng keeps its own copies; it never writes through these pointers.
std::vector<png_text> TextEntries(const std::vector<TextChunk>& texts) {
  std::vector<png_text> entries;
  for (const TextChunk& t : texts) {
    png_text entry{};
    entry.compression = t.compression;
    entry.key = const_cast<png_charp>(t.key.c_str());
    entry.text = const_cast<png_charp>(t.text.c_str());
    entry.text_length = t.text.size();
    entries.push_back(entry);
  }
  return entries;
}

// libpng reports an error by a long jump back into this function. Nothing in it owns a
// resource, so the jump skips no destructor; the caller releases the libpng structures.
bool RunLibpng(png_structp png, png_infop info, const PngLayout& layout,
               std::vector<png_text>& texts) {
  if (setjmp(png_jmpbuf(png))) return false;
  png_set_compression_level(png, kCompressionLevel);
  png_set_IHDR(png, info, layout.width, layout.height, layout.bitDepth, layout.colorType,
               PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  if (!layout.palette.empty()) {
    png_set_PLTE(png, info, layout.palette.data(), static_cast<int>(layout.palette.size()));
  }
  if (!texts.empty()) png_set_text(png, info, texts.data(), static_cast<int>(texts.size()));
  png_write_info(png, info);
  for (const RawChunk& chunk : layout.chunks) {
    png_write_chunk(png, chunk.name, chunk.data.data(), chunk.data.size());
  }
  if (layout.bitDepth < 8) png_set_packing(png);
  for (png_uint_32 row = 0; row < layout.height; ++row) {
    png_write_row(png, layout.samples.data() + row * layout.rowBytes);
  }
  png_write_end(png, info);
  return true;
}

// The whole file in `bytes`; false after a libpng error.
bool Encode(const PngLayout& layout, Bytes& bytes) {
  std::vector<png_text> texts = TextEntries(layout.texts);
  png_structp png =
      png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, ReportAndAbandon, nullptr);
  if (png == nullptr) return false;
  png_infop info = png_create_info_struct(png);
  bool encoded = false;
  if (info != nullptr) {
    png_set_write_fn(png, &bytes, AppendToBuffer, FlushNothing);
    encoded = RunLibpng(png, info, layout, texts);
  }
  png_destroy_write_struct(&png, &info);
  return encoded;
}

bool EncodeToFile(const std::filesystem::path& path, const PngLayout& layout) {
  Bytes bytes;
  return Encode(layout, bytes) &&
         WriteFileAtomically(
             path, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

// Each 8-bit component as a big-endian 16-bit value, as bKGD and tRNS hold an RGB colour.
Bytes SixteenBitRgb(ColorRef colour) {
  const Rgb c = Rgb::FromColorRef(colour);
  return {0, c.r, 0, c.g, 0, c.b};
}

PngLayout LayoutFor(const RgbImage& image) {
  PngLayout layout;
  layout.width = static_cast<png_uint_32>(image.width);
  layout.height = static_cast<png_uint_32>(image.height);
  return layout;
}

// One palette index per pixel: the first palette colour it equals, else the background's.
Bytes PaletteIndices(const RgbImage& image, const std::array<ColorRef, 4>& palette) {
  Bytes indices;
  indices.reserve(image.rgb.size() / RgbImage::kChannels);
  for (std::size_t i = 0; i < image.rgb.size(); i += RgbImage::kChannels) {
    const ColorRef colour = Rgb{image.rgb[i], image.rgb[i + 1], image.rgb[i + 2]}.ToColorRef();
    png_byte index = kBackgroundIndex;
    for (std::size_t p = 0; p < palette.size(); ++p) {
      if (palette[p] == colour) {
        index = static_cast<png_byte>(p);
        break;
      }
    }
    indices.push_back(index);
  }
  return indices;
}

std::vector<png_color> PaletteEntries(const std::array<ColorRef, 4>& palette) {
  std::vector<png_color> entries;
  for (ColorRef colour : palette) {
    const Rgb c = Rgb::FromColorRef(colour);
    entries.push_back({c.r, c.g, c.b});
  }
  return entries;
}

}  // namespace

bool WriteRgbPng(const std::filesystem::path& path, const RgbImage& image, ColorRef background,
                 bool transparent) {
  if (!image.IsValid()) return false;
  PngLayout layout = LayoutFor(image);
  layout.chunks.push_back({kBackgroundChunk, SixteenBitRgb(background)});
  if (transparent) layout.chunks.push_back({kTransparencyChunk, SixteenBitRgb(background)});
  layout.samples = image.rgb;
  layout.rowBytes = static_cast<std::size_t>(image.width) * RgbImage::kChannels;
  return EncodeToFile(path, layout);
}

bool WritePalettePng(const std::filesystem::path& path, const RgbImage& image,
                     const std::array<ColorRef, 4>& palette, bool transparent) {
  if (!image.IsValid()) return false;
  const Bytes indices = PaletteIndices(image, palette);
  PngLayout layout = LayoutFor(image);
  layout.bitDepth = kPaletteBitDepth;
  layout.colorType = PNG_COLOR_TYPE_PALETTE;
  layout.palette = PaletteEntries(palette);
  layout.texts = {{"Title", kPaletteImageTitle, PNG_TEXT_COMPRESSION_NONE},
                  {"Author", kPaletteImageAuthor, PNG_TEXT_COMPRESSION_NONE},
                  {"Description", kPaletteImageDescription, PNG_TEXT_COMPRESSION_zTXt}};
  layout.chunks.push_back({kBackgroundChunk, {kBackgroundIndex}});
  if (transparent) layout.chunks.push_back({kTransparencyChunk, {kFullyTransparent}});
  layout.samples = indices;
  layout.rowBytes = static_cast<std::size_t>(image.width);
  return EncodeToFile(path, layout);
}

}  // namespace tessaro

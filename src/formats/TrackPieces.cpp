/*
 * Splits a point count into ranges that overlap by one point, and builds the name suffix and the
 * file path for each range after the first.
 */
#include "formats/TrackPieces.h"

#include <algorithm>

#include "base/NumberText.h"

namespace tessaro {

std::vector<PieceRange> SplitIntoPieces(size_t count, size_t pieceSize) {
  if (pieceSize < 2 || pieceSize >= count) return {{0, count}};
  std::vector<PieceRange> pieces;
  PieceRange piece{0, pieceSize};
  pieces.push_back(piece);
  while (piece.end < count) {
    // Each piece starts on the last point of the one before: count 250, size 100 gives [0,100),
    // [99,199), [198,250).
    piece.begin = piece.end - 1;
    piece.end = std::min(piece.begin + pieceSize, count);
    pieces.push_back(piece);
  }
  return pieces;
}

std::string PieceSuffix(const PieceRange& piece) {
  std::string suffix = "_";
  AppendInt(suffix, static_cast<long long>(piece.begin));
  suffix += '-';
  AppendInt(suffix, static_cast<long long>(piece.end));
  return suffix;
}

std::filesystem::path PiecePath(const std::filesystem::path& path, const PieceRange& piece,
                                std::string_view extension) {
  std::string name = path.string();
  // Four characters are cut whatever the extension's length; a name shorter than four keeps only
  // the suffix and extension.
  name.resize(name.size() >= 4 ? name.size() - 4 : 0);
  name += PieceSuffix(piece);
  name += '.';
  name += extension;
  return name;
}

}  // namespace tessaro

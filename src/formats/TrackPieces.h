#pragma once
// Cutting a long track into pieces for devices and programs that take only so many points:
// each piece after the first starts at the last point of the one before, so the pieces
// join up again without a gap.

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace tessaro {

struct PieceRange {
  size_t begin = 0, end = 0;  // points [begin, end)
};

// Pieces of at most `pieceSize` points over `count` points; one piece [0, count) when
// `pieceSize` is below 2 (a smaller one would never advance) or not below `count`.
std::vector<PieceRange> SplitIntoPieces(size_t count, size_t pieceSize);

// "_<begin>-<end>", the suffix of a piece's name.
std::string PieceSuffix(const PieceRange& piece);

// The file of a piece after the first: `path` without its last four characters (its
// ".ext"), the piece suffix and "." `extension`.
std::filesystem::path PiecePath(const std::filesystem::path& path, const PieceRange& piece,
                                std::string_view extension);

}  // namespace tessaro

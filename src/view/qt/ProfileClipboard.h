#pragma once
// The profile offered to other programs through the clipboard: its image, and a link to
// the track file it shows, for those that would rather refer to the file than copy it.

#include <QImage>

#include <filesystem>

namespace tessaro {

// Puts `image` and the link (text/uri-list holding the file URL of `trackFile`) on the
// clipboard, replacing what was there.
void CopyProfileWithLink(const QImage& image, const std::filesystem::path& trackFile);

}  // namespace tessaro

/*
 * Decodes a photo, turns it upright, scales it to the given width and writes it as a JPEG at
 * quality 85.
 */
#include "view/qt/ReducedPhoto.h"

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QImageReader>
#include <QString>

#include <string_view>

#include "base/AtomicFile.h"

namespace tessaro {
namespace {

constexpr const char* kJpegFormat = "JPG";
constexpr int kJpegQuality = 85;

}  // namespace

bool WriteReducedPhoto(const std::filesystem::path& photo, const std::filesystem::path& copy,
                       int width) {
  QImageReader reader(QString::fromStdString(photo.string()));
  // Applies the orientation stored with the image, so `width` counts across the upright picture.
  reader.setAutoTransform(true);
  const QImage image = reader.read();
  if (image.isNull() || width <= 0) return false;
  // Encoding goes to memory first, so the file is written only after the JPEG has been produced.
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  const QImage reduced = image.scaledToWidth(width, Qt::SmoothTransformation);
  if (!reduced.save(&buffer, kJpegFormat, kJpegQuality)) return false;
  return WriteFileAtomically(
      copy, std::string_view(bytes.constData(), static_cast<size_t>(bytes.size())));
}

}  // namespace tessaro

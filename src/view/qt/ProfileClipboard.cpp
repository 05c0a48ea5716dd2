/*
 * Puts the profile image and a file URL of its track on the clipboard in one mime data object.
 */
#include "view/qt/ProfileClipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QUrl>

#include <system_error>

namespace tessaro {

void CopyProfileWithLink(const QImage& image, const std::filesystem::path& trackFile) {
  auto* data = new QMimeData;
  data->setImageData(image);
  std::error_code error;
  // If the path cannot be made absolute, the URL uses it as given.
  const std::filesystem::path absolute = std::filesystem::absolute(trackFile, error);
  data->setUrls(
      {QUrl::fromLocalFile(QString::fromStdString((error ? trackFile : absolute).string()))});
  QGuiApplication::clipboard()->setMimeData(data);
}

}  // namespace tessaro

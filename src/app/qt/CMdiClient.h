#pragma once
// The workspace behind the document windows: a plain colour with the program's logo
// centred on it, unscaled.

#include <QColor>
#include <QMdiArea>
#include <QPixmap>

namespace tessaro {

class CMdiClient : public QMdiArea {
  Q_OBJECT

 public:
  static constexpr QColor kBackground{187, 192, 185};

  explicit CMdiClient(QWidget* parent = nullptr);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QPixmap logo_;
};

}  // namespace tessaro

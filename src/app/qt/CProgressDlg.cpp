/*
 * Shows a modeless progress bar for a shared set of orthophoto downloads and polls it once a
 * second on a timer. When the downloads stop running, the dialog hides, schedules its own
 * deletion, lists any failures and asks whether to open the page in the browser. Cancel marks the
 * cancellation as this dialog's own, so Finish still reports; a cancellation made elsewhere ends
 * quietly.
 */
#include "app/qt/CProgressDlg.h"

#include <QDesktopServices>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>

#include <string>

#include "document/DocumentUi.h"
#include "document/OrthophotoDownloads.h"
#include "settings/StringTable.h"

namespace tessaro {
namespace {

// String-table ids for the caption and the closing question.
constexpr int kCaptionId = 62466;
constexpr int kOpenBrowserQuestion = 62470;
constexpr int kPollMilliseconds = 1000;

}  // namespace

CProgressDlg::CProgressDlg(QWidget* parent, std::shared_ptr<OrthophotoDownloads> downloads,
                           std::filesystem::path page, DocumentUi& ui)
    : QDialog(parent),
      downloads_(std::move(downloads)),
      page_(std::move(page)),
      ui_(ui),
      bar_(new QProgressBar(this)) {
  setWindowTitle(QString::fromStdString(LoadString(kCaptionId)));
  setModal(false);
  // An empty range would make the bar a busy indicator while there is nothing to fetch.
  if (downloads_->Total() > 0) bar_->setRange(0, downloads_->Total());
  bar_->setValue(0);
  auto* text = new QLabel(QString::fromStdString(page_.string()), this);
  auto* cancel = new QPushButton(tr("Cancela"), this);
  connect(cancel, &QPushButton::clicked, this, &CProgressDlg::Cancel);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(bar_);
  layout->addWidget(text);
  layout->addWidget(cancel, 0, Qt::AlignHCenter);
  connect(&timer_, &QTimer::timeout, this, &CProgressDlg::Poll);
  timer_.start(kPollMilliseconds);
}

void CProgressDlg::Poll() {
  bar_->setValue(downloads_->Done());
  if (!downloads_->Running()) Finish();
}

void CProgressDlg::Cancel() {
  // Set before cancelling, so the later Finish still reports failures and offers the page; the
  // timer keeps polling until the downloads stop running.
  cancelledHere_ = true;
  downloads_->Cancel();
  hide();
}

void CProgressDlg::Finish() {
  timer_.stop();
  hide();
  // The deletion is deferred until control returns to the event loop, so the rest of Finish can
  // still use the members.
  deleteLater();
  // Cancelled by the document closing: nothing is left to show.
  if (downloads_->Cancelled() && !cancelledHere_) return;
  std::string failures;
  for (const auto& failure : downloads_->Failures()) {
    failures += (failures.empty() ? "" : "\n") + failure.file.string() + ": " + failure.text;
  }
  if (!failures.empty()) ui_.ShowMessage(failures);
  if (ui_.AskYesNo(LoadString(kOpenBrowserQuestion))) {
    QDesktopServices::openUrl(QUrl::fromLocalFile(QString::fromStdString(page_.string())));
  }
}

}  // namespace tessaro

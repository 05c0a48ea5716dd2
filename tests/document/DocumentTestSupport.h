#pragma once
// Shared by the document tests: a user interface that records what it is shown and answers
// as told, a document list over a settings file of the test's own, and small GPX files.

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "document/DocumentList.h"
#include "document/DocumentUi.h"
#include "settings/SettingsStore.h"
#include "support/TempFolder.h"

namespace tessaro::testing {

class FakeUi : public DocumentUi {
 public:
  void ShowMessage(std::string_view text) override { messages.emplace_back(text); }
  bool AskYesNo(std::string_view question) override {
    questions.emplace_back(question);
    return answerYes;
  }
  std::optional<std::filesystem::path> AskSavePath(const std::filesystem::path& suggested,
                                                   std::string_view) override {
    suggestedPaths.push_back(suggested);
    return savePath;
  }
  void Redraw(const CTessaroDoc&) override { ++redraws; }
  void ResizeView(const CTessaroDoc&, int width, int height) override {
    resizes.push_back({width, height});
  }

  std::vector<std::string> messages, questions;
  std::vector<std::filesystem::path> suggestedPaths;
  std::vector<std::pair<int, int>> resizes;
  int redraws = 0;
  bool answerYes = false;
  std::optional<std::filesystem::path> savePath;  // what the save dialog returns
};

// A scratch folder holding the settings file, the fake interface, the PNG paths rendered, the
// reports the documents' workers posted, and a list of documents over them (built on first use, so that a test
// can set keys first).
class DocumentFixture : public ::testing::Test {
 protected:
  // No test reaches a service outside this machine: one that needs a service names its own.
  DocumentFixture() { store.Set(keys::Servidor_Alturas, ""); }

  DocumentList& List() {
    if (!list_) {
      DocumentServices services;
      services.renderPng = [this](const CTessaroDoc&, const std::filesystem::path& png) {
        renderedPngs.push_back(png);
        return true;
      };
      services.post = [this](std::function<void()> task) {
        const std::lock_guard lock(postedLock_);
        posted_.push_back(std::move(task));
      };
      services.dialogs = dialogs;
      services.ozi = ozi;
      list_.emplace(store, ui, std::move(services));
    }
    return *list_;
  }
  // The settings as a new reader of the file sees them.
  SettingsStore Reread() const { return SettingsStore(store.File()); }

  // Runs on this thread, as the program's event loop does, what the documents' workers
  // posted, until `done` holds; false when it does not within a few seconds.
  bool RunPostedUntil(const std::function<bool()>& done) {
    const auto end = std::chrono::steady_clock::now() + kLongestWait;
    while (!done()) {
      if (std::chrono::steady_clock::now() > end) return false;
      std::vector<std::function<void()>> tasks;
      {
        const std::lock_guard lock(postedLock_);
        tasks.swap(posted_);
      }
      for (const auto& task : tasks) task();
      if (tasks.empty()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
  }
  static constexpr std::chrono::seconds kLongestWait{10};

  TempFolder dir;
  SettingsStore store{dir / "Tessaro.conf"};
  FakeUi ui;
  std::vector<std::filesystem::path> renderedPngs;
  DocumentDialogs* dialogs = nullptr;  // the photo, waypoint and timing dialogs, when set
  OziLink* ozi = nullptr;              // the link to the moving-map program, when set

 private:
  std::mutex postedLock_;
  std::vector<std::function<void()>> posted_;
  std::optional<DocumentList> list_;
};

// A GPX trk named `name` of `points` points heading north from `lat` N 2.1 E, one every
// 10 s (about 11 m apart, climbing 1 m per point), with times unless `timed` is false.
inline std::string GpxTrack(const std::string& name, double lat, int points, bool timed = true) {
  std::string text = "<trk><name>" + name + "</name><trkseg>";
  for (int i = 0; i < points; ++i) {
    text += "<trkpt lat=\"" + std::to_string(lat + i * 1e-4) + "\" lon=\"2.100000\"><ele>" +
            std::to_string(100 + i) + "</ele>";
    if (timed) {
      char time[32];
      std::snprintf(time, sizeof time, "2020-05-01T10:%02d:%02dZ", i / 6 % 60, i % 6 * 10);
      text += "<time>" + std::string(time) + "</time>";
    }
    text += "</trkpt>";
  }
  return text + "</trkseg></trk>";
}

// A GPX waypoint at `lat` N 2.1 E.
inline std::string GpxWaypoint(const std::string& name, double lat) {
  return "<wpt lat=\"" + std::to_string(lat) + "\" lon=\"2.100000\"><name>" + name +
         "</name></wpt>";
}

inline std::string Gpx(const std::string& body) {
  return "<?xml version=\"1.0\"?>\n<gpx version=\"1.1\" creator=\"test\">" + body + "</gpx>\n";
}

}  // namespace tessaro::testing

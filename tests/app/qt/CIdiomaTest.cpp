/*
 * Tests the language dialog and RunLanguageCommand. The command looks for .qm packs in the given
 * folders, shows the dialog modally and stores the chosen file name under the Idioma key. Modal
 * dialogs are answered by zero-delay timers, which fire once the dialog's own event loop runs.
 * Notices are recorded in notices_ instead of being shown, so each test can check their kind and
 * text.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QTimer>

#include "app/qt/CIdioma.h"
#include "settings/SettingKeys.h"
#include "settings/SettingsStore.h"
#include "support/TempFolder.h"

namespace tessaro {
namespace {

struct Notice {
  NoticeKind kind;
  QString text;
};

class CIdiomaTest : public ::testing::Test {
 protected:
  // Every test starts from a stored choice, so a change, or its absence, can be seen.
  CIdiomaTest() { EXPECT_TRUE(settings_.Set(keys::Idioma, "TessaroENU.qm")); }

  ShowNotice Recorder() {
    return [this](QWidget*, NoticeKind kind, const QString& text) {
      notices_.push_back({kind, text});
    };
  }

  // Answers the dialog the command is about to show: picks `entry` and presses OK.
  static void AcceptEntryWhenShown(int entry) {
    // A zero-delay timer fires inside the modal dialog's event loop, when activeModalWidget is the
    // dialog.
    QTimer::singleShot(0, [entry] {
      auto* dialog = qobject_cast<CIdioma*>(QApplication::activeModalWidget());
      ASSERT_NE(dialog, nullptr);
      dialog->findChild<QComboBox*>()->setCurrentIndex(entry);
      dialog->accept();
    });
  }

  testing::TempFolder folder_;
  SettingsStore settings_{folder_ / "Tessaro.conf"};
  std::vector<Notice> notices_;
};

TEST_F(CIdiomaTest, ListsSpanishFirstThenThePacksByName) {
  // A pack with an empty display name is still listed, as an empty entry. The current setting is
  // the preselected choice.
  const CIdioma dialog({{"TessaroCAT.qm", "Català"}, {"TessaroXYZ.qm", ""}}, "TessaroXYZ.qm");
  const auto* combo = dialog.findChild<QComboBox*>();
  ASSERT_EQ(combo->count(), 3);
  EXPECT_EQ(combo->itemText(0), "Español (por defecto)");
  EXPECT_EQ(combo->itemText(1), "Català");
  EXPECT_EQ(combo->itemText(2), "");
  EXPECT_EQ(dialog.ChosenFileName(), "TessaroXYZ.qm");
}

TEST_F(CIdiomaTest, NoPacksSaysSoAndChangesNothing) {
  // The folder holds no .qm files, so a warning is given and the setting is left as it was.
  RunLanguageCommand(nullptr, settings_, {folder_.Path()}, Recorder());
  ASSERT_EQ(notices_.size(), 1u);
  EXPECT_EQ(notices_[0].kind, NoticeKind::Warning);
  EXPECT_EQ(notices_[0].text, "No se han encontrado DLLs de Idioma");
  EXPECT_EQ(settings_.Get(keys::Idioma), "TessaroENU.qm");
}

TEST_F(CIdiomaTest, OkStoresTheChosenPackAndSaysWhenItTakesEffect) {
  folder_.Write("TessaroXYZ.qm", "");
  struct Case {
    int entry;
    std::string stored;
  };
  // Entry 1 stores the pack's file name. Entry 0, Spanish, stores an empty string.
  for (const Case& c : {Case{1, "TessaroXYZ.qm"}, Case{0, ""}}) {
    notices_.clear();
    AcceptEntryWhenShown(c.entry);
    RunLanguageCommand(nullptr, settings_, {folder_.Path()}, Recorder());
    EXPECT_EQ(settings_.Get(keys::Idioma), c.stored);
    ASSERT_EQ(notices_.size(), 1u);
    EXPECT_EQ(notices_[0].kind, NoticeKind::Information);
    EXPECT_EQ(notices_[0].text,
              "El cambio se efectuará la proxima vez que se arranque el programa.");
  }
}

TEST_F(CIdiomaTest, CancelKeepsTheSetting) {
  folder_.Write("TessaroCAT.qm", "");
  // Closing the dialog without OK counts as cancel: no notice, and the setting is kept.
  QTimer::singleShot(0, [] { QApplication::activeModalWidget()->close(); });
  RunLanguageCommand(nullptr, settings_, {folder_.Path()}, Recorder());
  EXPECT_EQ(settings_.Get(keys::Idioma), "TessaroENU.qm");
  EXPECT_TRUE(notices_.empty());
}

}  // namespace
}  // namespace tessaro

/*
 * Tests MarkerMenu, which turns the markers under the mouse into menu items and maps a chosen
 * command number back to an action and a marker serial. It also tests RemoveMarker and PhotoFile,
 * which act on a track by that serial. Photo-open items come first, one per photo, then one delete
 * item per entry; Command refuses numbers outside those items. Because a command resolves to a
 * serial rather than a pointer or list index, changes to the marker list after the menu is built
 * affect only the marker that was named.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "support/MessageCapture.h"
#include "support/TempFolder.h"
#include "view/MarkerMenu.h"

namespace tessaro {
namespace {

// The returned pointer stays valid while the marker's unique_ptr remains in the list; isWaypoint
// false makes the marker a photo.
const CFotos* AddMarker(CTrack& track, const std::string& comment, bool isWaypoint = true) {
  track.markers.push_back(std::make_unique<CFotos>());
  track.markers.back()->comment = comment;
  track.markers.back()->isWaypoint = isWaypoint;
  return track.markers.back().get();
}

// Open numbers count per photo from 33100, and delete numbers count per entry of under from 33500,
// so the waypoint's delete is 33501 although it is the second entry.
TEST(MarkerMenuTest, PhotoItemsFirstThenOneDeleteItemPerEntry) {
  CTrack track{AnalysisSettings{}};
  const CFotos* photo = AddMarker(track, "Foto pont", false);
  const CFotos* waypoint = AddMarker(track, "Coll", true);
  const std::vector<const CFotos*> under = {photo, waypoint};
  const MarkerMenu menu(under);

  ASSERT_EQ(menu.Items().size(), 3u);
  EXPECT_EQ(menu.Items()[0].command, 33100);
  EXPECT_EQ(menu.Items()[0].text, "Foto pont");
  EXPECT_EQ(menu.Items()[1].command, 33500);
  EXPECT_EQ(menu.Items()[1].text, "Eliminar Foto pont");
  EXPECT_EQ(menu.Items()[2].command, 33501);
  EXPECT_EQ(menu.Items()[2].text, "Eliminar Coll");

  EXPECT_EQ(menu.Command(33100)->action, MarkerAction::kOpenPhoto);
  EXPECT_EQ(menu.Command(33100)->marker, photo->serial);
  EXPECT_EQ(menu.Command(33501)->action, MarkerAction::kDelete);
  EXPECT_EQ(menu.Command(33501)->marker, waypoint->serial);
  // A waypoint has no photo to open; numbers beyond the entries are refused.
  for (const int refused : {33101, 33502, 33099, 33900}) EXPECT_FALSE(menu.Command(refused));
}

TEST(MarkerMenuTest, CapturedEntryStillNamesItsMarkerAfterTheListChanged) {
  CTrack track{AnalysisSettings{}};
  AddMarker(track, "A");
  const CFotos* b = AddMarker(track, "B");
  const CFotos* c = AddMarker(track, "C");
  const std::vector<const CFotos*> under = {b, c};
  const MarkerMenu menu(under);

  // Meanwhile B goes and D comes (perhaps where B was in memory): entry 1 of the menu now
  // stands at D's index.
  track.markers.erase(track.markers.begin() + 1);
  AddMarker(track, "D");

  // Entry 1 names C by serial, so C is removed even though D now occupies C's old index 2.
  EXPECT_TRUE(RemoveMarker(track, menu.Command(33501)->marker));
  ASSERT_EQ(track.markers.size(), 2u);
  EXPECT_EQ(track.markers[0]->comment, "A");
  EXPECT_EQ(track.markers[1]->comment, "D");
  // B is gone already: nothing else is deleted in its place.
  EXPECT_FALSE(RemoveMarker(track, menu.Command(33500)->marker));
  EXPECT_EQ(track.markers.size(), 2u);
}

// Only the first kMaxMenuEntries markers get items, one open and one delete each. Open item k is
// numbered kOpenPhotoCommand + k, and delete item k sits at kMaxMenuEntries + k. The first number
// past the delete range is refused, so the overflow yields no command.
TEST(MarkerMenuTest, MoreThanTheLimitUnderTheMouseNeverTurnsOpenIntoDelete) {
  CTrack track{AnalysisSettings{}};
  std::vector<const CFotos*> under;
  for (int k = 0; k < kMaxMenuEntries + 50; ++k) {
    under.push_back(AddMarker(track, "Foto " + std::to_string(k), false));
  }
  const MarkerMenu menu(under);
  ASSERT_EQ(menu.Items().size(), 2u * kMaxMenuEntries);
  for (size_t k = 0; k < kMaxMenuEntries; ++k) {
    const MarkerMenuItem& open = menu.Items()[k];
    EXPECT_EQ(open.command, kOpenPhotoCommand + static_cast<int>(k));
    EXPECT_EQ(menu.Command(open.command)->action, MarkerAction::kOpenPhoto);
    EXPECT_EQ(menu.Command(open.command)->marker, under[k]->serial);
    EXPECT_EQ(menu.Items()[kMaxMenuEntries + k].text, "Eliminar Foto " + std::to_string(k));
  }
  EXPECT_FALSE(menu.Command(kDeleteMarkerCommand + kMaxMenuEntries));
}

// PhotoFile returns a marker's name as a path only if the serial is still on the track and the
// name is an existing regular file. The missing file, the folder and the removed marker each give
// an empty result and one message, hence three identical messages.
TEST(MarkerMenuTest, OpensOnlyAnExistingRegularFileOfAMarkerStillOnTheTrack) {
  testing::TempFolder folder;
  CTrack track{AnalysisSettings{}};
  const auto photoPath = folder.Write("pont.jpg", "jpeg");
  const auto named = [&](const std::string& name) {
    const CFotos* marker = AddMarker(track, "Foto", false);
    track.markers.back()->name = name;
    return marker;
  };
  const std::uint64_t good = named(photoPath.string())->serial;
  const std::uint64_t missing = named((folder / "none.jpg").string())->serial;
  const std::uint64_t directory = named(folder.Path().string())->serial;
  // gone names the same file as good, so its refusal comes only from its removal from the track.
  const std::uint64_t gone = named(photoPath.string())->serial;
  RemoveMarker(track, gone);

  testing::MessageCapture messages;
  EXPECT_EQ(PhotoFile(track, good), photoPath);
  EXPECT_TRUE(messages.Messages().empty());
  for (const std::uint64_t refused : {missing, directory, gone})
    EXPECT_FALSE(PhotoFile(track, refused));
  EXPECT_EQ(messages.Messages(), std::vector<std::string>(3, "No puedo abrir el fichero"));
}

}  // namespace
}  // namespace tessaro

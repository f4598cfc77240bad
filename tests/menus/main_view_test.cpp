/*
 * Drives the menu scene through Driver and checks both the stored values and the objects on
 * screen. A test loads MenuScene, waits for it to settle, taps by name or path, and then reads the
 * result. Each run of a test body, or of a loop round that builds its own Driver, starts from a
 * fresh game.
 */
#include <gtest/gtest.h>

#include "core/session/keys.h"
#include "drive/driver.h"
#include "engine/base/json.h"
#include "engine/objects/scene.h"
#include "engine/render/text.h"
#include "engine/ui/image.h"
#include "foundation/ui/effects/ui_blur.h"
#include "support/log_watch.h"

namespace tumbrelin {
namespace {

std::vector<std::string> TappablePaths(Driver& drive) {
  std::vector<std::string> paths;
  const Json reply = Json::parse(drive.Run("tree"));
  for (const Json& object : reply.at("objects")) {
    if (object.value("tappable", false)) paths.push_back(object.at("path"));
  }
  return paths;
}

TEST(MainView, NothingOnItWipesTheProgress) {
  Driver drive;
  drive.Load("MenuScene");
  drive.Wait(1);
  const std::vector<std::string> paths = TappablePaths(drive);
  // Without a least number, an empty list would let the loop below pass without a single tap.
  ASSERT_GE(paths.size(), 10u);
  for (const std::string& path : paths) {
    // A tap may have led to another screen, so the menu is loaded again and the three values are
    // set again for each path.
    drive.Load("MenuScene");
    drive.Set(Keys::kCoins, 1234);
    drive.Set(Keys::kCurLevel, 7);
    drive.Set("Hats5", 1);
    drive.Wait(1);
    drive.Tap(path);
    drive.Wait(1);
    EXPECT_EQ(drive.Get(Keys::kCoins), 1234) << path;
    EXPECT_EQ(drive.Get(Keys::kCurLevel), 7) << path;
    EXPECT_EQ(drive.Get("Hats5"), 1) << path;
  }
  // Screens that are not all built yet are no concern here.
  TakeError("not contains");
}

TEST(Settings, AStoredLanguageThatIsNotInTheListShowsTheEnglishFlag) {
  for (const auto& [stored, flag] : {std::pair{"Klingon", "flags/English"}, {"Deutsch", "flags/Deutsch"}}) {
    Driver drive;
    drive.Load("MenuScene");
    drive.Set(Keys::kLanguage, stored);
    // The second load makes the menu start with the language already stored.
    drive.Load("MenuScene");
    drive.Wait(0.5f);
    drive.Tap("OnSettings");
    drive.Wait(0.5f);
    const Object& row = *Scene::Current().FindIf([](Object& object) { return object.Name() == "Flag"; });
    EXPECT_EQ(row.Require<Image>().GetPicture().Name(), flag) << stored;
    drive.Tap("NextLanguage");
    // For "Klingon" the first step must leave English, the flag shown in its place.
    EXPECT_NE(row.Require<Image>().GetPicture().Name(), flag) << "the arrows lead on from " << stored;
  }
}

TEST(Settings, ThePopupStandsOnAFrostedPictureOfTheMenu) {
  Driver drive;
  drive.Load("MenuScene");
  drive.Wait(0.5f);
  drive.Tap("OnSettings");
  drive.Wait(0.5f);
  const Object* frost = Scene::Current().FindIf([](Object& object) { return object.Name() == "Frost"; });
  ASSERT_TRUE(frost && frost->IsActive());
  EXPECT_TRUE(frost->Get<UIBlur>());
  EXPECT_EQ(frost->Opacity(), 1);
  const auto& layers = frost->Parent()->Children();
  ASSERT_GE(layers.size(), 2u);
  EXPECT_EQ(layers[0], frost);
  EXPECT_EQ(layers[1]->Name(), "Backdrop") << "under the popup's shade";
}

}  // namespace
}  // namespace tumbrelin

/*
 * Checks that what the catalogue names can be opened and drawn: scenes, icons and translated
 * names.
 */
#include <set>

#include "core/catalogue/mini_games_data.h"
#include "core/localization/language_data.h"
#include "drive/driver.h"
#include "engine/engine.h"

namespace tumbrelin {
namespace {

void ExpectBuilt(const std::vector<SceneInfo>& scenes) {
  for (const SceneInfo& level : scenes) {
    EXPECT_TRUE(Scenes::Exists(level.scene)) << level.scene;
    EXPECT_TRUE(Picture::Exists(level.icon)) << level.icon;
  }
}

TEST(Catalogue, ListsOnlyWhatIsBuiltAndAllFiveSpecialSets) {
  Driver drive;
  const MiniGamesData& catalogue = MiniGamesData::Instance();
  std::set<std::string> ids;
  for (const MiniGameInfo& game : catalogue.GameInfos()) {
    SCOPED_TRACE(game.id);
    // The insertion reports false for an id already seen, which catches duplicates.
    EXPECT_TRUE(ids.insert(game.id).second);
    EXPECT_TRUE(Picture::Exists(game.icon));
    EXPECT_NE(Translate(game.term), "");
    // An empty list would pass ExpectBuilt without one check, so it is ruled out first.
    EXPECT_FALSE(game.scenes.empty());
    ExpectBuilt(game.scenes);
  }
  for (const char* id : {"adventure", "versus", "tank-classic", "tank-flag", "tank-death-match"}) {
    // Stops the test on a missing set, because the next line dereferences the result.
    ASSERT_TRUE(catalogue.SpecialScenes(id)) << id;
    ExpectBuilt(*catalogue.SpecialScenes(id));
  }
}

}  // namespace
}  // namespace tumbrelin

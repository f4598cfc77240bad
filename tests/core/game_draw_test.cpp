/*
 * Checks the random draw of a series, and the filter that takes team scenes out of the games for
 * one player. Draws are repeated many times, because a single one could satisfy the rules by luck.
 */
#include "core/catalogue/game_draw.h"

#include <gmock/gmock.h>
#include <set>

#include "drive/driver.h"

namespace tumbrelin {
namespace {

TEST(GameDraw, NoGameFollowsItselfAndNoneComesAgainWhileOthersAreLeft) {
  const Driver drive;
  struct Case {
    std::vector<std::string> pool;
    int count;
    std::vector<std::string> played;
  };
  const Case cases[] = {
      {{"a", "b"}, 9, {"a"}},
      {{"a", "b", "c"}, 9, {}},
      {{"a", "b", "c", "d", "e", "f", "g", "h", "i", "j"}, 9, {"c"}},
      {{"a", "b", "c", "d"}, 3, {"a", "b"}},
  };
  for (const Case& draw : cases) {
    for (int round = 0; round < 50; ++round) {
      // Starting with the games already played puts the step from the last of them to the first
      // drawn under the same checks.
      std::vector<std::string> series = draw.played;
      // The draw returns places in the pool, and at() throws on one outside it.
      for (int place : DrawGames(draw.pool, draw.count, draw.played)) series.push_back(draw.pool.at(place));
      ASSERT_EQ(series.size(), draw.played.size() + draw.count);
      for (std::size_t game = 1; game < series.size(); ++game) EXPECT_NE(series[game], series[game - 1]);
      // As long as the pool lasts, every game is a new one.
      const std::size_t fresh = std::min(series.size(), draw.pool.size());
      // With pool a to d, a and b played and three drawn, the series has five games: the first
      // four must all differ, and the fifth may repeat any but the fourth.
      EXPECT_EQ(std::set(series.begin(), series.begin() + fresh).size(), fresh);
    }
  }
  EXPECT_THAT(DrawGames({"a"}, 3, {"a"}), testing::ElementsAre(0, 0, 0)) << "a pool of one repeats";
}

TEST(GameDraw, SoloGamesLeaveOutTheTeamScenesAndGamesWithNoOther) {
  const Driver drive;
  const SceneInfo duel{.scene = "Duel"}, free{.scene = "Free"};
  // Game a has only the team scene and drops out; b stays with its other scene.
  const auto games = SoloGames({{.id = "a", .scenes = {duel}}, {.id = "b", .scenes = {duel, free}}}, {duel});
  ASSERT_EQ(games.size(), 1u);
  EXPECT_THAT(games[0].scenes, testing::ElementsAre(testing::Field(&SceneInfo::scene, "Free")));

  std::set<std::string> ids;
  for (const MiniGameInfo& game : SoloGames()) ids.insert(game.id);
  for (const char* team : {"pie", "market", "soccer"}) EXPECT_FALSE(ids.contains(team)) << team;
  EXPECT_TRUE(ids.contains("tank")) << "its classic maps are no team game";
}

}  // namespace
}  // namespace tumbrelin

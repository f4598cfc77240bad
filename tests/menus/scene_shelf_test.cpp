#include "menus/setup/scene_shelf.h"

#include <gtest/gtest.h>

#include <list>

#include "drive/driver.h"
#include "engine/objects/scene.h"

namespace tumbrelin {
namespace {

std::vector<SceneInfo> Scenes(int count) {
  std::vector<SceneInfo> scenes;
  for (int i = 0; i < count; ++i) scenes.push_back({"game", "", "Scene" + std::to_string(i)});
  return scenes;
}

TEST(SceneShelf, TheNumberOfScenesPicksTheLayoutWhoseRangeHoldsIt) {
  Driver drive;
  SceneShelf& shelf = AddSceneShelf(AddCanvas(Scene::Current(), "Menu"));
  FlowLayoutGroup& flow = *shelf.Self().GetInChildren<FlowLayoutGroup>();
  const struct {
    int scenes, rows;
    float width;  // of a picture, with its frame
  } cases[] = {{1, 1, 1040}, {3, 1, 590},  {4, 2, 550},  {6, 2, 550},
               {7, 2, 444},  {10, 2, 356}, {11, 3, 356}, {40, 3, 356}};
  // The buttons keep the scenes they were made for.
  std::list<std::vector<SceneInfo>> shown;
  for (const auto& [scenes, rows, width] : cases) {
    shelf.Fill(shown.emplace_back(Scenes(scenes)));
    drive.Wait(0.05f);
    EXPECT_EQ(flow.RowCount, rows) << scenes;
    EXPECT_FLOAT_EQ(flow.ItemSize.x, width) << scenes;
  }
  // No layout holds none: the shelf is left as it was.
  shelf.Fill(shown.emplace_back());
  EXPECT_EQ(flow.RowCount, 3);
  drive.Wait(0.05f);
  EXPECT_TRUE(flow.Self().Find("Scene39"));
}

}  // namespace
}  // namespace tumbrelin

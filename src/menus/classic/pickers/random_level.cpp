#include "menus/classic/pickers/random_level.h"

#include "engine/audio/audio.h"
#include "engine/base/random.h"
#include "engine/objects/object.h"
#include "engine/time/time.h"
#include "menus/classic/classic_games.h"
#include "menus/classic/pickers/scene_table.h"

namespace tumbrelin {
namespace {

constexpr float kSecondSlot = 1, kThirdSlot = 2;  // seconds until they settle
/// Draws a slot makes before it takes a scene that repeats another slot's: only a table with fewer than three
/// scenes runs out.
constexpr int kMostDraws = 1000;

}  // namespace

RandomLevel::Draw RandomLevel::DrawOne(bool firstSlot) const {
  const std::vector<int> rows = PlayableRows();
  if (rows.empty()) return {};
  const int row = Random().Pick(rows);
  return {DrawScene(ClassicGames()[row], firstSlot), RowIcon(row)};
}

RandomLevelTanks::Draw RandomLevelTanks::DrawOne(bool) const {
  const std::vector<std::string> maps = PlayableTankMaps();
  if (maps.empty()) return {};
  const std::string& scene = Random().Pick(maps);
  return {scene, SceneIcon(scene)};
}

std::string RandomLevel::Glimpse() const {
  const std::vector<int> rows = PlayableRows();
  return rows.empty() ? std::string(kUnknownPicture) : RowIcon(RandomLook().Pick(rows));
}

std::string RandomLevelTanks::Glimpse() const {
  const std::vector<std::string> maps = PlayableTankMaps();
  return maps.empty() ? std::string(kUnknownPicture) : SceneIcon(RandomLook().Pick(maps));
}

void RandomLevel::OnEnabled() {
  settled_ = false;
  CancelCalls();
  const Draw first = DrawOne(IsLevel1);
  Img->SetPicture(first.picture.empty() ? std::string(kUnknownPicture) : first.picture);
  if (IsLevel1) {
    LevelName = first.scene;
    settled_ = true;
  }
  if (IsLevel2) CallAfter(kSecondSlot, &RandomLevel::GetNewLevel);
  if (IsLevel3) CallAfter(kThirdSlot, &RandomLevel::GetNewLevel);
}

void RandomLevel::OnFrame() {
  // Until it settles, the slot flickers through the games.
  if (settled_ || Time::FrameCount() % 4 != 0) return;
  Img->SetPicture(Glimpse());
}

void RandomLevel::GetNewLevel() {
  for (int draws = 0; draws < kMostDraws; ++draws) {
    const Draw draw = DrawOne(false);
    Img->SetPicture(draw.picture.empty() ? std::string(kUnknownPicture) : draw.picture);
    LevelName = draw.scene;
    const bool differs =
        IsLevel2 ? LevelName != Level1->LevelName : LevelName != Level1->LevelName && LevelName != Level2->LevelName;
    if (differs) break;
  }
  settled_ = true;
  tumbrelin::PlaySound("ui/pop");
}

}  // namespace tumbrelin

/*
 * Settles one slot on a drawn scene. OnEnabled settles slot 1 at once, while slots 2 and 3
 * schedule GetNewLevel and OnFrame changes their picture until settled_ is set. Later slots read
 * game_ of the earlier ones, so the slots have to settle in order. RandomLevelTanks replaces
 * DrawOne and Glimpse and keeps this timing.
 */
#include "menus/classic/pickers/random_level.h"

#include <numeric>

#include "engine/audio/audio.h"
#include "engine/base/random.h"
#include "engine/objects/object.h"
#include "engine/time/time.h"
#include "menus/classic/classic_games.h"
#include "menus/classic/pickers/scene_table.h"

namespace tumbrelin {
namespace {

constexpr float kSecondSlot = 1, kThirdSlot = 2;  // seconds until they settle

}  // namespace

RandomLevel::Draw RandomLevel::DrawOne(bool firstSlot, const std::vector<int>& taken) const {
  const std::vector<int> rows = PlayableRows();
  // The default Draw has an empty scene and picture and game -1; the callers show the question
  // picture for it.
  if (rows.empty()) return {};
  const int row = DrawRow(rows, taken);
  return {DrawScene(ClassicGames()[row], firstSlot), RowIcon(row), row};
}

RandomLevelTanks::Draw RandomLevelTanks::DrawOne(bool, const std::vector<int>& taken) const {
  const std::vector<std::string> maps = PlayableTankMaps();
  if (maps.empty()) return {};
  // DrawRow works on ints, so maps are drawn by index: three maps give places 0, 1 and 2, and
  // `taken` holds such places too.
  std::vector<int> places(maps.size());
  std::iota(places.begin(), places.end(), 0);
  const int place = DrawRow(places, taken);
  return {maps[place], SceneIcon(maps[place]), place};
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
  const Draw first = DrawOne(IsLevel1, {});
  // For slots 2 and 3 this draw supplies a first picture and nothing else; name and game_ wait for
  // GetNewLevel.
  Img->SetPicture(first.picture.empty() ? std::string(kUnknownPicture) : first.picture);
  if (IsLevel1) {
    LevelName = first.scene;
    game_ = first.game;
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
  // With slots enabled together, slot 1 has settled at 0 s and slot 2 at 1 s, so the values read
  // here are final.
  std::vector<int> taken{Level1->game_};
  if (IsLevel3) taken.push_back(Level2->game_);
  const Draw draw = DrawOne(false, taken);
  Img->SetPicture(draw.picture.empty() ? std::string(kUnknownPicture) : draw.picture);
  LevelName = draw.scene;
  game_ = draw.game;
  settled_ = true;
  tumbrelin::PlaySound("ui/pop");
}

}  // namespace tumbrelin

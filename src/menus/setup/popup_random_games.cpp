/*
 * Plays a drawing of random games and closes with the result. OnShowing lays out a slot for each
 * game asked for and starts Draw, which settles all the games at once and then reveals them slot
 * by slot. The flickering is only show and has no influence on the result.
 */
#include "menus/setup/popup_random_games.h"

#include "core/catalogue/game_draw.h"
#include "core/widgets/frames.h"
#include "engine/base/random.h"
#include "menus/decor/card.h"

namespace tumbrelin {
namespace {

constexpr int kRandomCup = 10;  // icons that each picture flickers through
// Seconds.
constexpr float kStartDelay = 1;
constexpr float kNextDelay = 0.4f;
constexpr float kRandomDelay = 0.05f;

constexpr int kMostInARow = 5;
constexpr Vec2 kSlot{290, 290}, kPitch{304, 304};

}  // namespace

void PopupRandomGames::Initialize() {
  panel_ = AddPopupFrame(*this, {.size = {1640, 800}, .title = "setup.drawing"}).panel;
  audio_source_ = Self().Add<AudioSource>();
  audio_source_->ClipName = "menu/flicker";
  audio_source_->Loop = true;
}

void PopupRandomGames::OnShowing(const ScreenData& inData) {
  // A missing or non-positive count closes the popup at once, before any slot or routine exists.
  const int count = inData.Get<int>().value_or(0);
  if (count <= 0) return Hide(true);
  AddSlots(count);
  StartRoutine(Draw());
}

void PopupRandomGames::OnHiding() {
  // Hiding can come in the middle of a flicker, so both the routine and the looping sound have to
  // be stopped.
  StopRoutines();
  audio_source_->Stop();
}

void PopupRandomGames::AddSlots(int count) {
  const int rows = count > kMostInARow ? 2 : 1;
  // Rounds up, so the first row is the fuller one: 7 games make 4 columns, with 4 above and 3
  // below.
  const int columns = (count + rows - 1) / rows;
  // The panel grows with the slots: 7 games give 4 * 304 + 120 = 1336 by 2 * 304 + 190 = 798.
  panel_->Require<UiRect>().SizeDelta = Vec2(columns, rows) * kPitch + Vec2(120, 190);
  for (int index = 0; index < count; ++index) {
    // The last row is centred by its own number of slots, not by the number of columns.
    const int row = index / columns, inRow = std::min(columns, count - row * columns);
    const Vec2 at(InRow(index % columns, inRow, kPitch.x), -InRow(row, rows, kPitch.y) - 20);
    Image& plate = AddImage(*panel_, "Slot", {at, kSlot}, "ui/button", Theme::kNight);
    slots_.push_back({plate, AddImage(plate.Self(), "Icon", {{0, 30}, Vec2(180)}, "menu/question"),
                      AddLabel(plate.Self(), "Name", {{0, -90}, {kSlot.x - 36, 56}}, {}, {.size = 38})});
  }
}

Routine PopupRandomGames::Draw() {
  co_await Wait(kStartDelay);
  const std::vector<MiniGameInfo> games = SoloGames();
  std::vector<std::string> ids;
  for (const MiniGameInfo& game : games) ids.push_back(game.id);
  const std::vector<int> drawn = DrawGames(ids, std::ssize(slots_));
  // With ten games or more a slot shows nine random icons and then its own, 0.5 seconds in all; a
  // smaller catalogue flickers for less time.
  const int shown = std::min<int>(kRandomCup, std::ssize(games));

  std::vector<std::string> picked;
  for (const Slot& slot : slots_) {
    // One id is added per slot, so the size of picked is the index of the present slot until the
    // push below.
    const MiniGameInfo& game = games[drawn[picked.size()]];
    audio_source_->Play();
    slot.plate->Tint = Theme::kViolet;
    // It flickers through others and stops on the one drawn.
    for (int index = 1; index < shown; ++index) {
      slot.icon->SetPicture(RandomLook().Pick(games).icon);
      co_await Wait(kRandomDelay);
    }
    slot.icon->SetPicture(game.icon);
    co_await Wait(kRandomDelay);
    picked.push_back(game.id);
    audio_source_->Stop();
    // The id is already counted here, so the pitch climbs from 0.95 at the first slot to 1.0 at
    // the second.
    PlaySound("ui/pop", 0.85f, 0.9f + 0.05f * picked.size());
    slot.plate->Tint = Theme::kOrange;
    slot.name->SetTermId(game.term);
    Tween::Punch(slot.plate->Self(), 0.15f);
    co_await Wait(kNextDelay);
  }
  const ScreenData outData{picked};
  Hide(false, outData);
}

}  // namespace tumbrelin

/*
 * Shows a card for one mini-game on a canvas of its own until the countdown runs out or its button
 * is pressed. Both lead to `Close`, which fades the canvas, destroys it and then calls the caller
 * back. `on_closed_` doubles as the sign that a card is up: it is set when one opens and emptied
 * only after the fade, so a second card is refused until then. The callback must therefore not be
 * empty.
 */
#include "core/startup/house_ad_card.h"

#include <algorithm>

#include "core/catalogue/mini_games_data.h"
#include "core/widgets/widgets.h"
#include "engine/engine.h"

namespace tumbrelin {
namespace {

constexpr int kAboveEverything = 100;
constexpr float kFadeOutSeconds = 0.15f;
constexpr Vec2 kCardSize{1200, 740};
constexpr Vec2 kPictureSize{656, 369};

bool IsBeingPlayed(const MiniGameInfo& game) {
  return std::ranges::count(game.scenes, Scenes::ActiveName(), &SceneInfo::scene) > 0;
}

/// The game's first level, as a mounted snapshot.
void AddSnapshot(Object& card, const MiniGameInfo& game) {
  Object& mount =
      AddImage(card, "Snapshot", {{-200, 25}, kPictureSize + Vec2(56, 68)}, "ui/panel", Theme::kCream).Self();
  mount.With<PopIn>(0.1f);
  // A game without scenes is pictured by its own icon, since `front()` needs at least one element.
  const std::string& picture = game.scenes.empty() ? game.icon : game.scenes.front().icon;
  AddImage(mount, "Edge", {{0, 6}, kPictureSize + Vec2(10)}, "", kInk);
  AddImage(mount, "Picture", {{0, 6}, kPictureSize}, picture).Cover = true;
}

void AddEmblem(Object& card, const MiniGameInfo& game) {
  Object& emblem = AddRect(card, "Emblem", {{365, 85}, Vec2(300)}).With<PopIn>(0.2f);
  AddRays(emblem, Vec2(0), 430, Theme::kGold.WithAlpha(0.55f));
  Object& icon = AddImage(emblem, "Icon", {Vec2(0), Vec2(300)}, game.icon).Self();
  Tween::Rotate(icon.SetLocalRotation(-5), 5, 0.8f).Eased(Ease::InOutSine).Loop(-1, true).Unscaled();
  AddLabel(card, "Name", {{365, -135}, {380, 130}}, game.term, {.size = 76, .color = Theme::kGold, .wrap = true});
}

/// Returns the bar that shows how long the card will stay.
Image& AddFooter(Object& card, bool rewarded) {
  AddImage(card, "Tag", {{-455, -272}, {190, 64}}, "ui/pill", Theme::kNight);
  AddLabel(card, "TagLabel", {{-455, -272}, {150, 48}}, "housead.tag", {.size = 34});
  // Both bars start at x = -330. The rewarded one ends at 450 instead of 530, which leaves room
  // for the prize at 490.
  Image& bar = AddBar(card, "Time", {{rewarded ? 60 : 100, -272}, {rewarded ? 780 : 860, 48}},
                      rewarded ? Theme::kGold : Theme::kGreen);
  if (rewarded) {
    Object& prize = AddImage(card, "Prize", {{490, -266}, Vec2(120)}, "ui/coins").Self();
    Tween::Scale(prize, 1.12f, 0.45f).Eased(Ease::InOutSine).Loop(-1, true).Unscaled();
  }
  return bar;
}

}  // namespace

bool HouseAdCard::Show(bool rewarded, std::function<void()> onClosed) {
  if (on_closed_ || MiniGamesData::Instance().GameInfos().empty()) return false;
  on_closed_ = std::move(onClosed);
  const MiniGameInfo& game = NextGame();

  Object& canvas = AddCanvas(Scene::Current(), "HouseAd", kAboveEverything).KeepAcrossScenes();
  canvas_ = canvas;
  AddBackdrop(canvas, "Backdrop", 0.8f).With<FadeIn>();
  Object& card = AddPanel(canvas, "Card", {{0, -30}, kCardSize}).With<PopIn>();
  AddSnapshot(card, game);
  AddEmblem(card, game);
  AddRibbon(card, "Ribbon", {0, kCardSize.y / 2}, 900, "housead.title");

  Button& close = AddButton(card, "CloseAd", {kCardSize / 2.f - Vec2(25), Vec2(130)},
                            {.color = Theme::kCoral, .icon = "ui/icon_close"});
  close.IsBack = true;
  close.Clicked.Subscribe(canvas, [this] { Close(); });

  Image& bar = AddFooter(card, rewarded);
  bar.Fill = 0;
  countdown_ = Tween::Value(bar, 0, 1, kSeconds, [&bar](float part) { bar.Fill = part; });
  // Unscaled, so the card also runs out while the time scale is 0.
  countdown_.Eased(Ease::Linear).Unscaled().Then([this] { Close(); });
  PlaySound("ui/button-next");
  return true;
}

const MiniGameInfo& HouseAdCard::NextGame() {
  const std::vector<MiniGameInfo>& games = MiniGamesData::Instance().GameInfos();
  // The first is whichever the moment falls on, which leaves the games' random numbers alone.
  turn_ = turn_ == 0 ? Time::FrameCount() + 1 : turn_ + 1;
  // Steps over the game in play just once, and `turn_` keeps the step. With 3 games, turn 101
  // picks index 2; if that one is being played, 102 picks index 0. A lone game is shown even while
  // it is played.
  if (IsBeingPlayed(games[turn_ % games.size()])) ++turn_;
  return games[turn_ % games.size()];
}

void HouseAdCard::Close() {
  // Stopped first, so that it cannot run out during the fade and call this again.
  countdown_.Kill();
  // It covers the screen until it has faded, so that a double tap does not reach what lies under it.
  canvas_->Require<UiRect>().Locked = true;
  PlaySound("ui/button-prev");
  // `on_closed_` is already empty when the callback runs, so the callback may itself show another
  // card.
  Tween::Fade(*canvas_, 0, kFadeOutSeconds).Unscaled().Then([this] {
    canvas_->Destroy();
    std::exchange(on_closed_, {})();
  });
}

}  // namespace tumbrelin

/*
 * Runs the older menu's level badge, its level-up panel and the profile with its statistics.
 * `LevelController` keeps a working copy of level and points, read once at its start, and
 * `GetLevel` derives everything shown from it. `OpenLevel` serves the badge: it pays and raises
 * the level when one is due, and otherwise opens the profile. The level-up panel then offers the
 * same reward once more for an advert. `AddOlderLevel` builds all three and wires their
 * references, and the panels stay hidden until needed.
 */
#include "economy/achievements/older_level.h"

#include <fmt/format.h>

#include "core/catalogue/mini_games_data.h"
#include "core/save/game_data.h"
#include "core/save/payment.h"
#include "core/session/achievement_gate.h"
#include "core/session/keys.h"
#include "core/session/wallet.h"
#include "economy/achievements/profile_level.h"
#include "economy/rewards/reward_effects.h"
#include "economy/wallet/coin_counter.h"
#include "engine/anim/tween.h"
#include "engine/audio/audio.h"
#include "foundation/ads/mobile_ads_manager.h"

namespace tumbrelin {
namespace {

constexpr int kTopAchievement = 10;
// The order is shared with `Stats` and with rows 1 to 5 of `kStatistics`, so the three must change
// together. The last two are the coin totals, which `UpdateCoins` refreshes on their own after a
// payment.
const std::array<const IntKey*, 5> kCounters{&Keys::kGamesPlayed, &Keys::kCompletedTournaments,
                                             &Keys::kCompletedAdventure, &Keys::kEarnedCoins, &Keys::kSpentCoins};

}  // namespace

void ProfileScript::OnStart() {
  LevelCounts.assign(LevelNames.size(), 0);
  int most = 0;
  for (std::size_t game = 0; game < LevelNames.size(); ++game) {
    LevelCounts[game] = Prefs::Get(IntKey{LevelNames[game]});
    most = std::max(most, LevelCounts[game]);
  }
  // The defaults go in first and stay if no game has been played, as the loop below does not run
  // while `most` is 0.
  if (LevelImg) LevelImg->SetPicture(UnkowImg);
  if (LevelName) LevelName->SetTermId("profile.no-favorite");
  // Among equals the last one listed is shown.
  for (std::size_t game = 0; most > 0 && game < LevelNames.size(); ++game) {
    // With counts of 3, 5 and 5, both the second and the third game match, and the third
    // overwrites the second.
    if (LevelCounts[game] != most) continue;
    // The three lists are matched by index, and a picture or term missing at the end of its list
    // just leaves what is shown.
    if (LevelImg && game < Levels.size()) LevelImg->SetPicture(Levels[game]);
    if (LevelName && game < LevelTerms.size()) LevelName->SetTermId(LevelTerms[game]);
  }
  for (int counter = 0; counter < 3; ++counter) {
    if (Stats[counter]) Stats[counter]->Set(Prefs::Get(*kCounters[counter]));
  }
  UpdateCoins();
}

void ProfileScript::UpdateCoins() {
  for (int counter = 3; counter < 5; ++counter) {
    if (Stats[counter]) Stats[counter]->Set(Prefs::Get(*kCounters[counter]));
  }
}

void ProfileScript::OnFrame() {
  const GameData* data = GameData::Instance();
  if (!data || !Stat1) return;
  const std::int64_t played = data->TimePlaying().count();
  const int second = static_cast<int>(played % 60);
  // Runs every frame but rebuilds the text only when the second changes.
  if (second == LastSecond) return;
  LastSecond = second;
  // Days, hours, minutes and seconds: 93784 seconds give 1, 2, 3 and 4.
  Stat1->SetArguments({std::to_string(played / 86400), std::to_string(played / 3600 % 24),
                       std::to_string(played / 60 % 60), std::to_string(second)});
}

// Judges the working copy, not the stored profile, so points earned after `OnStart` do not count
// here.
bool LevelController::CanLevelUp() const { return ProfileLevel{CurLevel, CurPoints}.CanLevelUp(); }

void LevelController::OnStart() {
  // A stored level that does not exist reads as the nearest that does.
  const ProfileLevel stored = ProfileLevel::Current();
  CurPoints = stored.points;
  CurLevel = stored.level;
  GetLevel();
}

// Has to follow every change of `CurLevel` or `CurPoints`, as the points needed, the reward, the
// bars and the medals all derive from them. It overwrites `CurCoins` with the reward of the level
// now current.
void LevelController::GetLevel() {
  const ProfileLevel profile{CurLevel, CurPoints};
  NeedPoint = profile.PointsNeeded();
  CurCoins = profile.CoinsReward();
  ShowLevel();
  if (PointLine) PointLine->Fill = profile.Progress();
  if (ProfilePointLine) ProfilePointLine->Fill = profile.Progress();
  const bool ready = CanLevelUp();
  if (PointLine) PointLine->Tint = ready ? Theme::kGold : Theme::kGreen;
  if (LightCircle) LightCircle->SetActive(ready);
  if (LevelAnimation) LevelAnimation->SetActive(ready);
  // The arrow takes the number's place on the badge's medal while a level-up waits.
  if (LevelNumText) LevelNumText->Self().SetActive(!ready);
  if (ProfileRankText) ProfileRankText->SetTermId(RankTerm(CurLevel));
}

void LevelController::ShowLevel() {
  // Badge, profile and level-up panel each have a number and a medal of their own; those not built
  // are skipped.
  for (Text* text : {LevelNumText.Get(), ProfileLevelNumText.Get(), LevelUpText.Get()}) {
    if (text) text->Set(CurLevel);
  }
  for (Image* medal : {Medal.Get(), ProfileMedal.Get(), LevelUpMedal.Get()}) {
    if (medal) medal->SetPicture(RankPicture(CurLevel));
  }
}

void LevelController::OpenLevel() {
  const Payment payment;
  PlaySound("ui/button");
  // Without a level-up to collect, the badge is simply the way into the profile.
  if (!CanLevelUp()) {
    if (ProfileCanvas) ProfileCanvas->SetActive(true);
    return;
  }
  // The text, the payment and `BonusValue` all need the reward of the level being left, so they
  // come before `GetLevel` replaces `CurCoins`.
  if (CoinsText) CoinsText->Set("+" + GroupDigits(CurCoins));
  Wallet::Earn(CurCoins);
  BonusValue = CurCoins;
  // An empty key lets `BonusButton` offer an advert again for this new level-up.
  GameKey.clear();
  const int from = CurLevel++;
  // `from` is the level before the rise, so this holds just when the last level is reached.
  if (from == ProfileLevel::kLast - 1) Achievements::Unlock(kTopAchievement);
  if (RankText) RankText->SetTermId(RankTerm(CurLevel));
  // Stores the new level, while `CurPoints` below restarts the shown progress at 0.
  ProfileLevel::RiseTo(CurLevel);
  CurPoints = 0;
  GetLevel();
  if (ProfileScript) ProfileScript->UpdateCoins();
  if (NewLevelPanel) NewLevelPanel->SetActive(true);
  if (MobileAdsManager* ads = MobileAdsManager::Instance()) ads->ShowInterstitialAd();
}

void LevelController::BackToMain() {
  if (ProfileCanvas) ProfileCanvas->SetActive(false);
  PlaySound("ui/button-prev");
}

void LevelController::CloseCanvas() {
  if (NewLevelPanel) NewLevelPanel->SetActive(false);
  PlaySound("ui/button");
}

void LevelController::BonusButton() {
  // One advert for the level-up on show, however fast the taps come.
  if (!GameKey.empty() || !NewLevelPanel || !NewLevelPanel->IsActive()) return;
  GameKey = kBonusKind;
  // Its own advert pays it: the older bonus's responder would pay it a second time.
  if (MobileAdsManager* ads = MobileAdsManager::Instance()) {
    // The coins are not paid here but in `GetMoreCoins`, called back by the advert.
    ads->ShowRewardAd({}, {*this, &LevelController::GetMoreCoins});
  }
  // Closes at once and without waiting for the advert, also when there is no ads manager.
  NewLevelPanel->SetActive(false);
  PlaySound("ui/button");
}

void LevelController::GetMoreCoins() {
  const Payment payment;
  // `BonusValue` is what `OpenLevel` last paid, so a reward of 500 becomes 1000 in all. It is 0
  // once paid.
  if (BonusValue <= 0) return;
  PlaySound("ui/cash");
  Wallet::Earn(BonusValue);
  // Once: a second grant of the same advert pays nothing.
  BonusValue = 0;
  if (ProfileScript) ProfileScript->UpdateCoins();
}

namespace {

struct Statistic {
  const char* icon;
  const char* term;
};

constexpr std::array<Statistic, 6> kStatistics{{
    {"ui/icon_clock", "profile.time"},
    {"ui/icon_play", "profile.games"},
    {"leaders/cup", "profile.tournaments"},
    {"ui/icon_flag", "profile.adventures"},
    {"ui/coins", "profile.earned"},
    {"ui/coin", "profile.spent"},
}};

// With the pivot on the left edge, a `Place` counts to that edge instead of the centre: a label at
// 115 begins there, whatever its width.
Object& Left(Object& object) {
  object.Require<UiRect>().Pivot = Anchor::kLeft;
  return object;
}

Object& Right(Object& object) {
  object.Require<UiRect>().Pivot = Anchor::kRight;
  return object;
}

// Scales with the button, the medal standing at its left end and the bar filling the rest. For 390
// by 110, the medal is centred at -140 and about 170 wide, and the bar is centred at 55 and 250
// wide.
void AddBadge(LevelController& level, Object& spot, Vec2 size) {
  Button& badge = AddButton(spot, "OpenLevel", {{}, size}, {Theme::kNight});
  badge.Clicked.Subscribe(level, &LevelController::OpenLevel);
  Object& face = badge.Self().At("Face");
  const Vec2 medalAt{-size.x / 2 + size.y / 2, 0};
  level.PointLine = AddBar(face, "PointLine", {{size.y / 2, 0}, {size.x - size.y - 30, 46}});
  level.LightCircle = AddRays(face, medalAt, size.y * 3, Theme::kGold);
  level.Medal = AddImage(face, "Medal", {medalAt, Vec2(size.y * 1.55f)}, {});
  level.LevelNumText = AddText(level.Medal->Self(), "Level", {.size = {76, 70}}, "", {.size = 52});
  Object& arrow =
      AddImage(level.Medal->Self(), "LevelAnimation", {{0, -6}, Vec2(76)}, "ui/icon_next", Theme::kGreen).Self();
  Tween::Move(arrow.SetLocalRotation(90), {0, 10}, 0.35f).Eased(Ease::InOutSine).Loop(-1, true);
  level.LevelAnimation = arrow;
}

// Built once and reused for every level-up. `ShowLevel` fills in the medal and its number, and
// `OpenLevel` the rank and the coins, before it activates the panel.
void AddLevelUpPanel(LevelController& level, Object& screen) {
  Object& canvas = AddBackdrop(screen, "NewLevelPanel", 0.75f);
  Object& panel = AddPanel(canvas, "Panel", {{0, 0}, {1000, 860}}, Theme::kPurple);
  AddRibbon(panel, "Title", {0, 390}, 760, "level.new", Theme::kGreen);
  AddRays(panel, {0, 150}, 620, Theme::kGold.WithAlpha(0.5f));
  level.LevelUpMedal = AddImage(panel, "Medal", {{0, 150}, Vec2(300)}, {});
  level.LevelUpMedal->Self().With<PopIn>(0.1f);
  level.LevelUpText = AddText(level.LevelUpMedal->Self(), "Level", {.size = {160, 130}}, "", {.size = 110});
  level.RankText = AddLabel(panel, "Rank", {{0, -40}, {860, 84}}, {}, {.size = 66, .color = Theme::kGold});
  level.CoinsText = AddPrizeAmount(panel, {0, -160}, 100);
  AddConfettiBurst(panel, "Confetti", {0, 200});
  const PrizeButtons buttons = AddPrizeButtons(panel, -310);
  // Both buttons come from the shared prize row and are renamed after the methods they call.
  buttons.collect.Self().SetName("CloseCanvas");
  buttons.doubling.Self().SetName("BonusButton");
  buttons.collect.Clicked.Subscribe(level, &LevelController::CloseCanvas);
  buttons.doubling.Clicked.Subscribe(level, &LevelController::BonusButton);
  struct Cheer : Component {
    PrizeButtons buttons;
    explicit Cheer(PrizeButtons offer) : buttons(offer) {}
    // Runs each time `OpenLevel` activates the panel, so every level-up gets its confetti and
    // sound. The paths must match the names "Panel" and "Confetti" given above.
    void OnEnabled() override {
      buttons.Refresh();
      if (Particles* confetti = Self().At("Panel/Confetti").Get<Particles>()) confetti->Emit(100);
      Tween::Punch(Self().At("Panel"), 0.3f, 0.25f);
      PlaySound("ui/reward");
    }
  };
  canvas.Add<Cheer>(buttons);
  level.NewLevelPanel = canvas;
  canvas.SetActive(false);
}

// The script sits on the canvas that is shown and hidden. Its lists of games must be filled before
// its `OnStart`, which sizes the counts by them.
ProfileScript& AddProfile(LevelController& level, Object& screen) {
  Object& canvas = AddBackdrop(screen, "ProfileCanvas", 0.75f);
  Object& panel = AddPanel(canvas, "Panel", {{0, -20}, {1760, 900}}, Theme::kPurple);
  AddRibbon(panel, "Title", {0, 420}, 700, "profile.title", Theme::kBlue);
  Button& back = AddButton(panel, "BackToMain", {{-20, -20}, Vec2(110), Anchor::kTopRight},
                           {.color = Theme::kRed, .icon = "ui/icon_close"});
  back.IsBack = true;
  back.Clicked.Subscribe(level, &LevelController::BackToMain);

  // The level, on the left.
  Object& left = AddImage(panel, "Level", {{-560, -30}, {560, 740}}, "ui/panel", Theme::kViolet).Self();
  AddRays(left, {0, 120}, 440, Theme::kGold.WithAlpha(0.4f));
  level.ProfileMedal = AddImage(left, "Medal", {{0, 120}, Vec2(280)}, {});
  level.ProfileLevelNumText = AddText(level.ProfileMedal->Self(), "Level", {.size = {140, 110}}, "", {.size = 96});
  level.ProfileRankText = AddLabel(left, "Rank", {{0, -90}, {520, 84}}, {}, {.size = 60, .color = Theme::kGold});
  AddLabel(left, "Next", {{0, -200}, {500, 48}}, "profile.next-level", {.size = 38, .color = Theme::kCream});
  level.ProfilePointLine = AddBar(left, "ProfilePointLine", {{0, -260}, {480, 60}}, Theme::kGreen);

  // The statistics and the favourite game, on the right.
  ProfileScript& profile = canvas.Add<ProfileScript>();
  constexpr float kWidth = 1080, kRow = 92;
  // Rows are 92 apart and 82 high, from 300 down to -160, which leaves the space below -201 to the
  // favourite game.
  for (int row = 0; row < std::ssize(kStatistics); ++row) {
    const Statistic& statistic = kStatistics[row];
    Object& line = AddImage(panel, fmt::format("Stat{}", row + 1), {{280, 300 - row * kRow}, {kWidth, kRow - 10}},
                            "ui/pill", row % 2 == 0 ? Theme::kNight : Theme::kNight.WithAlpha(0.6f))
                       .Self();
    AddImage(line, "Icon", {{60, 0}, Vec2(66), Anchor::kLeft}, statistic.icon).Paint = Theme::kGold;
    Left(AddLabel(line, "Label", {{115, 0}, {500, 58}, Anchor::kLeft}, statistic.term,
                  {.size = 42, .color = Theme::kCream, .align = Align::Left})
             .Self());
    constexpr Place kValue{{-36, 0}, {420, 62}, Anchor::kRight};
    const TextStyle style{.size = 50, .color = Theme::kGold, .align = Align::Right};
    // The playing time is a translated text with four arguments, so it has its own field; the
    // others are plain numbers, and row 1 goes to `Stats[0]`.
    if (row == 0) {
      profile.Stat1 = AddLabel(line, "Value", kValue, "profile.span", style);
      Right(profile.Stat1->Self());
    } else {
      profile.Stats[row - 1] = AddText(line, "Value", kValue, "", style);
      Right(profile.Stats[row - 1]->Self());
    }
  }
  Object& favorite = AddImage(panel, "Favorite", {{280, -300}, {kWidth, 190}}, "ui/panel", Theme::kViolet).Self();
  profile.LevelImg = AddImage(favorite, "LevelImg", {{110, 0}, Vec2(160), Anchor::kLeft}, profile.UnkowImg);
  Left(AddLabel(favorite, "Heading", {{220, 38}, {760, 54}, Anchor::kLeft}, "profile.favorite",
                {.size = 40, .color = Theme::kCream, .align = Align::Left})
           .Self());
  profile.LevelName = AddLabel(favorite, "Name", {{220, -30}, {760, 76}, Anchor::kLeft}, "profile.no-favorite",
                               {.size = 58, .color = Theme::kGold, .align = Align::Left});
  Left(profile.LevelName->Self());
  for (const MiniGameInfo& game : MiniGamesData::Instance().GameInfos()) {
    // A game without a profile key has no count to compare. It is left out of all three lists,
    // which keeps their indices in step.
    if (game.profile.empty()) continue;
    profile.LevelNames.push_back(game.profile);
    profile.Levels.push_back(game.icon);
    profile.LevelTerms.push_back(game.term);
  }
  level.ProfileScript = profile;
  level.ProfileCanvas = canvas;
  canvas.SetActive(false);
  return profile;
}

}  // namespace

// The badge goes into the menu at `place`, while both panels go on `screen` and cover it whole.
// The controller has to exist first, as each step stores its parts in it.
OlderLevel AddOlderLevel(Object& menu, const Place& place, Object& screen) {
  Object& spot = AddRect(menu, "Level", place);
  LevelController& level = spot.Add<LevelController>();
  AddBadge(level, spot, place.size);
  AddLevelUpPanel(level, screen);
  ProfileScript& profile = AddProfile(level, screen);
  return {level, profile};
}

}  // namespace tumbrelin

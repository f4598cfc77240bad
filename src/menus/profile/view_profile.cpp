/*
 * Shows the player's level, lifetime statistics and favourite game on two cards. Initialize builds
 * the widgets once and keeps references to those that change; OnShowing then fills them from the
 * saved values, so it relies on Initialize having run. The table of statistics drives both steps,
 * and its rows must be walked in the same order in each.
 */
#include "menus/profile/view_profile.h"

#include "core/catalogue/mini_games_data.h"
#include "core/figure/figure.h"
#include "core/save/game_data.h"
#include "core/session/keys.h"
#include "core/session/menu_manager.h"
#include "core/session/palette.h"
#include "core/widgets/frames.h"
#include "economy/achievements/profile_level.h"
#include "economy/customization/item_previews.h"
#include "economy/wallet/coin_counter.h"

namespace tumbrelin {
namespace {

constexpr float kCardGap = 30;          // pixels
constexpr float kLevelCardWidth = 700;  // pixels
constexpr float kStatsCardWidth = 1090;
constexpr float kCardHeight = 860;
constexpr float kStatRowHeight = 98;

struct Statistic {
  const char* icon;
  const char* term;
  // A row with a key shows a stored number; the row without one is filled by RefreshTime.
  const IntKey* key;  ///< Null for the time played.
};

const std::array<Statistic, 6> kStatistics{{
    {"ui/icon_clock", "profile.time", nullptr},
    {"ui/icon_play", "profile.games", &Keys::kGamesPlayed},
    {"leaders/cup", "profile.tournaments", &Keys::kCompletedTournaments},
    {"ui/icon_flag", "profile.adventures", &Keys::kCompletedAdventure},
    {"ui/coins", "profile.earned", &Keys::kEarnedCoins},
    {"ui/coin", "profile.spent", &Keys::kSpentCoins},
}};

// Moves the pivot to the left edge, so the x given to a label is where it starts, not where its
// middle lies.
Object& AddLeftAligned(Object& object) {
  object.Require<UiRect>().Pivot = Anchor::kLeft;
  return object;
}

}  // namespace

// Finds the game with the highest stored play count, or null when none has been played. A tie goes
// to the earlier game in the list: counts of 0, 3 and 3 give the second.
const MiniGameInfo* FavoriteGame() {
  const MiniGameInfo* favorite = nullptr;
  int most = 0;
  for (const MiniGameInfo& game : MiniGamesData::Instance().GameInfos()) {
    // The game's profile string is the name of its counter; a game without one counts as never
    // played.
    const int played = game.profile.empty() ? 0 : Prefs::Get(IntKey{game.profile});
    if (played > most) {
      most = played;
      favorite = &game;
    }
  }
  return favorite;
}

void ViewProfile::Initialize() {
  const ViewFrame frame = AddViewFrame(*this, "profile.title", {*this, &ViewProfile::OnBack}, Theme::kBlue);
  View::Initialize();
  AddCoinCounter(frame.header);
  // Centres the pair of cards: the total is 700 + 30 + 1090 = 1820, so the columns' middles lie at
  // -560 and 365. The left card then ends at -210 and the right one begins at -180, which leaves
  // the gap of 30.
  const float total = kLevelCardWidth + kCardGap + kStatsCardWidth;
  // Taller windows leave room round the cards, which keep the shape that their contents fill.
  AddLevelCard(
      AddRect(frame.body, "LevelColumn", {{(kLevelCardWidth - total) / 2, 0}, {kLevelCardWidth, kCardHeight}}));
  AddStatsCard(
      AddRect(frame.body, "StatsColumn", {{(total - kStatsCardWidth) / 2, 0}, {kStatsCardWidth, kCardHeight}}));
}

void ViewProfile::AddLevelCard(Object& column) {
  Object& card = AddPanel(column, "LevelCard", {}, Theme::kPurple);
  Stretch(card);

  Object& plate = AddImage(card, "NamePlate", {{0, -86}, {620, 120}, Anchor::kTop}, "ui/pill", Theme::kNight).Self();
  player_head_ = AddHead(AddStage(plate, "Portrait", {-250, -14}, 0.7f), kWhite);
  player_name_ = AddText(plate, "PlayerName", {{40, 0}, {440, 76}}, "", {.size = 58});

  Object& middle = AddRect(card, "Middle", {{0, 10}, {660, 500}});
  AddRays(middle, {0, 90}, 460, Theme::kGold.WithAlpha(0.4f));
  // The picture is a first filling; OnShowing replaces it with the one for the player's rank.
  medal_ = AddImage(middle, "Medal", {{0, 90}, Vec2(280)}, "ranks/bronze");
  player_level_count_ = AddText(medal_->Self(), "Level", {.size = {140, 110}}, "", {.size = 96});
  player_rank_in_text_ = AddLabel(middle, "Rank", {{0, -120}, {620, 84}}, {}, {.size = 66, .color = Theme::kGold});

  Object& progress = AddRect(card, "Progress", {{0, 120}, {600, 120}, Anchor::kBottom});
  AddLabel(progress, "Next", {{0, 36}, {600, 48}}, "profile.next-level", {.size = 38, .color = Theme::kCream});
  player_level_fill_image_ = AddBar(progress, "Bar", {{0, -22}, {600, 64}}, Theme::kGreen);
  points_text_ = AddText(progress, "Points", {{0, -22}, {560, 56}}, "", {.size = 44});
}

void ViewProfile::AddStatsCard(Object& column) {
  Object& card = AddPanel(column, "StatsCard", {}, Theme::kPurple);
  Stretch(card);
  const float width = kStatsCardWidth - 60;

  for (int row = 0; row < std::ssize(kStatistics); ++row) {
    const Statistic& statistic = kStatistics[row];
    // Rows go down from the card's top in steps of 98. The sixth lies at -560 on a card 860 high,
    // just above the favourite game's panel, so a seventh needs a new layout.
    const float y = -70 - row * kStatRowHeight;
    Object& line = AddImage(card, fmt::format("Stat{}", row), {{0, y}, {width, kStatRowHeight - 10}, Anchor::kTop},
                            "ui/pill", row % 2 == 0 ? Theme::kNight : Theme::kNight.WithAlpha(0.6f))
                       .Self();
    // Of these only the cup has paint, which makes it gold: the big trophy would load slowly for so small a place.
    AddImage(line, "Icon", {{60, 0}, Vec2(70), Anchor::kLeft}, statistic.icon).Paint = Theme::kGold;
    AddLeftAligned(AddLabel(line, "Label", {{115, 0}, {450, 60}, Anchor::kLeft}, statistic.term,
                            {.size = 44, .color = Theme::kCream, .align = Align::Left})
                       .Self());
    // Numbers go into plain text, but the time is a translated phrase with places for its figures,
    // so that row needs a label with a term.
    Object& value = statistic.key ? AddText(line, "Value", {{-36, 0}, {410, 64}, Anchor::kRight}, "",
                                            {.size = 52, .color = Theme::kGold, .align = Align::Right})
                                        .Self()
                                  : AddLabel(line, "Value", {{-36, 0}, {410, 64}, Anchor::kRight}, "profile.span",
                                             {.size = 52, .color = Theme::kGold, .align = Align::Right})
                                        .Self();
    value.Require<UiRect>().Pivot = Anchor::kRight;
    // Only keyed rows enter stat_values_, so its indices run behind the table's: the time is row
    // 0, and the games played, row 1, are element 0.
    if (statistic.key) {
      stat_values_.push_back(value.Require<Text>());
    } else {
      total_time_in_text_ = value.Require<InTextLanguageBase>();
    }
  }

  Object& favorite =
      AddImage(card, "Favorite", {{0, 140}, {width, 210}, Anchor::kBottom}, "ui/panel", Theme::kViolet).Self();
  // Both the picture and the name start as "no favourite" and are set by RefreshFavoriteGame.
  favorite_game_ = AddImage(favorite, "Game", {{120, 0}, Vec2(180), Anchor::kLeft}, UnknownGame);
  AddLeftAligned(AddLabel(favorite, "Heading", {{240, 40}, {660, 56}, Anchor::kLeft}, "profile.favorite",
                          {.size = 42, .color = Theme::kCream, .align = Align::Left})
                     .Self());
  favorite_name_ = AddLabel(favorite, "Name", {{240, -30}, {660, 80}, Anchor::kLeft}, "profile.no-favorite",
                            {.size = 62, .color = Theme::kGold, .align = Align::Left});
  AddLeftAligned(favorite_name_->Self());
}

// Reads everything afresh, since points, name, outfit and counters may have changed since the last
// showing.
void ViewProfile::OnShowing(const ScreenData&) {
  const ProfileLevel profile = ProfileLevel::Current();
  player_level_count_->Set(profile.level);
  medal_->SetPicture(RankPicture(profile.level));
  player_level_fill_image_->Fill = profile.Progress();
  points_text_->Set(fmt::format("{} / {}", static_cast<int>(profile.points), static_cast<int>(profile.PointsNeeded())));
  player_rank_in_text_->SetTermId(RankTerm(profile.level));

  player_name_->Set(DisplayNameOf(Seat::Red));
  DressHead(*player_head_, Outfit::Of(Seat::Red));

  // Advances only on keyed rows, to match how AddStatsCard filled stat_values_.
  int index = 0;
  for (const Statistic& statistic : kStatistics) {
    if (statistic.key) stat_values_[index++]->Set(GroupDigits(Prefs::Get(*statistic.key)));
  }
  // No time played equals -1, so the refresh below writes the text even if the second is the same
  // as at the last showing.
  last_second_ = -1;
  RefreshTime();
  RefreshFavoriteGame();
}

void ViewProfile::RefreshTime() {
  const GameData* data = GameData::Instance();
  // Without game data the time keeps the text it had.
  if (!data) return;
  using namespace std::chrono;
  const seconds played = data->TimePlaying();
  // Skips the split and the new text while the second is unchanged, so repeated calls cost little.
  if (played.count() == last_second_) return;
  last_second_ = played.count();
  // Each cast rounds down and the next works on what is left: 93784 seconds give 1 day, then 2
  // hours from 7384, 3 minutes from 184, and 4 seconds.
  const auto d = duration_cast<days>(played);
  const auto h = duration_cast<hours>(played - d);
  const auto m = duration_cast<minutes>(played - d - h);
  const auto s = played - d - h - m;
  // The order, days to seconds, must match the places in the "profile.span" term in each language.
  total_time_in_text_->SetArguments(
      {std::to_string(d.count()), std::to_string(h.count()), std::to_string(m.count()), std::to_string(s.count())});
}

void ViewProfile::RefreshFavoriteGame() {
  const MiniGameInfo* favorite = FavoriteGame();
  // A null favourite falls back to the unknown picture here and to the "no favourite" term below.
  favorite_game_->SetPicture(favorite ? favorite->icon : UnknownGame);
  favorite_name_->SetTermId(favorite ? favorite->term : "profile.no-favorite");
}

// Leads to the main view, whichever screen opened the profile.
void ViewProfile::OnBack() {
  MenuManager::PlaySound("button-prev");
  ViewManager::Instance()->Show("menu-main");
}

}  // namespace tumbrelin

/*
 * Shows the leaderboard view: this device's seats, and the player among rivals for all time and
 * for the week. Initialize builds the widgets and refreshes the stored rivals; each showing then
 * rebuilds the three ranked lists in data_, and the list on screen is filled from the one that
 * active_leader_type_ names. Without synchronized time the two rival lists are empty and their
 * tabs are off. On the last day of the week a place with a prize is paid once, from the weekly
 * list just built.
 */
#include "menus/leaders/view_leaders.h"

#include <charconv>

#include "core/figure/figure.h"
#include "core/save/game_data.h"
#include "core/save/payment.h"
#include "core/session/keys.h"
#include "core/session/menu_manager.h"
#include "core/session/palette.h"
#include "core/widgets/frames.h"
#include "economy/customization/item_previews.h"
#include "economy/rewards/reward_effects.h"
#include "economy/wallet/coin_counter.h"
#include "engine/anim/tween.h"
#include "engine/audio/audio.h"
#include "foundation/time/date_time_helper.h"
#include "foundation/time/true_time.h"

namespace tumbrelin {
namespace {

constexpr float kColumnWidth = 1560;  // pixels
constexpr float kTopStrip = 140;      // pixels
constexpr float kTrophyWait = 1;      // seconds
constexpr std::string_view kTabClip = "ui/pop";

/// Where the parts of a row and of the header stand, from the row's left edge.
constexpr float kPlaceX = 90, kHeadX = 230, kNameX = 300, kScoreRight = 60;
constexpr float kNameWidth = 820, kScoreWidth = 320;

// RefreshCellView marks three stars and four cups, the lengths of these arrays, so its limits must
// change with them.
constexpr std::array kStarMetals{Theme::kGold, Color::Hex(0xd9dff0), Color::Hex(0xe39a5c)};
constexpr std::array kCupMetals{Theme::kGold, Color::Hex(0xd9dff0), Color::Hex(0xe39a5c), Theme::kViolet};

/// The number after a prefix, as in "Hat12"; nothing when there is none.
std::optional<int> NumberAfter(std::string_view id, std::string_view prefix) {
  // The number must reach the end of the id: "Hat12" gives 12, while "Hat12b" stops early and
  // "Hat" has no digits, and both give nothing.
  if (!id.starts_with(prefix)) return std::nullopt;
  int number = 0;
  const char* end = id.data() + id.size();
  const auto [stop, error] = std::from_chars(id.data() + prefix.size(), end, number);
  return error == std::errc() && stop == end ? std::optional(number) : std::nullopt;
}

// An id that is unknown or belongs to another kind of item gives white, so the rival can still be
// drawn.
Color ColorOfId(std::string_view id) {
  const CustomInfo* item = CustomizeData::Instance().Find(id);
  return item && item->type == CustomizeType::Color ? PaletteColor(item->number) : kWhite;
}

// The number also has to be in the hat catalogue; an id without a number, or with an unlisted one,
// falls back to hat 0.
int HatOfId(std::string_view id) {
  const std::optional<int> number = NumberAfter(id, "Hat");
  const std::vector<CustomInfo>& hats = CustomizeData::Instance().Infos(CustomizeType::Hat);
  return number && std::ranges::count(hats, *number, &CustomInfo::number) > 0 ? *number : 0;
}

// Rank and type are left for RankLeaders to fill in. The isPlayer mark later tints the row blue
// among rivals and lets CheckWeeklyTrophy find it.
LeaderData SeatRow(Seat seat, int score) {
  const Outfit outfit = Outfit::Of(seat);
  return {.name = DisplayNameOf(seat), .score = score, .hat = outfit.hat, .color = outfit.color, .isPlayer = true};
}

std::vector<LeaderData> RivalRows(const std::vector<Leader>& leaders) {
  std::vector<LeaderData> rows;
  for (const Leader& leader : leaders) {
    rows.push_back(
        {.name = leader.name, .score = leader.score, .hat = HatOfId(leader.hat), .color = ColorOfId(leader.color)});
  }
  return rows;
}

Object& LeftAligned(Object& object) {
  object.Require<UiRect>().Pivot = Anchor::kLeft;
  return object;
}

}  // namespace

// Equal scores keep the order they came in. ReloadScrollView adds the player after the rivals, so
// with rivals at 900 and 700 a player on 700 gets rank 3. Ranks start at 1 and are not shared.
std::vector<LeaderData> RankLeaders(std::vector<LeaderData> rows, LeaderType type) {
  std::ranges::stable_sort(rows, std::greater{}, &LeaderData::score);
  for (int i = 0; i < std::ssize(rows); ++i) {
    rows[i].rank = i + 1;
    rows[i].type = type;
  }
  return rows;
}

// The row.

void LeadersCell::OnAttached() {
  Object& panel = AddStretched(Self(), "Panel", {10, 7});
  panel_image_ = panel.Add<Image>("ui/panel", Theme::kNight);
  glow_panel_image_ = AddRect(panel, "Glow", {{kHeadX, 0}, Vec2(150), Anchor::kLeft}).Add<Image>("ui/glow");

  // Added before the rank text, so that the number is drawn on top of the star standing at the
  // same spot.
  rank_image_ = AddImage(panel, "RankImage", {{kPlaceX, 0}, Vec2(kTrophySize), Anchor::kLeft}, "leaders/cup");
  rank_text_ = AddText(panel, "Rank", {{kPlaceX, 0}, {130, 76}, Anchor::kLeft}, "", {.size = 60});

  Object& portrait = AddRect(panel, "Portrait", {{kHeadX, 0}, Vec2(120), Anchor::kLeft});
  head_ = AddHead(AddStage(portrait, "Stage", {0, -14}, 0.72f), kWhite);
  name_text_ =
      AddText(panel, "Name", {{kNameX, 0}, {kNameWidth, 80}, Anchor::kLeft}, "", {.size = 60, .align = Align::Left});
  LeftAligned(name_text_->Self());
  score_text_ = AddText(panel, "Score", {{-kScoreRight, 0}, {kScoreWidth, 80}, Anchor::kRight}, "",
                        {.size = 60, .color = Theme::kGold, .align = Align::Right});
  score_text_->Self().Require<UiRect>().Pivot = Anchor::kRight;
}

// Sets the visible parts for either outcome, marked or plain, so nothing on screen depends on what
// the cell showed before. The data must have been through RankLeaders, since a rank below 1 would
// give a negative index.
void LeadersCell::RefreshCellView() {
  const LeaderData& data = Data();
  const bool local = data.type == LeaderType::Local;
  const Color stripe = data.rank % 2 == 1 ? Theme::kNight : Mix(Theme::kNight, Theme::kPurple, 0.45f);
  // Among rivals the player finds their own row at a glance.
  panel_image_->Tint = data.isPlayer && !local ? Theme::kBlue : stripe;
  name_text_->Set(data.name);
  score_text_->Set(GroupDigits(data.score));
  DressHead(*head_, {.color = data.color, .hat = data.hat});

  glow_panel_image_->Self().SetActive(local);
  glow_panel_image_->Tint = data.color.WithAlpha(0.8f);

  const int index = data.rank - 1;
  const bool star = data.type == LeaderType::All && index < 3;
  const bool cup = data.type == LeaderType::Week && index < 4;
  rank_image_->Self().SetActive(star || cup);
  if (star || cup) {
    rank_image_->SetPicture(star ? "leaders/star" : "leaders/cup");
    rank_image_->Paint = star ? kStarMetals[index] : kCupMetals[index];
    rank_image_->Self().Require<UiRect>().SizeDelta = Vec2(star ? kStarSize : kTrophySize);
  }
  // A star carries its number; a cup stands alone.
  rank_text_->Self().SetActive(!cup);
  rank_text_->Set(data.rank);
  rank_text_->Style.size = star ? 40 : 60;
  rank_text_->Style.color = star ? kInk : kWhite;
  rank_text_->Style.outline = star ? kClear : kInk;
}

void LeadersHeader::OnAttached() {
  const TextStyle style{.size = 38, .color = Theme::kCream, .align = Align::Left};
  AddLabel(Self(), "Place", {{kPlaceX, 0}, {150, 50}, Anchor::kLeft}, "leaders.place",
           {.size = 38, .color = Theme::kCream});
  // Starts 80 pixels left of the names, at 220, so the heading stands over the heads as well.
  LeftAligned(
      AddLabel(Self(), "Player", {{kNameX - 80, 0}, {kNameWidth, 50}, Anchor::kLeft}, "leaders.player", style).Self());
  Object& score = AddLabel(Self(), "Score", {{-kScoreRight - 10, 0}, {kScoreWidth, 50}, Anchor::kRight},
                           "leaders.score", {.size = 38, .color = Theme::kCream, .align = Align::Right})
                      .Self();
  score.Require<UiRect>().Pivot = Anchor::kRight;
}

// The view.

void ViewLeaders::Initialize() {
  const ViewFrame frame = AddViewFrame(*this, "leaders.title", {*this, &ViewLeaders::OnBack}, Theme::kGreen);
  View::Initialize();
  AddCoinCounter(frame.header);
  Object& column = AddViewColumn(frame.body, "LeadersColumn", 0, kColumnWidth);

  const std::vector<ButtonFace> faces{{Theme::kOrange, "ui/icon_person", "leaders.local", 44},
                                      {Theme::kOrange, "leaders/star", "leaders.all", 44},
                                      {Theme::kOrange, "leaders/cup", "leaders.week", 44}};
  tabs_ = AddTabs(column, "Tabs", {{-kColumnWidth / 2 + 515, -kTopStrip / 2}, {1030, 124}, Anchor::kTop}, faces);
  // The tab number is cast straight to LeaderType, and Rows uses the type as an index, so the
  // order of the faces, the enum and data_ must agree.
  tabs_->Pressed.Subscribe(*this, [this](int tab) {
    PlaySound(kTabClip);
    SetState(static_cast<LeaderType>(tab));
  });

  const Place info{{kColumnWidth / 2 - 250, -kTopStrip / 2}, {500, 124}, Anchor::kTop};
  week_group_ = AddImage(column, "WeekGroup", info, "ui/pill", Theme::kNight).Self();
  in_weeks_text_ =
      AddLabel(*week_group_, "Week", {{0, 28}, {520, 52}}, "leaders.week-number", {.size = 44, .color = Theme::kGold});
  in_days_text_ =
      AddLabel(*week_group_, "Days", {{0, -26}, {520, 48}}, "leaders.days-left", {.size = 38, .color = Theme::kCream});
  internet_group_ = AddImage(column, "InternetGroup", info, "ui/pill", Theme::kNight).Self();
  AddImage(*internet_group_, "Offline", {{65, 0}, Vec2(84), Anchor::kLeft}, "leaders/offline");
  LeftAligned(AddLabel(*internet_group_, "Notice", {{122, 0}, {355, 104}, Anchor::kLeft}, "leaders.offline",
                       {.size = 34, .color = Theme::kCream, .align = Align::Left, .wrap = true})
                  .Self());

  leaders_scroller_ = AddScrollList(column, "Leaders", {});
  Stretch(*leaders_scroller_->Self().Parent()).SetOffsets(Vec2(0), {0, -kTopStrip - 10});
  leaders_scroller_->Spacing = 0;

  leaders_ = LoadLeaders();
  RefreshLeaders(leaders_, DateTimeHelper::Today(), TrueTime::NumberDayOfWeek(), LeaderRules::Standard(), Random());
  // Set last, once the rivals are loaded and refreshed: until then ReloadScrollView offers no
  // rival tables and OnBack writes nothing over the save.
  leaders_loaded_ = true;
}

// The lists are rebuilt first because CheckWeeklyTrophy reads the weekly one. Day 0 counts as the
// week's last day. The prize waits a second, and the state is checked again because the player may
// have left the view by then.
void ViewLeaders::OnShowing(const ScreenData&) {
  ReloadScrollView();
  if (TrueTime::Synchronized() && TrueTime::NumberDayOfWeek() == 0) {
    Tween::Delayed(*this, kTrophyWait).Then([this] {
      if (CurrentState() == State::Shown) CheckWeeklyTrophy();
    });
  }
}

const std::vector<LeaderData>& ViewLeaders::Rows(LeaderType type) const { return data_.at(static_cast<int>(type)); }

void ViewLeaders::ReloadScrollView() {
  std::vector<LeaderData> local;
  for (Seat seat : kSeats) local.push_back(SeatRow(seat, Prefs::Get(Keys::Score(seat))));
  data_[0] = RankLeaders(std::move(local), LeaderType::Local);

  const bool available = TrueTime::Synchronized() && leaders_loaded_;
  // Emptied either way, so without synchronized time no old weekly row is left to win a trophy.
  data_[1].clear();
  data_[2].clear();
  if (available) {
    std::vector<LeaderData> all = RivalRows(leaders_.allLeaders);
    all.push_back(SeatRow(Seat::Red, Prefs::Get(Keys::Score(Seat::Red))));
    data_[1] = RankLeaders(std::move(all), LeaderType::All);
    std::vector<LeaderData> week = RivalRows(leaders_.weekLeaders);
    week.push_back(SeatRow(Seat::Red, Prefs::Get(Keys::kRedWeekScore)));
    data_[2] = RankLeaders(std::move(week), LeaderType::Week);

    in_weeks_text_->SetArguments({std::to_string(TrueTime::NumberWeekOfMonth())});
    const int day = TrueTime::NumberDayOfWeek();
    if (day == 0) {
      in_days_text_->SetTermId("leaders.last-day");
    } else {
      // Day 0 has its own text above; the others count down, so day 3 shows 4 and day 6 shows 1.
      in_days_text_->SetTermId("leaders.days-left", {std::to_string(7 - day)});
    }
  }
  for (int tab : {1, 2}) tabs_->At(tab).Interactable = available;
  week_group_->SetActive(available);
  internet_group_->SetActive(!available);

  // Every show starts on the local tab, with rows that are up to date.
  active_leader_type_ = LeaderType::Local;
  tabs_->Select(0);
  leaders_scroller_->Elastic = false;
  ReloadList();
}

// Pressing the tab already shown just scrolls back to the top. Otherwise the type is set before
// ReloadList, which picks its rows by it.
void ViewLeaders::SetState(LeaderType type) {
  if (type == active_leader_type_) return leaders_scroller_->SetPosition(0);
  active_leader_type_ = type;
  leaders_scroller_->Elastic = type != LeaderType::Local;
  tabs_->Select(static_cast<int>(type));
  ReloadList();
}

void ViewLeaders::ReloadList() {
  ScrollList& list = *leaders_scroller_;
  list.Clear();
  // The headings are the list's first item, so they have to be added again after each Clear.
  list.Add<LeadersHeader>({}, LeadersHeaderData::kSize);
  for (const LeaderData& row : Rows(active_leader_type_)) list.Add<LeadersCell>(row, LeaderData::kSize);
  list.ReloadData(0);
}

// The Payment is held from before the first check to the end, so it spans both the coins and the
// week's mark. A week marked in either the rivals' data or Prefs is not paid again. A rank beyond
// the prizes pays nothing; rank 2 takes index 1.
void ViewLeaders::CheckWeeklyTrophy() {
  const Payment payment;
  const int week = TrueTime::GetWeekOfYear(DateTimeHelper::Today());
  if (week == leaders_.trophiesWeekNumber || week == Prefs::Get(Keys::kTrophiesWeekNumber)) return;
  const std::vector<LeaderData>& rows = Rows(LeaderType::Week);
  const auto own = std::ranges::find(rows, true, &LeaderData::isPlayer);
  if (own == rows.end() || own->rank > std::ssize(kTrophyCoins)) return;
  const int place = own->rank - 1;
  // When the popup is not shown, nothing is paid or marked, so a later showing on the same day can
  // try again.
  if (!PopupManager::Instance()->Show("menu-trophyes-reward", {place, kTrophyCoins[place], true})) return;
  // The coins and the week they are for reach the save in one write, whenever the game may end.
  PayAhead(kTrophyCoins[place]);
  Prefs::Set(Keys::kTrophiesWeekNumber, week);
  leaders_.trophiesWeekNumber = week;
  SaveLeaders(leaders_);
}

void ViewLeaders::OnBack() {
  ViewManager::Instance()->Show("menu-main");
  if (leaders_loaded_) SaveLeaders(leaders_);
  MenuManager::PlaySound("button-prev");
}

}  // namespace tumbrelin

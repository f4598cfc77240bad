/*
 * Builds the older menu's leaderboard and runs its rivals. AddOlderLeaderBoard lays out the tabs,
 * three tables and trophy panel, and spawns a starter object that calls Begin. Begin reads the
 * player's stored weekly place; SetUp then works out the time away, closes a finished week through
 * NewWeek and adds random gains to the stored rivals. One row number gives a rival its position in
 * the list, its table and its save keys. The prize depends on the place stored when the weekly
 * table was last ranked.
 */
#include "menus/leaders/older_leader_board.h"

#include <fmt/core.h>

#include "core/save/payment.h"
#include "core/session/keys.h"
#include "core/session/palette.h"
#include "core/session/wallet.h"
#include "core/widgets/widgets.h"
#include "economy/customization/item_previews.h"
#include "economy/rewards/older_bonus.h"
#include "economy/rewards/reward_effects.h"
#include "economy/wallet/coin_counter.h"
#include "engine/anim/tween.h"
#include "engine/audio/audio.h"
#include "engine/base/json.h"
#include "engine/objects/scene.h"
#include "engine/time/time.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/scroll_view.h"
#include "foundation/time/world_time_api.h"
#include "menus/leaders/older_score_table.h"

namespace tumbrelin {
namespace {

using Row = LeaderBoardScript;

constexpr int kWeekRows = 14;
constexpr int kPalette = 24;      // palette numbers drawn, 1 and up to this, exclusive
constexpr int kHats = 48;         // hat numbers drawn, 0 and up to this, exclusive
constexpr int kNewWeekHats = 58;  // the same for a new week's rivals
// ScoreUpTo stays below this bound: with steps of 50, a new week's rival starts between 50 and
// 1450.
constexpr int kNewWeekScore = 1500;
constexpr int kFirstVisitScore = 8500;
constexpr std::string_view kBonusKind = "X2Week";

constexpr float kRowWidth = 1500, kRowHeight = 132;  // pixels
constexpr float kPlaceX = 90, kHeadX = 230, kNameX = 300, kScoreRight = 60;
const Color kStripe1 = Theme::kNight;
const Color kStripe2 = Mix(Theme::kNight, Theme::kPurple, 0.45f);
const std::vector<Color> kStarMetals{Theme::kGold, Color::Hex(0xd9dff0), Color::Hex(0xe39a5c)};
const std::vector<Color> kCupMetals{Theme::kGold, Color::Hex(0xd9dff0), Color::Hex(0xe39a5c), Theme::kViolet};

}  // namespace

// Row 3 is kept as "Leader3Color", "Leader3Hat" and so on. The numbering runs on across both
// tables, so changing kAllTimeRows makes saved rivals of one table turn up in the other.
LeaderKeys LeaderKeys::Of(int row) {
  const std::string leader = fmt::format("Leader{}", row);
  return {{leader + "Color"}, {leader + "Hat"}, {leader + "Score"}, {leader + "Name"}};
}

// Takes the first limit that the time is below. 4000 seconds passes 300, 1200 and 3600 and stops
// at 18000, which gives 1500; a time equal to a limit goes on to the next, so 300 gives 500.
int LeaderBoardController::GainBound(float seconds, int unchanged) {
  constexpr std::pair<float, int> kBounds[] = {{300, 200},    {1200, 500},    {3600, 800},   {18000, 1500},
                                               {86400, 3000}, {259200, 5000}, {604800, 8000}};
  for (const auto& [below, most] : kBounds) {
    if (seconds < below) return most;
  }
  return seconds > 604800 ? 10000 : unchanged;
}

// A row.

void LeaderBoardScript::OnStart() {
  Show();
  // Set after the first Show, so OnEnabled refreshes the row only once it has its score.
  if (IsMyPlayer) IsStart = true;
}

void LeaderBoardScript::OnEnabled() {
  // The player's look may have changed in the shop; the score stays what the table was sorted by.
  if (IsMyPlayer && IsStart) Show(false);
}

void LeaderBoardScript::SetColor1() {
  // The player's row is left out because Show tints it from the seat's colour, which a stripe
  // would cover.
  if (!IsMyPlayer && BGImg) BGImg->Tint = Color1;
}

void LeaderBoardScript::SetColor2() {
  if (!IsMyPlayer && BGImg) BGImg->Tint = Color2;
}

// Rank calls this after setting TrophyNum. NewWeek later pays by the stored place, so it is
// written under a Payment as the week's other writes are.
void LeaderBoardScript::SetTrophy() {
  const Payment payment;
  Prefs::Set(Keys::kMyTrophy, TrophyNum);
}

// The length of StarSprites decides how many places are marked: with three stars place 4 is plain,
// with four cups it is marked. Size, colour and outline are set either way, since a new ranking
// can move a row in or out of the marked places.
void LeaderBoardScript::ShowPlace(int place) {
  const int index = place - 1;
  const bool marked = index >= 0 && index < std::ssize(StarSprites);
  if (StarImg) {
    StarImg->Self().SetActive(marked);
    if (marked) {
      StarImg->SetPicture(StarSprites[index]);
      if (index < std::ssize(StarMetals)) StarImg->Paint = StarMetals[index];
    }
  }
  // A star carries its number; a cup stands alone.
  if (NumText) {
    const bool cup = marked && IsWeek;
    NumText->Self().SetActive(!cup);
    NumText->Set(place);
    NumText->Style.size = marked ? 40 : 60;
    NumText->Style.color = marked ? kInk : kWhite;
    NumText->Style.outline = marked ? kClear : kInk;
  }
}

// Rivals show the fields the controller filled in; the player's row first refills them from the
// Red seat. Passing false keeps BoardScore, so the number still agrees with the row's place.
void LeaderBoardScript::Show(bool withScore) {
  if (IsMyPlayer) {
    HatNum = Prefs::Get(Keys::SeatHat(Seat::Red));
    ColorCount = ColorNumberOf(Seat::Red);
    PlayerName = DisplayNameOf(Seat::Red);
    if (withScore) BoardScore = Prefs::Get(IsWeek ? Keys::kRedWeekScore : Keys::Score(Seat::Red));
    NewColor = PaletteColor(ColorCount);
    if (MyOutline) MyOutline->SetActive(true);
    if (BGImg) BGImg->Tint = Mix(NewColor, Theme::kNight, 0.35f);
  }
  if (NameText) NameText->Set(PlayerName);
  if (ScoreText) ScoreText->Set(GroupDigits(BoardScore));
  if (MyImg) DressHead(*MyImg, {.color = PaletteColor(ColorCount), .hat = HatNum});
}

// The controller.

void LeaderBoardController::Begin() {
  // Read before SetUp, because NewWeek pays by this copy and sets the stored place to 0.
  myNum = Prefs::Get(Keys::kMyTrophy);
  SetUp(Random());
}

// Draws from minScore to most - 1, then cuts down to whole steps: with the defaults and a bound of
// 200, a draw of 199 gives 50 * (199 / 50) = 150. A bound at or below minScore uses minScore
// without a draw, and the max keeps a step of 0 from dividing by zero.
int LeaderBoardController::ScoreUpTo(int most, RandomStream& random) const {
  const int drawn = most > minScore ? random.Int(minScore, most - 1) : minScore;
  return stepSize * (drawn / std::max(stepSize, 1));
}

// The clock comes first, since it decides maxScore, IsNewWeek and the player's weekly score, which
// the row code below reads. Without the web time no week is closed, but rivals still gain, up to
// the maxScore already set.
void LeaderBoardController::SetUp(RandomStream& random) {
  WorldTimeAPI* clock = WorldTimeAPI::Instance();
  if (clock && clock->IsTimeLodaed) {
    // The week's window, its trophy's coins and the trophy given up reach the save together: a kill between them
    // would pay the trophy again at the next visit, or a week later.
    const Payment payment;
    clock->ReadWindow();
    // Either mark means an earlier visit left a window, so the time away can be measured. With
    // neither, a window is opened and the first-visit bound applies.
    if (clock->lastCheastopen != 0 || !Prefs::Get(WorldTimeAPI::kDaysLeft).empty()) {
      clock->SetLastSession();
      maxScore = GainBound(clock->LastSeconds, maxScore);
    } else {
      clock->OnenBoard();
      maxScore = kFirstVisitScore;
    }
    if (WeekGroups[0]) WeekGroups[0]->SetActive(true);
    if (WeekGroups[1]) WeekGroups[1]->SetActive(false);
    clock->SetValue();
    // Runs before the rows are filled, so that they see IsNewWeek and the player's weekly row
    // reads a score of 0.
    if (clock->IsCheastReddy()) NewWeek(random);
  } else {
    if (WeekGroups[0]) WeekGroups[0]->SetActive(false);
    if (WeekGroups[1]) WeekGroups[1]->SetActive(true);
    if (LeaderButtons) {
      for (int tab : {1, 2}) LeaderButtons->At(tab).Interactable = false;
    }
  }

  // Ranking sorts by BoardScore, so the player's two rows get theirs here instead of waiting for
  // their own OnStart.
  if (PlayerScript[0]) PlayerScript[0]->BoardScore = Prefs::Get(Keys::Score(Seat::Red));
  if (PlayerScript[1]) PlayerScript[1]->BoardScore = Prefs::Get(Keys::kRedWeekScore);

  const int rows = static_cast<int>(LeaderBoardScript.size());
  // One key stands for the whole set: StoreRow writes a row's keys together, so a missing colour
  // for row 1 is taken as no rivals saved yet. Rows drawn here get no gain on this visit.
  if (!Prefs::Has(LeaderKeys::Of(1).color)) {
    for (int row = 0; row < rows; ++row) {
      RedrawRow(row, kHats, row < kAllTimeRows ? maxScore : maxScoreWeek, random);
    }
    return;
  }
  // About 64 visits in 100 bring the rivals back with the same looks; the others may change them.
  const bool reload = random.Int(1, 100) <= 64;
  for (int row = 0; row < rows; ++row) {
    if (!LeaderBoardScript[row]) continue;
    class LeaderBoardScript& script = *LeaderBoardScript[row];
    const LeaderKeys keys = LeaderKeys::Of(row);
    // NewWeek has already drawn these rows with their scores, so they skip the gain that would
    // otherwise be added at once.
    const bool justRedrawn = IsNewWeek && row >= kAllTimeRows;
    if (reload) {
      script.ColorCount = Prefs::Get(keys.color);
      script.PlayerName = Prefs::Get(keys.name);
      script.HatNum = Prefs::Get(keys.hat);
      if (justRedrawn) continue;
      script.BoardScore = Prefs::Get(keys.score);
      if (random.Int(1, 10) <= 3) Gain(row, random);
    } else {
      // Colour, name and hat are each drawn anew with a chance of three in ten, so a rival may
      // keep its name and change its hat. The draw is a function so that the random stream is used
      // only when a new value is needed.
      const auto keepOrDraw = [&](auto stored, auto draw) { return random.Int(1, 10) <= 7 ? stored : draw(); };
      script.ColorCount = keepOrDraw(Prefs::Get(keys.color), [&] { return random.Int(1, kPalette - 1); });
      script.PlayerName = keepOrDraw(Prefs::Get(keys.name), [&] { return random.Pick(ScoreButtons->Names); });
      script.HatNum = keepOrDraw(Prefs::Get(keys.hat), [&] { return random.Int(0, kHats - 1); });
      Prefs::Set(keys.color, script.ColorCount);
      Prefs::Set(keys.name, script.PlayerName);
      Prefs::Set(keys.hat, script.HatNum);
      if (justRedrawn) continue;
      script.BoardScore = Prefs::Get(keys.score);
      if (random.Int(1, 10) <= 4) Gain(row, random);
    }
    script.Show();
  }
}

// Adds to the stored score and shows the result, so the row and its key agree. Both tables use
// maxScore: after ten minutes away it is 500, and a gain is 50 to 450.
void LeaderBoardController::Gain(int row, RandomStream& random) {
  class LeaderBoardScript& script = *LeaderBoardScript[row];
  script.BoardScore = Prefs::Add(LeaderKeys::Of(row).score, ScoreUpTo(maxScore, random));
  script.Show();
}

void LeaderBoardController::StoreRow(int row) const {
  const class LeaderBoardScript& script = *LeaderBoardScript[row];
  const LeaderKeys keys = LeaderKeys::Of(row);
  Prefs::Set(keys.color, script.ColorCount);
  Prefs::Set(keys.name, script.PlayerName);
  Prefs::Set(keys.hat, script.HatNum);
  Prefs::Set(keys.score, script.BoardScore);
}

// Makes a whole new rival, stores it and shows it; an empty slot is skipped. Colours come out as 1
// to 23 and hats as 0 to hats - 1, so a bound of 58 allows hat 57. With no list of names the name
// is empty.
void LeaderBoardController::RedrawRow(int row, int hats, int most, RandomStream& random) {
  if (!LeaderBoardScript[row]) return;
  class LeaderBoardScript& script = *LeaderBoardScript[row];
  script.ColorCount = random.Int(1, kPalette - 1);
  script.PlayerName = ScoreButtons && !ScoreButtons->Names.empty() ? random.Pick(ScoreButtons->Names) : "";
  script.HatNum = random.Int(0, hats - 1);
  script.BoardScore = ScoreUpTo(most, random);
  StoreRow(row);
  script.Show();
}

// Runs under the Payment that SetUp holds, so the reset score, the coins and the cleared trophy
// belong to one save. The coins are earned at once; the panel just counts them up. A stored place
// of 0 skips the prize but still renews the rivals. Place 2 takes index 1, 5000 coins.
void LeaderBoardController::NewWeek(RandomStream& random) {
  IsNewWeek = true;
  Prefs::Set(Keys::kRedWeekScore, 0);
  if (WorldTimeAPI* clock = WorldTimeAPI::Instance()) clock->OnenBoard();
  if (myNum >= 1 && myNum <= std::ssize(kTrophyCoins)) {
    CurCoins = kTrophyCoins[myNum - 1];
    CallAfter(CoinCountUp::kDelay, &LeaderBoardController::PlayCount);
    if (WeekTrophyCanvas) WeekTrophyCanvas->SetActive(true);
    for (int place = 0; place < std::ssize(TrophyObject); ++place) {
      if (TextObject[place]) TextObject[place]->SetActive(place == myNum - 1);
      if (TrophyObject[place]) TrophyObject[place]->SetActive(place == myNum - 1);
    }
    Wallet::Earn(CurCoins);
  }
  // Cleared whether or not a prize was paid, so the same place cannot pay again when the next week
  // ends.
  Prefs::Set(Keys::kMyTrophy, 0);
  for (int row = kAllTimeRows; row < std::ssize(LeaderBoardScript); ++row) {
    RedrawRow(row, kNewWeekHats, kNewWeekScore, random);
  }
}

void LeaderBoardController::PlayCount() { CountUp.PlayCount(*this); }

void LeaderBoardController::OnFrame() {
  if (WorldTimeAPI* clock = WorldTimeAPI::Instance(); clock && DaysText && clock->IsTimeLodaed) {
    // The exchange stores the clock's text and returns the one shown before, so the label is set
    // only when the text has changed.
    if (std::exchange(shown_days_, clock->TimerString) != clock->TimerString) DaysText->SetArguments({shown_days_});
  }
  CountUp.Follow(CurCoins, CoinsText.Get(), "+");
}

void LeaderBoardController::OnStep() {
  if (CheckBonus && OlderBonus::Granted(*this, kBonusKind)) GetMoreCoins();
}

// Clears the flag first, so OnStep does not come here again for the same bonus. The extra coins
// are paid by the function given to OlderBonus::Request, so none are added here.
void LeaderBoardController::GetMoreCoins() {
  CheckBonus = false;
  PlaySound("ui/cash");
}

// Closing costs the player nothing, since NewWeek has already paid; it just stops the count.
void LeaderBoardController::CloseGiftCanvas() {
  CountUp.CheckCoins = false;
  if (WeekTrophyCanvas) WeekTrophyCanvas->SetActive(false);
  PlaySound("ui/button");
}

void LeaderBoardController::BonusButton() {
  CountUp.CheckCoins = false;
  CheckBonus = true;
  GameKey = kBonusKind;
  // The amount is copied into the function now, so a later change to CurCoins does not affect it.
  // It pays the prize a second time: 5000 from the week and 5000 more make 10000.
  OlderBonus::Request(GameKey, *this, [coins = CurCoins] { Wallet::Earn(coins); });
  if (WeekTrophyCanvas) WeekTrophyCanvas->SetActive(false);
  PlaySound("ui/button");
}

// The panel.

namespace {

Object& LeftAligned(Object& object) {
  object.Require<UiRect>().Pivot = Anchor::kLeft;
  return object;
}

/// A row's stripe, place, head, name and score; `Script` is the row's component.
template <class Script>
Script& AddRow(Object& content, std::string name) {
  Object& row = AddRect(content, std::move(name), {{}, {kRowWidth, kRowHeight}});
  Script& script = row.Add<Script>();
  Object& panel = AddStretched(row, "Panel", {10, 6});
  Image& stripe = panel.Add<Image>("ui/panel", kStripe1);
  Object& portrait = AddRect(panel, "Portrait", {{kHeadX, 0}, Vec2(112), Anchor::kLeft});
  Object& head = AddHead(AddStage(portrait, "Stage", {0, -14}, 0.68f), kWhite);
  Text& place = AddText(panel, "Place", {{kPlaceX, 0}, {130, 76}, Anchor::kLeft}, "", {.size = 60});
  Text& title = AddText(panel, "Name", {{kNameX, 0}, {820, 78}, Anchor::kLeft}, "", {.size = 56, .align = Align::Left});
  LeftAligned(title.Self());
  Text& score = AddText(panel, "Score", {{-kScoreRight, 0}, {320, 78}, Anchor::kRight}, "",
                        {.size = 56, .color = Theme::kGold, .align = Align::Right});
  score.Self().Require<UiRect>().Pivot = Anchor::kRight;
  script.NameText = title;
  script.ScoreText = score;
  script.NumText = place;
  // The two row types name their fields differently, so the choice is made while compiling; a
  // plain if would not compile for either type.
  if constexpr (std::is_same_v<Script, LeaderBoardScript>) {
    script.BGImg = stripe;
    script.MyImg = head;
    Image& star = AddImage(panel, "Star", {{kPlaceX, 0}, Vec2(96), Anchor::kLeft}, "leaders/star");
    // Moves the star to just before the place number among the panel's children, so that the
    // number is drawn on top of it.
    star.Self().SetSiblingIndex(1);
    star.Self().SetActive(false);
    script.StarImg = star;
    script.Color1 = kStripe1;
    script.Color2 = kStripe2;
  } else {
    script.LineImage = stripe;
    script.Head = head;
    script.Color1 = kStripe1;
    script.Color2 = kStripe2;
    Image& glow = AddImage(panel, "Glow", {{kHeadX, 0}, Vec2(150), Anchor::kLeft}, "ui/glow");
    glow.Self().SetSiblingIndex(1);
    script.BGImage = glow;
  }
  return script;
}

ScrollView& AddTable(Object& parent, std::string name) {
  ScrollView& view = AddScrollView(parent, std::move(name), {});
  Stretch(*view.Self().Parent()).SetOffsets(Vec2(0), {0, -150});
  // The layout stacks rows in child order, which is why ranking moves them with SetSiblingIndex.
  view.Content().Add<ColumnLayout>().FitContent = true;
  return view;
}

void AddTrophyPanel(Object& body, LeaderBoardController& controller) {
  const OlderPrizeScreen prize = AddOlderPrizeScreen(body, "WeekTrophyCanvas", "rewards.trophy-title", Theme::kRed,
                                                     {controller, &LeaderBoardController::CloseGiftCanvas},
                                                     {controller, &LeaderBoardController::BonusButton});
  const std::pair<const char*, const char*> places[] = {{"ui/trophy", "rewards.trophy-1"},
                                                        {"rewards/trophy_silver", "rewards.trophy-2"},
                                                        {"rewards/trophy_bronze", "rewards.trophy-3"},
                                                        {"menu/medal", "rewards.trophy-4"}};
  for (int place = 0; place < 4; ++place) {
    const auto& [picture, term] = places[place];
    controller.TrophyObject[place] =
        AddImage(prize.panel, fmt::format("Trophy{}", place + 1), {OlderPrizeScreen::kPictureAt, Vec2(300)}, picture)
            .Self();
    controller.TextObject[place] = AddLabel(prize.panel, fmt::format("Caption{}", place + 1),
                                            {OlderPrizeScreen::kCaptionAt, {820, 80}}, term, {.size = 52})
                                       .Self();
  }
  controller.CoinsText = prize.coins;
  controller.WeekTrophyCanvas = prize.canvas;
}

/// Starts the leaderboard with its scene: the board's own panel stays closed, and gets no callback, until it is opened.
class LeaderBoardStart : public Component {
 public:
  Ref<LeaderBoardController> Board;

 private:
  void OnStart() override {
    if (Board) Board->Begin();
  }
};

}  // namespace

// Tabs 0 to 2 are Local, Top and Week for the buttons, the handlers and the panels alike, so their
// orders must change together. The trophy panel is added after the tables to lie over them. No
// saved score is read here; that waits for Begin and the rows' own start.
OlderLeaderBoard AddOlderLeaderBoard(Object& body) {
  // The start scene makes the clock, so that its answer is in by the menu; one made here serves the next visit.
  if (!WorldTimeAPI::Instance())
    Scene::Current().Spawn([](Object& clock) { clock.SetName("WorldTime").Add<WorldTimeAPI>(); });
  Object& panel = AddStretched(body, "OlderLeaderBoard");
  ScoreButtons& tabs = panel.Add<ScoreButtons>();
  tabs.Names = ReadJsonAsset("data/leader_names.json").get<std::vector<std::string>>();
  const std::vector<ButtonFace> faces{{Theme::kOrange, "ui/icon_person", "leaders.local", 44},
                                      {Theme::kOrange, "leaders/star", "leaders.all", 44},
                                      {Theme::kOrange, "leaders/cup", "leaders.week", 44}};
  Tabs& buttons = AddTabs(panel, "Tabs", {{-kRowWidth / 2 + 470, -70}, {940, 124}, Anchor::kTop}, faces);
  tabs.CLBg = buttons;
  buttons.Pressed.Subscribe(tabs, [&tabs](int tab) {
    using Handler = void (ScoreButtons::*)();
    constexpr Handler kHandlers[] = {&ScoreButtons::LocalButton, &ScoreButtons::TopButton, &ScoreButtons::WeekButton};
    (tabs.*kHandlers[tab])();
  });

  LeaderBoardController& controller = panel.Add<LeaderBoardController>();
  controller.ScoreButtons = tabs;
  controller.LeaderButtons = buttons;
  const Place info{{kRowWidth / 2 - 250, -70}, {500, 124}, Anchor::kTop};
  Object& week = AddImage(panel, "WeekGroup", info, "ui/pill", Theme::kNight).Self();
  controller.DaysText =
      AddLabel(week, "Days", {{0, 0}, {460, 60}}, "leaders.days-left", {.size = 42, .color = Theme::kCream});
  Object& offline = AddImage(panel, "InternetGroup", info, "ui/pill", Theme::kNight).Self();
  AddImage(offline, "Offline", {{65, 0}, Vec2(84), Anchor::kLeft}, "leaders/offline");
  LeftAligned(AddLabel(offline, "Notice", {{122, 0}, {355, 104}, Anchor::kLeft}, "leaders.offline",
                       {.size = 34, .color = Theme::kCream, .align = Align::Left, .wrap = true})
                  .Self());
  controller.WeekGroups = {week, offline};

  // Local.
  ScrollView& local = AddTable(panel, "LocalTable");
  LocalScoreGroup& group = local.Self().Parent()->Add<LocalScoreGroup>();
  group.ContentTransform = local.Content();
  for (int seat = 0; seat < 4; ++seat) {
    group.Scores[seat] = AddRow<LocalScore>(local.Content(), fmt::format("Seat{}", seat + 1));
  }
  // Top and week.
  ScrollView& top = AddTable(panel, "TopTable");
  ScrollView& weekly = AddTable(panel, "WeekTable");
  tabs.ContentTransform = top.Content();
  tabs.WeekContentTransform = weekly.Content();
  // The list is filled in row order, so a rival's position in it is also the number in its save
  // keys.
  for (int row = 0; row < LeaderBoardController::kAllTimeRows + kWeekRows; ++row) {
    const bool isWeek = row >= LeaderBoardController::kAllTimeRows;
    Row& script = AddRow<Row>((isWeek ? weekly : top).Content(), fmt::format("Leader{}", row));
    script.IsWeek = isWeek;
    script.StarSprites = std::vector<std::string>(isWeek ? 4 : 3, isWeek ? "leaders/cup" : "leaders/star");
    script.StarMetals = isWeek ? kCupMetals : kStarMetals;
    controller.LeaderBoardScript.push_back(script);
    (isWeek ? tabs.WeekPlayers : tabs.Players).push_back(script.Self());
  }
  // The player's rows join the tabs' lists to be ranked among the rivals, but stay out of the
  // controller's LeaderBoardScript list, so redraws and gains pass them by.
  for (int which = 0; which < 2; ++which) {
    const bool isWeek = which == 1;
    Row& script = AddRow<Row>((isWeek ? weekly : top).Content(), isWeek ? "MyWeek" : "MyAllTime");
    script.IsWeek = isWeek;
    script.IsMyPlayer = true;
    script.StarSprites = std::vector<std::string>(isWeek ? 4 : 3, isWeek ? "leaders/cup" : "leaders/star");
    script.StarMetals = isWeek ? kCupMetals : kStarMetals;
    Image& outline = AddImage(script.Self(), "Outline", {{}, {kRowWidth, kRowHeight}}, "ui/frame", Theme::kGold);
    script.MyOutline = outline.Self();
    controller.PlayerScript[which] = script;
    (isWeek ? tabs.WeekPlayers : tabs.Players).push_back(script.Self());
  }
  tabs.ScorePanel = {*local.Self().Parent(), *top.Self().Parent(), *weekly.Self().Parent()};
  for (int tab : {1, 2}) tabs.ScorePanel[tab]->SetActive(false);
  AddTrophyPanel(panel, controller);
  Scene::Current().Spawn(
      [&controller](Object& start) { start.SetName("LeaderBoardStart").Add<LeaderBoardStart>().Board = controller; });
  return {controller, tabs, panel};
}

}  // namespace tumbrelin

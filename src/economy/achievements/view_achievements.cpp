/*
 * Builds the achievements screen: a scroll list with a header at index 0 and one row per
 * achievement after it. Showing the view sorts the achievements and refills the list; a tap on a
 * row goes through its cell to Toggle, which opens or closes it, while a cell collects its own
 * coins. Which row is open is kept in the list's data, not only in the cells, because a cell can
 * be recycled for another row.
 */
#include "economy/achievements/view_achievements.h"

#include "core/save/game_data.h"
#include "core/save/payment.h"
#include "core/session/menu_manager.h"
#include "core/session/wallet.h"
#include "core/widgets/frames.h"
#include "economy/wallet/coin_counter.h"
#include "engine/anim/tween.h"
#include "engine/audio/audio.h"
#include "foundation/tools/tools_manager.h"

namespace tumbrelin {
namespace {

constexpr float kListWidth = 1560;  // pixels
constexpr float kFlashSeconds = 0.5f;
constexpr int kCollectedPerReview = 3;
constexpr float kRowTop = -AchievementData::kSizeCollapse / 2;  // the middle of a closed row, from the top

}  // namespace

std::vector<const AchievementInfo*> SortedAchievements() {
  struct SortInfo {
    const AchievementInfo* info;
    AchievementState number;
    float progress;
  };
  std::vector<SortInfo> sorted;
  for (const AchievementInfo& info : AchievementsData::Instance().AchievementInfos()) {
    sorted.push_back({&info, info.State(), info.Progress()});
  }
  // Larger state values come first, then greater progress: within one state 0.8 precedes 0.3.
  // Entries equal in both keep the table's order, since the sort is stable.
  std::ranges::stable_sort(sorted, [](const SortInfo& a, const SortInfo& b) {
    return a.number != b.number ? a.number > b.number : a.progress > b.progress;
  });
  std::vector<const AchievementInfo*> infos;
  for (const SortInfo& entry : sorted) infos.push_back(entry.info);
  return infos;
}

void CheckForReview() {
  const int collected = AchievementsData::Instance().Count(AchievementState::Collected);
  // Asks at 3, 6, 9 and so on; the test against 0 is needed because 0 also divides by 3 without
  // remainder.
  if (collected > 0 && collected % kCollectedPerReview == 0) ToolsManager::Instance()->RequestReview();
}

// The row.

AchievementRow AddAchievementRow(Object& row, std::string collectName) {
  AchievementRow face;
  // The description lies at a fixed depth from the top and the row cuts off what is outside its
  // bounds, so a change of height alone uncovers or hides it. The other parts hang from the top
  // corners to stay put meanwhile.
  row.Require<UiRect>().Clips = true;
  face.outline = AddStretched(row, "Outline", {2, 0}).With<Image>("ui/panel", Theme::kGold);
  Object& panel = AddStretched(row, "Panel", {8, 6});
  face.panel = panel.Add<Image>("ui/panel", AchievementRow::kCollapsedColor);

  Object& disc =
      AddImage(panel, "Disc", {{110, kRowTop + 4}, Vec2(146), Anchor::kTopLeft}, "ui/disc", Theme::kNight).Self();
  face.icon = AddImage(disc, "Icon", {.size = Vec2(128)}, "");

  face.label = AddLabel(panel, "Label", {{200, kRowTop + 30}, {760, 64}, Anchor::kTopLeft}, {},
                        {.size = 52, .align = Align::Left});
  // Puts the left edge, not the middle, at x = 200, in line with the bar and the description.
  face.label->Self().Require<UiRect>().Pivot = Anchor::kLeft;
  face.progress = AddBar(panel, "Progress", {{200, kRowTop - 36}, {560, 48}, Anchor::kTopLeft}, Theme::kGreen);
  Object& bar = *face.progress->Self().Parent();
  bar.Require<UiRect>().Pivot = Anchor::kLeft;
  face.counter = AddText(bar, "Count", {.size = {520, 46}}, "", {.size = 36});

  Object& reward = AddRect(panel, "Reward", {{-570, kRowTop}, {230, 90}, Anchor::kTopRight});
  face.coin = AddImage(reward, "Coin", {{-80, 0}, Vec2(72)}, "ui/coin");
  face.coinText = AddText(reward, "Amount", {{-36, 0}, {150, 70}}, "",
                          {.size = 54, .color = AchievementRow::kTextNormalColor, .align = Align::Left});
  face.coinText->Self().Require<UiRect>().Pivot = Anchor::kLeft;

  // The button, its locked twin and the collected mark share one place; Show leaves one of them
  // active.
  face.collect = AddButton(panel, std::move(collectName), {{-290, kRowTop + 4}, {300, 128}, Anchor::kTopRight},
                           {Theme::kGreen, "ui/coins", "achievements.collect", 44});
  Button& shut = AddButton(panel, "NonCollect", {{-290, kRowTop + 4}, {300, 128}, Anchor::kTopRight},
                           {Theme::kGrey, "ui/icon_lock", "achievements.collect", 44});
  shut.Interactable = false;
  face.nonCollect = shut.Self();
  Object& done =
      AddImage(panel, "Unlock", {{-290, kRowTop + 4}, {300, 118}, Anchor::kTopRight}, "ui/pill", Theme::kNight).Self();
  AddLabel(done, "Label", {{30, 0}, {190, 70}}, "achievements.collected", {.size = 44, .color = Theme::kGreen});
  face.unlock = done;
  face.mark = AddImage(done, "Mark", {{-100, 0}, Vec2(74)}, "ui/icon_check", Theme::kGreen).Self();

  face.arrow = AddImage(panel, "Arrow", {{-70, kRowTop}, Vec2(64), Anchor::kTopRight}, "ui/icon_next").Self();

  face.description = AddLabel(panel, "Description", {{200, -228}, {1100, 92}, Anchor::kTopLeft}, {},
                              {.size = 44, .color = Theme::kCream, .align = Align::Left, .wrap = true});
  face.description->Self().Require<UiRect>().Pivot = Anchor::kLeft;

  face.white = AddStretched(panel, "White", {4, 4}).Add<Image>("ui/panel", kWhite.WithAlpha(0));
  return face;
}

// Sets both outcomes of each choice, as the same face may have shown another achievement before.
// The openness is left alone; ShowOpenness sets it.
void AchievementRow::Show(const AchievementInfo& info, AchievementState state, float fill) const {
  icon->SetPicture(info.icon);
  coinText->Set(GroupDigits(info.money));
  label->SetTermId(info.label);
  description->SetTermId(info.description);

  const bool collected = state == AchievementState::Collected;
  coin->Tint = kWhite.WithAlpha(collected ? kCollectedAlpha : 1);
  coinText->Tint = kWhite.WithAlpha(collected ? kCollectedAlpha : 1);
  collect->Self().SetActive(state == AchievementState::Unlocked);
  nonCollect->SetActive(state == AchievementState::Locked);
  mark->SetActive(collected);
  unlock->SetActive(collected);
  icon->Tint = state == AchievementState::Locked ? kWhite.WithAlpha(0.7f) : kWhite;

  progress->Fill = Clamp01(fill);
  progress->Tint = collected ? Theme::kGold : Theme::kGreen;
  // A count is shown only for a locked achievement with a key and a target above 1. With 3 stored
  // and a cup of 10 it reads "3 / 10"; min keeps a larger stored number at the cup.
  const bool counts = !info.key.empty() && info.cup > 1 && state == AchievementState::Locked;
  counter->Self().SetActive(counts);
  if (counts) counter->Set(fmt::format("{} / {}", std::min(Prefs::Get(IntKey{info.key}), info.cup), info.cup));
}

// Openness runs from 0, closed, to 1, open; at 0.5 the arrow has turned by -45 degrees and the
// outline is at half opacity.
void AchievementRow::ShowOpenness(float openness) const {
  panel->Tint = Mix(kCollapsedColor, kExpandedColor, openness);
  arrow->SetLocalRotation(-90 * openness);
  outline->SetOpacity(openness);
  description->Self().SetOpacity(openness);
}

void AchievementsCell::OnAttached() {
  Self().Add<Button>().Clicked.Subscribe(*this, &AchievementsCell::OnClick);
  row_ = AddAchievementRow(Self(), "OnCollect");
  row_.collect->Clicked.Subscribe(*this, &AchievementsCell::OnCollect);
}

// Draws the row at rest from its data. The running tween is stopped first, or it would go on
// writing its own openness over the one set here.
void AchievementsCell::RefreshCellView() {
  const AchievementInfo& info = *Data().info;
  achieve_num_ = info.State();
  row_.Show(info, achieve_num_, info.Progress());
  sequence_.Kill();
  ShowOpenness(Data().expanded ? 1 : 0);
}

// Clears what a flash may have left, so the next achievement in this cell starts without the white
// sheet and can be collected.
void AchievementsCell::OnRecycled() {
  sequence_.Kill();
  row_.white->Tint = kWhite.WithAlpha(0);
  locked_ = false;
}

void AchievementsCell::ShowOpenness(float openness) {
  // Kept so that a tween in the other direction starts from here: a row closed at 0.6 fades from
  // 0.6, without a jump.
  openness_ = openness;
  row_.ShowOpenness(openness);
}

void AchievementsCell::Expanded(bool expand) {
  sequence_.Kill();
  const float seconds = expand ? AchievementData::kTimeExpand : AchievementData::kTimeCollapse;
  sequence_ = Tween::Value(*this, openness_, expand ? 1 : 0, seconds, [this](float value) { ShowOpenness(value); })
                  .Eased(Ease::OutQuad)
                  .Unscaled();
}

void AchievementsCell::OnClick() {
  if (!Data().view) return;
  Data().view->ExpandSound();
  Data().view->Toggle(DataIndex());
}

void AchievementsCell::OnCollect() {
  const Payment payment;
  const AchievementInfo& info = *Data().info;
  // Pays once: the first tap sets locked_ and stores Collected, and a tap on an achievement that
  // isn't waiting to be collected ends here.
  if (locked_ || info.State() != AchievementState::Unlocked) return;
  locked_ = true;
  Wallet::Earn(info.money);
  Prefs::Set(IntKey{info.name}, static_cast<int>(AchievementState::Collected));

  // The row takes its collected look after half the flash's time, so the button gives way to the
  // mark under the white.
  Tween::Delayed(*this, kFlashSeconds / 2).Unscaled().Then([this] { RefreshCellView(); });
  // The sheet's opacity rises and falls: a value of 0.25 gives 0.45, 0.5 the peak of 0.9, and 1
  // gives 0.
  Tween::Value(*this, 0, 1, kFlashSeconds,
               [this](float value) { row_.white->Tint = kWhite.WithAlpha(0.9f * (1 - std::abs(2 * value - 1))); })
      .Unscaled()
      .Then([this] { locked_ = false; });
  Tween::Punch(row_.coin->Self(), 0.4f, 0.4f).Unscaled();
  CheckForReview();
  if (Data().view) Data().view->CollectSound();
}

// The header.

Text& AddAchievementsHeader(Object& header) {
  Object& plate = AddStretched(header, "Plate", {8, 10}).With<Image>("ui/panel", Theme::kNight);
  AddImage(plate, "Trophy", {{120, 0}, Vec2(140), Anchor::kLeft}, "ui/trophy");
  Text& count = AddText(plate, "Count", {{215, 26}, {520, 90}, Anchor::kLeft}, "",
                        {.size = 80, .color = Theme::kGold, .align = Align::Left});
  count.Self().Require<UiRect>().Pivot = Anchor::kLeft;
  InTextLanguageBase& hint = AddLabel(plate, "Hint", {{215, -44}, {1240, 56}, Anchor::kLeft}, "achievements.hint",
                                      {.size = 42, .color = Theme::kCream, .align = Align::Left});
  hint.Self().Require<UiRect>().Pivot = Anchor::kLeft;
  return count;
}

// Collected achievements count as unlocked too: of 20 with 15 locked it gives "5 / 20", and
// collecting doesn't change it.
std::string UnlockedCount() {
  const AchievementsData& data = AchievementsData::Instance();
  return fmt::format("{} / {}", data.AchievementInfos().size() - data.Count(AchievementState::Locked),
                     data.AchievementInfos().size());
}

void AchievementsHeaderCell::OnAttached() { count_ = AddAchievementsHeader(Self()); }

void AchievementsHeaderCell::RefreshCellView() { count_->Set(UnlockedCount()); }

// The view.

void ViewAchievements::Initialize() {
  const ViewFrame frame = AddViewFrame(*this, "achievements.title", {*this, &ViewAchievements::OnBack});
  View::Initialize();
  AddCoinCounter(frame.header);
  Object& column = AddViewColumn(frame.body, "AchievementsColumn", 0, kListWidth);
  achievement_scroller_ = AddScrollList(column, "Achievements", {});
  Stretch(*achievement_scroller_->Self().Parent());
  achievement_scroller_->Spacing = 4;
}

void ViewAchievements::OnShowing(const ScreenData&) { ReloadScrollView(); }

void ViewAchievements::OnBack() {
  MenuManager::PlaySound("button-prev");
  ViewManager::Instance()->Show("menu-main");
}

// Rows are sorted here and not on collecting, so a collected row keeps its place until the next
// reload.
void ViewAchievements::ReloadScrollView() {
  ScrollList& list = *achievement_scroller_;
  list.Clear();
  list.Add<AchievementsHeaderCell>({}, AchievementHeaderData::kSize);
  for (const AchievementInfo* info : SortedAchievements()) {
    list.Add<AchievementsCell>({info, *this}, AchievementData::kSizeCollapse);
  }
  list.ReloadData(0);
}

void ViewAchievements::Toggle(int dataIndex) {
  ScrollList& list = *achievement_scroller_;
  const bool expand = !list.DataAt<AchievementsCell>(dataIndex).expanded;
  if (expand) {
    // Starts at 1 because index 0 holds the header, whose data is of another type.
    for (int other = 1; other < list.Count(); ++other) {
      if (other == dataIndex || !list.DataAt<AchievementsCell>(other).expanded) continue;
      // A row that closes out of sight above would pull the tapped one from under the finger.
      const bool inSight = list.CellAt(other) != nullptr;
      // Rows in sight close with an animation; the rest take their size at once, so the position
      // can be corrected right after.
      ResizeRow(other, false, inSight);
      if (!inSight && other < dataIndex) list.SetPosition(list.Position() - AchievementData::SizeDifference());
    }
  }
  ResizeRow(dataIndex, expand, true);
}

void ViewAchievements::ResizeRow(int dataIndex, bool expand, bool animated) {
  ScrollList& list = *achievement_scroller_;
  AchievementData& row = list.DataAt<AchievementsCell>(dataIndex);
  // Set first, as row.Size() below then gives the target size, and a cell bound to this row later
  // draws itself from the flag.
  row.expanded = expand;
  if (auto* cell = static_cast<AchievementsCell*>(list.CellAt(dataIndex))) cell->Expanded(expand);
  if (!animated) return list.SetCellSize(dataIndex, row.Size());
  const float from = expand ? AchievementData::kSizeCollapse : AchievementData::kSizeExpand;
  const float seconds = expand ? AchievementData::kTimeExpand : AchievementData::kTimeCollapse;
  // Uses the same seconds and easing as the cell's own tween, so height and openness move
  // together.
  Tween::Value(*this, from, row.Size(), seconds,
               [this, dataIndex](float size) {
                 // Another reload may have come between.
                 if (dataIndex < achievement_scroller_->Count()) achievement_scroller_->SetCellSize(dataIndex, size);
               })
      .Eased(Ease::OutQuad)
      .Unscaled();
}

void ViewAchievements::CollectSound() { PlaySound("ui/cash", 1, 1.15f); }

void ViewAchievements::ExpandSound() { PlaySound("ui/pop", 0.8f, 1.3f); }

}  // namespace tumbrelin

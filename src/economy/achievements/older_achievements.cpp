/*
 * Builds the older achievements list and runs its rows. A tap on a closed row has the group close
 * all rows, then opens the tapped one after a short delay, and `Resize` animates its height while
 * the column layout places the rows. Collecting checks the state, pays, stores the new state and
 * has the group sort again. `AchieveNum` is the state a row shows and is sorted by; it is read
 * again whenever the row is enabled.
 */
#include "economy/achievements/older_achievements.h"

#include "core/save/game_data.h"
#include "core/save/payment.h"
#include "core/session/wallet.h"
#include "core/widgets/controls.h"
#include "core/widgets/frames.h"
#include "economy/achievements/check_for_achieves.h"
#include "economy/wallet/coin_counter.h"
#include "engine/audio/audio.h"
#include "engine/ui/layout_group.h"

namespace tumbrelin {

// A row.

void AchievementsScript::OnEnabled() {
  // Runs on every showing and dereferences `Info`, which must be set by then. The openness is
  // kept, so a row that was open comes back open.
  AchieveNum = IsTest ? AchievementState::Unlocked : Info->State();
  const float progress = AchieveNum == AchievementState::Locked ? Info->Progress() : 1;
  Row.Show(*Info, AchieveNum, progress);
  Row.ShowOpenness(openness_);
}

void AchievementsScript::AchivmentButton() {
  if (index == 1) {
    PlaySound("ui/pop", kVolume, 1.15f);
    CloseAchive();
    return;
  }
  PlaySound("ui/pop", kVolume, 1.3f);
  // This closes the tapped row too and clears its `opening_`, so the flag has to be set after it.
  // It also cancels another row that was tapped but has not opened yet, leaving only the last one
  // tapped to open.
  if (AchievementsGroup) AchievementsGroup->CloseAchivments();
  opening_ = true;
  CallAfter(kOpenDelay, &AchievementsScript::OpenAchive);
}

void AchievementsScript::OpenAchive() {
  // Taking the flag lets one call open the row; a second one, left by a quick double tap, finds it
  // false and does nothing.
  if (!std::exchange(opening_, false)) return;
  index = 1;
  Resize(true);
}

void AchievementsScript::CloseAchive() {
  opening_ = false;
  // A row that is fully closed has nothing to animate. One that is still shrinking has `index` 0
  // but an openness above 0, and goes on.
  if (index == 0 && openness_ == 0) return;
  index = 0;
  Resize(false);
}

void AchievementsScript::Resize(bool open) {
  resize_.Kill();
  UiRect& rect = Self().Require<UiRect>();
  // Starts from the current openness, so a row that is reversed halfway does not jump. Height
  // follows openness linearly: 0.5 gives 180 + 100 * 0.5 = 230 pixels.
  const float from = openness_;
  resize_ = Tween::Value(*this, from, open ? 1 : 0, kResize,
                         [this, &rect](float openness) {
                           openness_ = openness;
                           rect.SizeDelta.y = kCloseHeight + (kOpenHeight - kCloseHeight) * openness;
                           Row.ShowOpenness(openness);
                         })
                .Eased(Ease::OutQuad)
                .Unscaled();
}

void AchievementsScript::GetAchieve() {
  const Payment payment;
  // The button hides as it pays, but a second finger can come in the same frame.
  if (AchieveNum != AchievementState::Unlocked || (!IsTest && Info->State() != AchievementState::Unlocked)) return;
  Wallet::Earn(Info->money);
  if (UpdateCoins) UpdateCoins();
  // Storing the state is what stops a second payment after the row is shown again; `AchieveNum`
  // below stops one while it stays on show.
  Prefs::Set(IntKey{Info->name}, static_cast<int>(AchievementState::Collected));

  AchieveNum = AchievementState::Collected;
  PlaySound("ui/cash", kVolume, 1.15f);
  Tween::Value(*this, 0, 1, kFlashSeconds, [this](float value) {
    // A flash that rises and falls: the alpha is 0 at the start, 0.45 at a quarter, 0.9 halfway
    // and 0 again at the end.
    Row.white->Tint = kWhite.WithAlpha(0.9f * (1 - std::abs(2 * value - 1)));
  }).Unscaled();
  Tween::Punch(Row.coin->Self(), 0.4f, 0.4f).Unscaled();
  Row.Show(*Info, AchieveNum, 1);
  if (AchievementsGroup) AchievementsGroup->GetPos();
}

// The group.

void AchievementsGroup::OnEnabled() {
  if (CountText) CountText->Set(UnlockedCount());
  // The delay gives the rows time to read their states in their own `OnEnabled`, as the sort
  // depends on them.
  CallAfter(kSortDelay, &AchievementsGroup::GetPos);
}

void AchievementsGroup::CloseAchivments() {
  for (const Ref<AchievementsScript>& row : AS) row->CloseAchive();
}

void AchievementsGroup::GetPos() {
  std::vector<AchievementsScript*> rows;
  for (Object* child : Achievements->Children()) {
    // Children without the script, such as the header, are left out and so never move.
    if (auto* row = child->Get<AchievementsScript>()) rows.push_back(row);
  }
  // Collected has the highest number and comes first. Rows are gathered in their present order, so
  // equals keep that order rather than the catalogue's.
  std::ranges::stable_sort(rows, [](const AchievementsScript* a, const AchievementsScript* b) {
    return static_cast<int>(a->AchieveNum) > static_cast<int>(b->AchieveNum);
  });
  // After the header, which stays first.
  const int first = static_cast<int>(Achievements->Children().size() - rows.size());
  // Placed from the front, so a later move does not disturb the rows already set. With 11 children
  // and 10 rows, `first` is 1 and the rows take places 1 to 10.
  for (int place = 0; place < std::ssize(rows); ++place) rows[place]->Self().SetSiblingIndex(first + place);
}

// The screen.

OlderAchievements AddOlderAchievements(Object& body) {
  constexpr float kListWidth = 1560;  // pixels
  constexpr float kHeaderHeight = 209;
  Object& screen = AddStretched(body, "OlderAchievements");
  CheckForAchieves& checks = screen.Add<CheckForAchieves>();
  AddCoinCounter(body.Parent() ? *body.Parent() : body);

  Object& column = AddViewColumn(screen, "AchievementsColumn", 0, kListWidth);
  ScrollView& view = AddScrollView(column, "Achievements", {});
  Stretch(*view.Self().Parent());
  view.Content().Add<ColumnLayout>(4).FitContent = true;
  AchievementsGroup& group = view.Self().Parent()->Add<AchievementsGroup>();
  group.Achievements = view.Content();
  group.CountText = AddAchievementsHeader(
      AddRect(view.Content(), "Header", {.size = {AchievementsScript::kRowWidth, kHeaderHeight}}));

  for (const AchievementInfo& info : AchievementsData::Instance().AchievementInfos()) {
    Object& object =
        AddRect(view.Content(), info.name, {.size = {AchievementsScript::kRowWidth, AchievementsScript::kCloseHeight}});
    Button& button = object.Add<Button>();
    AchievementsScript& row = object.Add<AchievementsScript>();
    // Points into the catalogue's own vector. That vector is filled only in the constructor, so
    // the pointer stays good as long as the catalogue does; adding entries later would break it.
    row.Info = &info;
    row.AchievementsGroup = group;
    row.Row = AddAchievementRow(object, "GetAchieve");
    button.Clicked.Subscribe(row, &AchievementsScript::AchivmentButton);
    // Collecting has its own button inside the row, apart from the row's own, which opens and
    // closes it.
    row.Row.collect->Clicked.Subscribe(row, &AchievementsScript::GetAchieve);
    group.AS.push_back(row);
  }
  return {group, checks};
}

}  // namespace tumbrelin

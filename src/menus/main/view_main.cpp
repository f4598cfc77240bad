#include "menus/main/view_main.h"

#include "core/localization/in_text_language.h"
#include "core/session/keys.h"
#include "engine/base/random.h"
#include "foundation/ads/mobile_ads_manager.h"
#include "foundation/time/date_time_helper.h"
#include "foundation/tools/links.h"
#include "foundation/tools/tools_manager.h"
#include "foundation/ui/screens/popup_manager.h"
#include "menus/navigation.h"
#include "menus/setup/view_request.h"

namespace tumbrelin {
namespace {

using std::chrono::days;

constexpr int kStreakDays = 5;
constexpr int kTopLevel = 50;

struct NotifMessage {
  std::string_view title, body;
};
constexpr NotifMessage kDailyNotifMessages[] = {{"menu.notice1.title", "menu.notice1.body"},
                                                {"menu.notice2.title", "menu.notice2.body"}};

struct Level {
  int number = std::clamp(Prefs::Get(Keys::kCurLevel), 0, kTopLevel);
  float points = Prefs::Get(Keys::kCurPoints);

  float Need() const { return number * 50.f + 50; }
  bool CanRise() const { return number < kTopLevel && points >= Need(); }
  int RiseCoins() const { return number * 200 + 200; }
};

/// Less than one whole `Unit` is left until the time under a key.
template <class Unit>
bool IsDue(const StringKey& key) {
  return DateTimeHelper::GetFromPreferences(key) - DeviceNow() < Unit(1);
}

/// Below 0 if a day has been missed, and above 0 if today's reward has been taken.
auto DaysToDailyReward() {
  const LocalTime next = DateTimeHelper::GetFromPreferences(Keys::kNextRewardDay, true);
  return std::chrono::duration_cast<days>(next - DateTimeHelper::Today()).count();
}

}  // namespace

void ViewMain::OnShowing(const ScreenData&) {
  const Ref<Object> chosen = RandomLook().Pick(Backgrounds);
  for (const Ref<Object>& background : Backgrounds) background->SetActive(background == chosen);
  RefreshSocial();
  RefreshSpin();
  RefreshFreeCoins();
  RefreshDaily();
  RefreshNewLevel();
  CustomStick->SetActive(!Prefs::IsSet(Keys::kNewSticker));
  MobileAdsManager::Instance()->OnRewardAdLoaded.Subscribe(*this, &ViewMain::RefreshFreeCoins);
}

void ViewMain::OnHiding() { MobileAdsManager::Instance()->OnRewardAdLoaded.Unsubscribe(*this); }

void ViewMain::RefreshSocial() {
  const bool isRussian = InTextLanguageBase::LanguageGlobal() == "Russian";
  SocialButtons[0]->SetActive(isRussian);
  SocialButtons[1]->SetActive(!isRussian);
}

void ViewMain::RefreshSpin() { SpinGameObject->SetActive(IsDue<std::chrono::hours>(Keys::kNextSpin)); }

void ViewMain::RefreshFreeCoins() {
  const bool hasAdvert = MobileAdsManager::Instance()->RewardAdState() == AdState::Loaded;
  FreeCoinsButton->SetActive(hasAdvert && IsDue<std::chrono::minutes>(Keys::kNextFreeCoins));
}

void ViewMain::RefreshDaily() { DailyBadge->SetActive(DaysToDailyReward() <= 0); }

void ViewMain::RefreshNewLevel() {
  const Level level;
  PlayerLevelCount->Set(level.number);
  PlayerLevelCount->SetEnabled(!level.CanRise());
  PlayerLevelFillImage->Fill = Clamp01(level.points / level.Need());
  PlayerLevelLightCircle->SetActive(level.CanRise());
  PlayerLevelAnimation->SetActive(level.CanRise());
}

void ViewMain::OnAdventureGame() {
  MenuManager::Instance()->Game = GameState::Adventure;
  GoForward("menu-request", {ViewRequest::Type::PlayersAdventureCount});
}

void ViewMain::OnQuickGame() {
  MenuManager::Instance()->Game = GameState::Quick;
  GoForward("menu-quick");
}

void ViewMain::OnTournamentGame() {
  MenuManager::Instance()->Game = GameState::Tournament;
  GoForward("menu-request", {ViewRequest::Type::PlayersCount});
}

void ViewMain::OnCustomize() {
  Prefs::Set(Keys::kNewSticker, 1);
  GoForward("menu-customization");
}

void ViewMain::OnAchievements() { GoForward("menu-achievements"); }

void ViewMain::OnLeaders() { GoForward("menu-leaders"); }

void ViewMain::OnSettings() {
  OpenPopup("menu-settings", {}, {*this, [this](bool, const ScreenData&) { RefreshSocial(); }});
}

void ViewMain::OnSpin() {
  const Vec2 position = (SpinGameObject->Position() - Self().Position()) * kPixelsPerUnit;
  SpinGameObject->SetActive(false);
  OpenPopup("menu-spin-wheel", {position}, {*this, [this](bool, const ScreenData&) { RefreshSpin(); }});
}

void ViewMain::OnFreeCoins() {
  const auto onClosed = [this](bool cancelled, const ScreenData&) {
    if (!cancelled) RefreshFreeCoins();
  };
  OpenPopup("menu-free-coins", {}, {*this, onClosed});
}

void ViewMain::OnDailyReward() {
  const auto daysLeft = DaysToDailyReward();
  const int stored = Prefs::Get(Keys::kRewardDay);
  const int day = daysLeft < 0 || stored < 0 || stored >= kStreakDays ? 0 : stored;
  const auto onClosed = [this, day](bool, const ScreenData& outData) {
    if (outData.IsTrue()) AdvanceStreak(day);
  };
  OpenPopup("menu-daily-reward", {day, daysLeft > 0}, {*this, onClosed});
}

void ViewMain::AdvanceStreak(int collectedDay) {
  Prefs::Set(Keys::kRewardDay, (collectedDay + 1) % kStreakDays);
  DateTimeHelper::SetToPreferences(DateTimeHelper::Today() + days(1), Keys::kNextRewardDay);
  RemindOfDailyReward(DeviceNow() + days(1));
  RefreshDaily();
}

void ViewMain::RemindOfDailyReward(LocalTime time) {
  const NotifMessage& message = RandomLook().Pick(kDailyNotifMessages);
  ToolsManager::Instance()->CancelNotification("daily");
  ToolsManager::Instance()->SendNotification("daily", Translate(message.title), Translate(message.body), time);
}

void ViewMain::OnNewLevel() {
  const Level level;
  if (!level.CanRise()) return GoForward("menu-profile");
  PopupManager::Instance()->Show("menu-new-level", {level.number + 1, level.RiseCoins()},
                                 {*this, [this](bool, const ScreenData&) { RefreshNewLevel(); }});
}

void ViewMain::OnSocial(std::string_view social) {
  MenuManager::PlaySound("button-next");
  OpenLink(social == "vk" ? Link::VK : Link::Facebook);
}

}  // namespace tumbrelin

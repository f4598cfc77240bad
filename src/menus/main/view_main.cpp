/*
 * Runs the home screen: on each showing it picks one background at random, sets the reward
 * buttons, the badge and the shop sticker from saved state, and asks for the shop's pictures ahead
 * of time. The click handlers choose a match mode or lead to another screen. Popups that can
 * change what is shown here take a callback, which runs the matching refresh again when they
 * close.
 */
#include "menus/main/view_main.h"

#include "core/localization/in_text_language.h"
#include "core/session/keys.h"
#include "core/session/menu_manager.h"
#include "economy/achievements/profile_level.h"
#include "economy/customization/item_previews.h"
#include "economy/rewards/timed_rewards.h"
#include "engine/base/random.h"
#include "engine/render/picture_prefetch.h"
#include "foundation/ads/mobile_ads_manager.h"
#include "foundation/tools/links.h"
#include "foundation/ui/screens/popup_manager.h"
#include "foundation/ui/screens/view_manager.h"
#include "menus/navigation.h"
#include "menus/setup/view_request.h"

namespace tumbrelin {

void ViewMain::OnShowing(const ScreenData&) {
  const Ref<Object> chosen = RandomLook().Pick(Backgrounds);
  for (const Ref<Object>& background : Backgrounds) background->SetActive(background == chosen);
  RefreshSocial();
  RefreshSpin();
  RefreshFreeCoins();
  RefreshDaily();
  // OnCustomize sets this key, so the sticker goes at the next showing rather than at the click.
  CustomStick->SetActive(!Prefs::IsSet(Keys::kNewSticker));
  MobileAdsManager::Instance()->OnRewardAdLoaded.Subscribe(*this, &ViewMain::RefreshFreeCoins);
  // The shop opens on the colours, with more pictures than any other screen.
  PrefetchPictures(PicturesIn(ViewManager::Instance()->GetView("menu-customization")->Self()));
  PrefetchPictures(PicturesOf(CustomizeType::Color));
}

// Pairs with the subscription in OnShowing, so adverts that load behind another screen do not
// touch the button.
void ViewMain::OnHiding() { MobileAdsManager::Instance()->OnRewardAdLoaded.Unsubscribe(*this); }

void ViewMain::RefreshSocial() {
  const bool isRussian = InTextLanguageBase::LanguageGlobal() == "Russian";
  SocialButtons[0]->SetActive(isRussian);
  SocialButtons[1]->SetActive(!isRussian);
}

void ViewMain::RefreshSpin() { SpinGameObject->SetActive(WheelTimer::IsDue()); }

// Needs both a loaded advert and coins that are due. An advert may load while the screen is open,
// which is why this also runs from the manager's event.
void ViewMain::RefreshFreeCoins() {
  const bool hasAdvert = MobileAdsManager::Instance()->RewardAdState() == AdState::Loaded;
  FreeCoinsButton->SetActive(hasAdvert && FreeCoins::AreDue());
}

void ViewMain::RefreshDaily() { DailyBadge->SetActive(!DailyStreak::Today().collected); }

// The mode is set before the next view is shown, so code that runs during the showing already
// finds it.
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
  // The language decides which social button shows, so it is checked again once the settings
  // close.
  OpenPopup("menu-settings", {}, {*this, [this](bool, const ScreenData&) { RefreshSocial(); }});
}

void ViewMain::OnSpin() {
  // The wheel popup gets the button's place relative to this view, in pixels: a button 3 units to
  // the left gives x = -3 * kPixelsPerUnit.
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
  const DailyStreak streak = DailyStreak::Today();
  // The streak is captured by value, so the day that advances is the one the popup was opened
  // with.
  const auto onClosed = [this, streak](bool, const ScreenData& outData) {
    if (outData.IsTrue()) streak.Advance();
    RefreshDaily();
  };
  OpenPopup("menu-daily-reward", {streak.day, streak.collected}, {*this, onClosed});
}

void ViewMain::OnNewLevel() {
  const ProfileLevel profile = ProfileLevel::Current();
  // With no level to gain the click leads to the profile; otherwise a player of level 4 is offered
  // level 5.
  if (!profile.CanLevelUp()) return GoForward("menu-profile");
  PopupManager::Instance()->Show("menu-new-level", {profile.level + 1, profile.CoinsReward()});
}

void ViewMain::OnSocial(std::string_view social) {
  MenuManager::PlaySound("button-next");
  OpenLink(social == "vk" ? Link::VK : Link::Facebook);
}

}  // namespace tumbrelin

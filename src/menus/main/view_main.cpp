#include "menus/main/view_main.h"

#include "core/widgets/frames.h"
#include "economy/wallet/coin_counter.h"

namespace tumbrelin {

void ViewMain::Initialize() {
  View::Initialize();
  AddCoinCounter(Self());
  const auto add = [this](std::string name, Vec2 at, std::string icon, std::function<void()> open) {
    AddButton(Self(), std::move(name), {at, Vec2(200)}, {.icon = std::move(icon)}).Clicked.Subscribe(*this, open);
  };
  const auto view = [](const char* id) { return [id] { ViewManager::Instance()->Show(id); }; };
  const auto popup = [](const char* id, ScreenData data = {}) {
    return [id, data] { PopupManager::Instance()->Show(id, data); };
  };
  add("OnCustomize", {-360, 120}, "ui/crown", view("menu-customization"));
  add("OnAchievements", {-120, 120}, "ui/star", view("menu-achievements"));
  add("OnLeaders", {120, 120}, "ui/trophy", view("menu-leaders"));
  add("OnNewLevel", {360, 120}, "ui/icon_person", view("menu-profile"));
  add("OnSpin", {-240, -120}, "ui/icon_restart", popup("menu-spin-wheel", {Vec2(-240, -120)}));
  add("OnDailyReward", {0, -120}, "ui/icon_clock", popup("menu-daily-reward", {0, false}));
  add("OnFreeCoins", {240, -120}, "ui/coins", popup("menu-free-coins"));
}

}  // namespace tumbrelin

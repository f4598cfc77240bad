#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "core/save/game_data.h"
#include "drive/driver.h"
#include "engine/base/services.h"
#include "engine/objects/scene.h"
#include "engine/time/clock.h"
#include "engine/ui/rect.h"
#include "foundation/ads/house_ad_screen.h"
#include "support/on_disk.h"

namespace tumbrelin {

/// An advert that stays until the test closes it, which grants its reward; or, while `refuse`, none at all.
struct HeldAdvert : HouseAdScreen {
  bool Show(bool, std::function<void()> onClosed) override {
    if (refuse) return false;
    close = std::move(onClosed);
    ++shown;
    return true;
  }
  std::function<void()> close;
  bool refuse = false;
  int shown = 0;
};

/// The menu scene with an empty canvas of its own on top, for an older screen to be built on, and its adverts held.
struct OlderMenu {
  explicit OlderMenu(DriverOptions options = {}) : drive(options) { Services::Provide<HouseAdScreen>(advert); }
  /// Opens the menu, again too, with a fresh canvas.
  Object& Open() {
    drive.Load("MenuScene");
    drive.Wait(1);
    canvas = AddCanvas(Scene::Current(), "Older", 10);
    return *canvas;
  }
  /// Lets the screens just built start.
  void Start() { drive.Wait(0.1f); }
  void CloseAdvert() {
    drive.Wait(0.1f);
    ASSERT_TRUE(advert->close);
    std::exchange(advert->close, {})();
    drive.Wait(0.2f);
  }
  static int Saves() { return GameData::Instance()->SaveNum(); }
  static GameTimeClock& Device() { return static_cast<GameTimeClock&>(Clock::Current()); }

  Driver drive;
  std::shared_ptr<HeldAdvert> advert = std::make_shared<HeldAdvert>();
  Ref<Object> canvas;
};

}  // namespace tumbrelin

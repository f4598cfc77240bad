/*
 * Puts the runtime, the services and the scene table together, then opens a first scene. The
 * constructor does the assembly; after it, control comes in through Boot, which loads scene 0, or
 * through StartAt, which does the start scene's work by hand and then loads a named scene. Both
 * call LoadPendingScene themselves instead of leaving the load pending, and started_ keeps the
 * start-up work from being done twice.
 */
#include "app/game.h"

#include <utility>

#include "app/scene_list.h"
#include "core/startup/house_ad_card.h"
#include "core/startup/lasting_objects.h"
#include "economy/achievements/achievements_manager.h"
#include "engine/base/services.h"
#include "engine/objects/scene.h"
#include "engine/objects/scenes.h"
#include "foundation/net/fake_web_client.h"
#include "foundation/time/fake_ntp_client.h"
#include "foundation/time/world_time_api.h"
#include "platform/fonts.h"
#include "platform/services/cloud_folder.h"
#include "platform/services/desktop_services.h"
#include "platform/services/local_ad_provider.h"
#include "platform/system_clock.h"

namespace tumbrelin {

// The runtime reads options_, not the moved-from parameter. That works because options_ is
// declared before runtime_ and so is initialised first.
Game::Game(GameOptions options)
    : options_(std::move(options)),
      runtime_({.dataFolder = options_.dataFolder,
                .seed = options_.seed,
                .systemLanguage = options_.systemLanguage,
                .debugKeys = options_.debugKeys}) {
  InstallServices();
  RegisterScenes(options_.classic ? MenuGeneration::Classic : MenuGeneration::Newer);
}

void Game::Boot() {
  started_ = true;
  Scenes::Load(0);
  runtime_.LoadPendingScene();
}

void Game::StartAt(std::string_view scene) {
  SkipStartScene();
  Scenes::Load(scene);
  runtime_.LoadPendingScene();
}

void Game::SkipStartScene() {
  // exchange hands back the old value, so the first call goes on, while a later one, or one after
  // Boot, returns here.
  if (std::exchange(started_, true)) return;
  Scene& scene = Scene::Current();
  StartWithoutIntro(scene);
  scene.Build([&] { AddAchievementsManager(scene); });
}

void Game::InstallServices() {
  InstallFonts();
  if (options_.clockStart) {
    Services::Provide<Clock>(std::make_shared<GameTimeClock>(*options_.clockStart));
  } else {
    Services::Provide<Clock>(std::make_shared<SystemClock>());
  }
  Services::Provide<AdProvider>(std::make_shared<LocalAdProvider>());
  Services::Provide<HouseAdScreen>(std::make_shared<HouseAdCard>());
  if (!options_.cloudFolder.empty()) {
    const auto mode = options_.offline ? BackgroundJobs::Mode::AtOnce : BackgroundJobs::Mode::InOrder;
    Services::Provide<GamesService>(std::make_shared<CloudFolder>(options_.cloudFolder, mode));
  }
  if (options_.offline) {
    Services::Get<FakeNtpClient>().Connected = options_.netTime;
    // The older leaderboard's web time asks once, at the start.
    if (options_.netTime) {
      // Written once, from the clock as it stands now, so the clock has to be in place before this
      // point. The page does not follow it afterwards.
      Services::Get<FakeWebClient>().Pages[WorldTimeAPI::ConfiguredUrl()] =
          WorldTimeAPI::Reply(ToLocalTime(Clock::Current().UtcNow()));
    }
  } else {
    ProvideDesktopServices();
  }
}

}  // namespace tumbrelin

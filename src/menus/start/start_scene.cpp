/*
 * Builds the start scene: first the lasting objects and the achievements manager, then a canvas
 * with the sky, the rays, the intro show and the loading text, and last a canvas for popups. The
 * IntroManager is handed both the show and the loading text, and nothing in this code plays the
 * show.
 */
#include "menus/start/start_scene.h"

#include "core/localization/intro_language.h"
#include "core/startup/intro_manager.h"
#include "core/startup/lasting_objects.h"
#include "core/widgets/widgets.h"
#include "economy/achievements/achievements_manager.h"
#include "menus/consent/consent_popups.h"
#include "menus/consent/popup_policy.h"
#include "menus/start/intro_show.h"

namespace tumbrelin {
namespace {

Object& AddLoadingText(Object& canvas) {
  Object& corner = AddRect(canvas, "LoadingText", {{28, 56}, Vec2(0), Anchor::kBottomLeft}).With<FadeIn>();
  IntroLanguage& language = corner.Add<IntroLanguage>();
  // The flags start hidden and are stored in the order of LanguagesArray, so index 0 in Languages
  // is the first name there.
  for (int id = 0; std::string_view name : LanguagesArray) {
    Image& flag = AddImage(corner, std::string(name), {{45, 0}, {90, 64}}, fmt::format("flags/{}", name));
    language.Languages[id++] = flag.Self().SetActive(false);
  }
  language.Points =
      AddLabel(corner, "Points", {{360, 0}, {500, 70}}, "start.loading", {.size = 46, .align = Align::Left});
  return corner;
}

}  // namespace

void BuildStartScene(Scene& scene) {
  AddLastingObjects(scene);
  AddAchievementsManager(scene);

  Object& canvas = AddCanvas(scene, "Start");
  AddStretched(canvas, "Sky").Add<Image>("start/sky").Cover = true;
  AddRays(canvas, {0, 150}, 2900, kWhite.WithAlpha(0.16f));

  IntroManager& intro = scene.Add("IntroManager").Add<IntroManager>();
  intro.Animation = AddIntroShow(canvas);
  intro.LoadingText = AddLoadingText(canvas);

  PopupManager& popups = AddCanvas(scene, "Popups", 10).Add<PopupManager>();
  popups.Register<PopupPolicy>("policy");
  popups.Register<PopupPersonalizedIntro>("personalized");
}

}  // namespace tumbrelin

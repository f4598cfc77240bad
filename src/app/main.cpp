/*
 * Runs the program from the command line to the exit status. main fills an Arguments through the
 * options and hands it to Play, which builds the Game, resolves the scene name, opens the window
 * around the set-up of the first scene, and turns the window loop until it stops. A wrong scene
 * name ends the run before a window opens. Play's locals own the game, the speakers and the
 * display, so the order in which they are declared is, reversed, the order in which they go.
 */
#include <cstdlib>
#include <random>

#include "app/command_line.h"
#include "app/game.h"
#include "app/scene_list.h"
#include "core/session/match.h"
#include "engine/base/services.h"
#include "engine/objects/scene.h"
#include "engine/objects/scenes.h"
#include "engine/render/camera.h"
#include "engine/render/picture_prefetch.h"
#include "engine/runtime.h"
#include "platform/audio/speakers.h"
#include "platform/display.h"
#include "platform/image_files.h"
#include "platform/user_environment.h"
#include "platform/window_loop.h"

namespace tumbrelin {
namespace {

constexpr Vec2 kWindowSize{1280, 720};

struct Arguments {
  std::string scene;
  int players = 1;
  bool bots = false;
  std::string data = DefaultDataFolder();
  std::string cloud;
  bool fullscreen = false;
  bool debugKeys = false;
  bool classic = false;
};

// The options keep references to the fields and write them during the parse, so `arguments` must
// stay in place until that is over. Through needs(scene), --players or --bots without --scene is a
// usage error.
void Declare(CLI::App& app, Arguments& arguments) {
  auto* scene = app.add_option("--scene", arguments.scene, "Go straight to this scene or game, such as Sumo2 or hammer")
                    ->type_name("NAME");
  // The check compares the text as typed, so 0, 5 and 02 are all refused.
  app.add_option("--players", arguments.players, "How many people play it (default 1)")
      ->check(CLI::IsMember({"1", "2", "3", "4"}).description(""))
      ->type_name("1-4")
      ->needs(scene);
  app.add_flag("--bots", arguments.bots, "Bots take the empty seats")->needs(scene);
  app.add_option("--data", arguments.data, "Keep settings and the save here (default $XDG_DATA_HOME/tumbrelin)")
      ->type_name("DIR");
  app.add_option("--cloud", arguments.cloud, "Keep the cloud save in this folder, one that you sync")->type_name("DIR");
  app.add_flag("--fullscreen", arguments.fullscreen, "Start in full screen (F11 switches)");
  app.add_flag("--debug-keys", arguments.debugKeys, "Let A, Space and Q work as the developers' shortcuts");
  app.add_flag("--classic", arguments.classic, "Start with the older start screen and the panel menu");
  app.set_version_flag("--version", "Tumbrelin " TUMBRELIN_VERSION);
}

/// Leaves the session as the menu does for a quick game.
void SetUpQuickGame(int players, bool bots) {
  // Comes first, so that whatever it resets cannot undo the three values set after it.
  ClearMatch();
  Prefs::Set(Keys::kPlayerNumers, players);
  Prefs::Set(Keys::kNeedBot, bots);
  Prefs::Set(Keys::kIsCups, static_cast<int>(MatchMode::Quick));
}

int Play(const Arguments& arguments) {
  WindowLoop::QuitOnSignals();
  // TUMBRELIN_OFFLINE counts as soon as it is set, even to an empty value. clockStart keeps its
  // default, so the game runs on the computer's clock.
  Game game({.dataFolder = arguments.data,
             .cloudFolder = arguments.cloud,
             .seed = std::random_device()(),
             .systemLanguage = SystemLanguage(),
             // As the tests run it: no network, and the desktop's dialogs and browser stand aside.
             .offline = std::getenv("TUMBRELIN_OFFLINE") != nullptr,
             .debugKeys = arguments.debugKeys,
             .classic = arguments.classic});
  // Needs the table that the Game constructor has filled. Past the check that follows, `scene`
  // holds a value whenever a name was given.
  const std::optional<std::string> scene = arguments.scene.empty() ? std::nullopt : FindScene(arguments.scene);
  if (!arguments.scene.empty() && !scene) {
    std::string known;
    for (const SceneEntry& entry : Scenes::All()) known += " " + entry.name;
    Log::Error("There is no scene named \"{}\". The scenes are:{}", arguments.scene, known);
    return kBadUsageStatus;
  }

  // Opening the window and the graphics driver takes a while and needs nothing of the first scene: meanwhile that is
  // set up and runs its first frame, and the pictures that it shows are read on another thread, so that drawing the
  // frame only hands them over.
  std::shared_ptr<Speakers> speakers;
  const auto readAhead = std::make_shared<ImageFiles>();
  // Captures by reference: the locals that it uses are declared before the display and so outlive
  // it. `speakers` is empty until this has run.
  const auto setUpFirstScene = [&] {
    speakers = std::make_shared<Speakers>();
    Services::Provide<AudioDevice>(speakers);
    if (!arguments.fullscreen) Screen::SetSize(kWindowSize);
    if (arguments.scene.empty()) {
      game.Boot();
    } else {
      // Goes before StartAt, which loads the scene at once, so that the scene finds these values
      // already set.
      SetUpQuickGame(arguments.players, arguments.bots);
      game.StartAt(*scene);
    }
    Runtime::Current().RunFrame();
    std::vector<std::filesystem::path> pictures;
    for (Object* root : Scene::Current().Roots())
      std::ranges::copy(PictureFilesShownIn(*root), back_inserter(pictures));
    readAhead->ReadAhead(pictures);
  };
  std::string error;
  const auto display = Display::OpenWindow(kWindowSize, arguments.fullscreen, error, {setUpFirstScene, readAhead});
  if (!display) {
    Log::Error("{}", error);
    return EXIT_FAILURE;
  }
  display->Draw();
  Log::Info("Tumbrelin {} is running, with its data in {}", TUMBRELIN_VERSION, arguments.data);

  // The loop gets a plain pointer. `speakers` is declared earlier and still owns the object when
  // the loop is destroyed.
  WindowLoop loop(*display, speakers.get());
  while (loop.Turn()) {
  }
  return EXIT_SUCCESS;
}

}  // namespace
}  // namespace tumbrelin

int main(int argc, char** argv) {
  CLI::App app("Tumbrelin: party games for one to four people on one screen.", "tumbrelin");
  tumbrelin::Arguments arguments;
  tumbrelin::Declare(app, arguments);
  // An optional that holds 0, as after --help, still counts as a status, so the program ends here
  // without building a Game.
  if (const auto status = tumbrelin::ParseCommandLine(app, argc, argv)) return *status;
  return tumbrelin::Play(arguments);
}

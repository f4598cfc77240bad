#pragma once

#include <concepts>

#include "core/minigame/game_camera.h"
#include "core/minigame/player_switcher.h"
#include "minigames/kit/last_standing_controller.h"
#include "minigames/kit/round_banners.h"
#include "minigames/kit/seat_controls.h"
#include "minigames/kit/timed_score_controller.h"
#include "minigames/kit/winner_display.h"

namespace tumbrelin {

enum class Controls { Stick, Button, None };

struct RoundSetup {
  std::string game;  ///< Its id in the catalogue, which names its play counter.
  Controls controls = Controls::Stick;
  std::string buttonIcon = "ui/icon_hand";
  std::string goal;   ///< The term of the line that says what to do.
  std::string music;  ///< A tune.
  /// The looped sound of the place ("ambient/pond"), which goes on under the end panel once the music has stopped.
  std::string ambience;
  float halfHeight = 5;
  Costume costume;      ///< For the winner displays.
  bool wintry = false;  ///< A frozen map, which counts towards the achievement for nine of them.
  /// Where the end-round offer stands: clear of the play, which may go on under it.
  Place endRoundOffer = kEndRoundOfferPlace;
};

/// Where the seats start.
struct StartPlaces {
  PerSeat<Vec2> positions;
  /// In degrees. Without them everyone faces the centre.
  std::optional<PerSeat<float>> headings;
  float markerHeight = 1.55f;  ///< Of the arrow over a human's player.
};

/// One step of a lesson page: a picture over the line that says it.
struct LessonStep {
  std::string_view picture;
  std::string term;
};

/// A lesson page of steps side by side, for `RoundKit::AddTutorial`.
Builder LessonPage(std::vector<LessonStep> steps);

/// Builds all that the rounds have in common: camera, music, controls, countdown, pause, result and end panels.
///
///     RoundKit kit(scene, {.game = "yard", .goal = "yard.goal", .music = "meadow"});
///     kit.AddController<YardGameController>();
///     kit.AddPlayers({CornerPlaces({4, 2})}, BuildFarmer);
class RoundKit {
 public:
  /// Fills a seat's object, which is hidden until it is seated, and returns its player component.
  using PlayerBuilder = std::function<SeatPlayer&(Object&, Seat)>;

  RoundKit(Scene& scene, RoundSetup setup);

  /// The first call. Every round gets its end-round offer and the watch that makes it when the round stands still; a
  /// timed one also gets its scoreboard.
  template <std::derived_from<RoundController> T>
  T& AddController() {
    T& controller = camera_.Add<T>();
    Wire(controller);
    if constexpr (std::derived_from<T, TimedScoreController>) controller.Board = AddScores(true);
    return controller;
  }

  /// Makes all four seats' players and controls; those in play are switched on at seating.
  void AddPlayers(const StartPlaces& places, const PlayerBuilder& build);

  /// A scoreboard, for a controller that is not given one.
  Scoreboard& AddScores(bool withClock);
  /// Declares an object at the top of the screen, such as the scores: it makes way for the line of what to do, and
  /// stays in view over the result.
  void AddTopBar(Object& bar);
  /// Shows an object, such as a row of hearts, only if its seat is in play.
  void ShowWithSeat(Seat seat, Object& object);
  /// Has each seat's object change places with its opposite number's under the side switch, as the players do.
  void SwitchWithSeats(const PerSeat<Ref<Object>>& objects, PlayerSwitcher::Options options = {});
  /// Holds the round back behind a lesson until `key` is set.
  void AddTutorial(IntKey key, const Builder& fillPage);

  Object& CameraObject() const { return camera_; }
  /// The canvas of the controls and scores, and the one above it with the result.
  Object& Hud() const { return hud_; }
  Object& Overlay() const { return overlay_; }
  PlayerSwitcher& Switcher() const { return switcher_; }

 private:
  void Wire(RoundController& controller);
  Ref<Object> AddControl(SeatPlayer& player);

  Scene& scene_;
  RoundSetup setup_;
  Object& camera_;
  PlayerSwitcher& switcher_;
  Object& hud_;
  Object& overlay_;
  Ref<RoundController> controller_;
  Ref<MakesWay> goal_line_;
  Ref<ResultPanel> result_;
};

}  // namespace tumbrelin

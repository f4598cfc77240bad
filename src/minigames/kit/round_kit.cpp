/*
 * Assembles the parts that rounds share and connects them to the controller and the side switcher.
 * The constructor makes the camera, switcher and canvases; `Wire` then adds the banners, panels
 * and pause button, and `AddPlayers` the seats with their controls. Seat objects are made hidden,
 * and the controller's `PreStart` shows those in play. `Wire` must come before the other calls,
 * because they use the controller, goal line and result panel that it stores.
 */
#include "minigames/kit/round_kit.h"

#include "core/catalogue/mini_games_data.h"
#include "core/minigame/game_end_buttons.h"
#include "core/minigame/pause_script.h"
#include "core/widgets/widgets.h"
#include "minigames/kit/frozen_achieve.h"
#include "minigames/kit/round_banners.h"
#include "minigames/kit/seat_figure.h"
#include "minigames/kit/standstill_watch.h"

namespace tumbrelin {
namespace {

constexpr int kOverlayOrder = 10;

// An unknown id is logged and gives a default key, so the round is still built.
IntKey PlayCounterOf(const std::string& game) {
  if (const MiniGameInfo* info = MiniGamesData::Instance().Game(game)) return {info->profile};
  Log::Error("The catalogue has no game \"{}\"", game);
  return {};
}

}  // namespace

// The switcher is added before the controller, so that it has moved the seats by the time they are switched on.
RoundKit::RoundKit(Scene& scene, RoundSetup setup)
    : scene_(scene),
      setup_(std::move(setup)),
      camera_(AddGameCamera(scene, setup_.halfHeight)),
      switcher_(camera_.Add<PlayerSwitcher>()),
      hud_(AddCanvas(scene, "Hud")),
      overlay_(AddCanvas(scene, "Overlay", kOverlayOrder)) {
  AddCurtain(scene);
  if (setup_.wintry) scene.Add("FrozenAchieve").Add<FrozenAchieve>().MapKey = Keys::FrozenMap(Scenes::ActiveName());
}

void RoundKit::Wire(RoundController& controller) {
  controller_ = controller;
  controller.SA = camera_.Add<ShowAds>();
  controller.BGMusic = AddMusic(scene_.Add("BGMusic"), setup_.music).Self();
  if (!setup_.ambience.empty()) AddAmbience(scene_.Add("Ambience"), setup_.ambience);
  controller.PauseButton = AddPause(scene_, hud_);
  controller.GoalLine = AddGoalLine(hud_, setup_.goal);
  goal_line_ = controller.GoalLine->Require<MakesWay>();
  // The countdown gets what is left of the start delay, 1.2 - 0.5 = 0.7 seconds by default, so
  // that "GO!" falls together with the start of play. `StartDelay` is read here once; a later
  // change would put the two out of step.
  controller.TimerAnimation = AddCountdown(hud_, controller.StartDelay - RoundController::kCountdownDelay);
  controller.TimerAnimation->Require<MakesWay>().Others.push_back(controller.PauseButton);

  ResultPanel& result = AddResultPanel(overlay_, setup_.costume);
  result_ = result;
  controller.GameOverPanel = result.Self();
  controller.GameOverTie = result.GameOverTie;
  controller.WinObject = result.WinObject;
  // The win displays are paired like the players, so that a winner's display follows its seat to
  // the other side.
  switcher_.redGreenWins = {result.WinObject[Seat::Red], result.WinObject[Seat::Green]};
  switcher_.blueYellowWins = {result.WinObject[Seat::Blue], result.WinObject[Seat::Yellow]};

  const IntKey counter = PlayCounterOf(setup_.game);
  // The order matters: `LeadOn` takes index 0 for a quick game and 1 for other modes.
  controller.EndGame = {AddEndPanel(overlay_, false, counter), AddEndPanel(overlay_, true, counter)};
  controller.EndGameCanvas = AddEndRoundOffer(hud_, {controller, &RoundController::EndGameRound}, setup_.endRoundOffer);
  camera_.Add<StandstillWatch>().Round = controller;
}

void RoundKit::AddPlayers(const StartPlaces& places, const PlayerBuilder& build) {
  RoundController& controller = *controller_;
  for (Seat seat : kSeats) {
    const Vec2 position = places.positions[seat];
    Object& object =
        scene_.Add(ObjectNameOf(seat), position).SetActive(false).SetTag(kPlayerTag).SetOrder(Order::kActors);
    // The negated position points from the seat to the origin: a player at (4, 2) looks along (-4,
    // -2).
    object.SetRotation(places.headings ? (*places.headings)[seat] : AngleOf(-position));
    SeatPlayer& player = build(object, seat);
    // The owner must be set before `AddControl`, which places the control by it.
    player.Owner = seat;
    player.IsAIPlayer = controller.Seating().IsBot(seat);
    if (!player.IsAIPlayer) AddSeatMarker(object, seat, places.markerHeight, places.positions);
    controller.Player[seat] = player;
    // Bots get a control as well, so that the switcher has both halves of a pair; `PreStart`
    // leaves it hidden for them.
    controller.Buttons[seat] = AddControl(player);
  }

  const auto pair = [&](Seat first, Seat second) -> PlayerSwitcher::MultipleSwitcher {
    return {{controller.Player[first]->Self()}, {controller.Player[second]->Self()}, {.useRotation = true}};
  };
  switcher_.redGreenPlayers = pair(Seat::Red, Seat::Green);
  switcher_.blueYellowPlayers = pair(Seat::Blue, Seat::Yellow);
  switcher_.redGreenControllers = {controller.Buttons[Seat::Red], controller.Buttons[Seat::Green]};
  switcher_.blueYellowControllers = {controller.Buttons[Seat::Blue], controller.Buttons[Seat::Yellow]};
}

// Returns the control hidden, or null when the game has none, which the controller checks before
// it touches a seat's control. A stick is only placed here, while a button is also subscribed to
// the player's press and release.
Ref<Object> RoundKit::AddControl(SeatPlayer& player) {
  if (setup_.controls == Controls::None) return nullptr;
  if (setup_.controls == Controls::Stick) return AddSeatStick(hud_, player.Owner).Self().SetActive(false);
  Button& button = AddSeatButton(hud_, player.Owner, setup_.buttonIcon);
  button.Pressed.Subscribe(player, &SeatPlayer::PressButton);
  button.Released.Subscribe(player, &SeatPlayer::ButtonUp);
  return button.Self().SetActive(false);
}

Scoreboard& RoundKit::AddScores(bool withClock) {
  Scoreboard& board = AddScoreboard(hud_, withClock);
  // The plates join the seats' UI elements, so a seat out of play shows no score.
  for (Seat seat : kSeats) ShowWithSeat(seat, board.PlateOf(seat));
  AddTopBar(board.Self());
  return board;
}

// One registration serves two moments: the goal line fades the bar while it is shown, and the
// result panel keeps it in view afterwards.
void RoundKit::AddTopBar(Object& bar) {
  goal_line_->Others.push_back(bar);
  result_->KeptInView.push_back(bar);
}

void RoundKit::ShowWithSeat(Seat seat, Object& object) {
  // Hidden now and listed for `PreStart`, so the object of an empty seat is never switched on
  // there.
  controller_->UIelements[seat].push_back(object.SetActive(false));
}

void RoundKit::SwitchWithSeats(const PerSeat<Ref<Object>>& objects, PlayerSwitcher::Options options) {
  // Opposite numbers are Red with Green and Blue with Yellow, as in `AddPlayers`.
  switcher_.switchers.push_back({objects[Seat::Red], objects[Seat::Green], options});
  switcher_.switchers.push_back({objects[Seat::Blue], objects[Seat::Yellow], options});
}

Builder LessonPage(std::vector<LessonStep> steps) {
  return [steps = std::move(steps)](Object& page) {
    constexpr float kColumn = 410;  // design pixels
    // Centres the row on the page: three steps stand at -410, 0 and 410, two at -205 and 205.
    // Three columns just fit the page's 1240 pixels; a fourth would run over its edges.
    float x = -kColumn * static_cast<float>(steps.size() - 1) / 2;
    for (const auto& [picture, term] : steps) {
      AddImage(page, "Picture", {{x, 70}, {360, 300}}, picture);
      AddLabel(page, "Line", {{x, -160}, {390, 150}}, term, {.size = 44, .wrap = true});
      x += kColumn;
    }
  };
}

void RoundKit::AddTutorial(IntKey key, const Builder& fillPage) {
  controller_->TutorialKey = std::move(key);
  // Having a panel is what makes `OnStart` wait while the key is unset; its close button then
  // leads on to seating.
  controller_->TutorialPanel = AddTutorialPanel(overlay_, fillPage, {*controller_, &RoundController::CloseTutorial});
}

}  // namespace tumbrelin

/*
 * Builds the whole stage in code and wires it to the BoxGameController. BuildStage() creates the
 * controller first, then the contestants, who keep a reference to it, then each seat's stand and
 * lamp, and last the box with its prizes. Each contestant gets its button only in the stand loop,
 * because the stands do not exist while the figures are built. Timings and distances sit in the
 * constants at the top and are copied into public fields of the controller and players, so the
 * round is tuned here.
 */
#include "minigames/timed/box/box_scene.h"

#include "core/session/palette.h"
#include "core/widgets/theme.h"
#include "minigames/kit/effects.h"
#include "minigames/kit/round_kit.h"
#include "minigames/kit/scenery.h"
#include "minigames/kit/seat_figure.h"
#include "minigames/timed/box/box_game_controller.h"
#include "minigames/timed/box/box_player.h"
#include "minigames/timed/box/box_tags.h"

namespace tumbrelin {
namespace {

constexpr float kRoundTime = 40;             // seconds
// Pairs like this one hold the least value first and the most second; BuildStage() and
// BuildContestant() copy them by index.
constexpr float kSpin[] = {2.3f, 3.7f};      // seconds the box spins
constexpr float kShow[] = {2.5f, 3.0f};      // seconds a prize shows
constexpr float kLightsTime = 0.8f;          // seconds the taker's lamp burns
constexpr float kDizzyTime = 3;              // seconds
constexpr float kButtonBack = 0.2f;          // seconds until a struck button is up again
// A hand that lands between 0.09 and 0.16 seconds into its clip can strike again at 0.29 to 0.36,
// after the arm has begun to draw back at 0.24. A much shorter time would let the hand strike
// twice while it is still held out.
constexpr float kHandBack = 0.2f;            // seconds until a hand can strike again
constexpr float kBotDelay[] = {0.8f, 3.2f};  // seconds before a bot punches
// With an even draw from 0.8 to 3.2, about 42% of delays (1.0 of 2.4) are longer than this and run
// on through the spin. Raising it makes bots more patient, and from 3.2 up they would no longer
// count while the box is closed.
constexpr float kBotRestless = 2.2f;         // seconds: longer delays run on through the spin
constexpr float kBotFirstMost = 2.9f;        // seconds, the longest delay a bot starts with

// Units.
constexpr Vec2 kCentre{0, -0.4f};
constexpr Vec2 kSeatsApart{4.15f, 2.05f};  // from the centre to each seat
constexpr float kFigureScale = 1.5f;
constexpr float kButtonAhead = 1.05f;  // from a contestant's feet to its button
// Used both to place the button when it is built and as the player's Transform1, so a struck
// button returns exactly to where it began. Pressed, it sits 0.1 lower.
constexpr Vec2 kDomeUp{0, 0.74f};      // the button's top, over the foot of its stand
constexpr Vec2 kDomePressed{0, 0.64f};
constexpr float kDomeRadius = 0.2f;
constexpr float kHandRadius = 0.07f;  // on the figure's own scale
constexpr Vec2 kBoxAt{0, 0.1f};
constexpr Vec2 kPrizeAt{0, 2.25f};  // over the box
constexpr Vec2 kLampsApart{1.65f, 1.0f};

using enum Motion;

// The back rows first.
constexpr Prop kStudio[] = {
    {"box/spotlight", {-7.0f, 3.3f}, Still, true},
    {"box/spotlight", {7.0f, 3.3f}, Still},
    {"box/speaker", {-10.6f, 1.6f}},
    {"box/speaker", {10.6f, 1.6f}, Still, true},
    {"box/gifts", {-10.2f, -1.6f}, Still},
    {"box/gifts", {10.2f, -1.9f}, Still, true},
    {"box/balloons", {-8.2f, 1.2f}, Sway},
    {"box/balloons", {8.3f, 0.9f}, Sway, true},
    {"box/balloons", {-11.4f, 4.6f}, Sway, true, 0.85f},
    {"box/balloons", {11.5f, 4.8f}, Sway, false, 0.85f},
    {"box/gifts", {-7.9f, -3.3f}, Still, true, 0.8f},
    {"box/gifts", {7.9f, -3.5f}, Still, false, 0.8f},
};

constexpr Prop kCurtain[] = {
    {"box/curtain", {-9.6f, 5.75f}, Sway, false, 0.8f}, {"box/curtain", {-6.6f, 5.8f}, Sway, true, 0.8f},
    {"box/curtain", {-3.5f, 5.75f}, Sway, false, 0.8f}, {"box/curtain", {-0.4f, 5.8f}, Sway, true, 0.8f},
    {"box/curtain", {2.7f, 5.75f}, Sway, false, 0.8f},  {"box/curtain", {5.8f, 5.8f}, Sway, true, 0.8f},
    {"box/curtain", {8.9f, 5.75f}, Sway, false, 0.8f},  {"box/curtain", {11.9f, 5.8f}, Sway, true, 0.8f},
};

// The punch, added to each figure under the name that Boxplayer::Punch() restarts; the two strings
// must stay equal. It is longer than the least gap between punches (0.4 against 0.15 seconds), so
// a quick second punch cuts the first short, which is why Punch() restarts the clip.
Clip HandAnimation() {
  using namespace Rig;
  constexpr float kLength = 0.4f;  // seconds
  constexpr float kRaised = 0.09f, kStruck = 0.16f, kHeld = 0.24f;
  // Gives every joint the same timing from three values: wind up by 0.09 seconds, strike by 0.16,
  // hold until 0.24, back at rest by 0.4. The front arm, for instance, goes from 55 to 160, down
  // to 90, stays there and returns to 55.
  const auto punch = [&](float rest, float raised, float struck) {
    return Curve{
        {0, rest}, {kRaised, raised, Ease::OutQuad}, {kStruck, struck, Ease::InQuad}, {kHeld, struck}, {kLength, rest}};
  };
  return FigureClips::WithFace("HandAnimation", kLength, Face::Fierce)
      .Then(FigureClips::kIdle)
      .X(kBody, punch(0, -0.04f, 0.22f))
      .Rotation(kHips, punch(0, 10, -25))
      .Rotation(kHead, punch(0, 8, -6))
      .Rotation(kFrontArm, punch(55, 160, 90))
      .Rotation(kFrontForearm, punch(-22, 30, 0))
      .Rotation(kBackArm, punch(-55, -70, -95))
      .Rotation(kFrontLeg, punch(22, 10, 45))
      .Rotation(kBackLeg, punch(-20, -30, -35));
}

// Makes one seat's puncher. ButtonObject is left unset here and must be filled in by BuildStage()
// before the first strike, since StrikeButton() uses it without a check.
Boxplayer& BuildContestant(Object& object, Seat seat, BoxGameController& controller) {
  object.With<Body>(BodySettings{.type = BodyType::Kinematic});
  Boxplayer& player = object.Add<Boxplayer>();
  player.DizzyTime = kDizzyTime;
  player.ButtonBack = kButtonBack;
  player.HandBack = kHandBack;
  player.AiLeast = kBotDelay[0];
  player.AiMost = kBotDelay[1];
  player.AiFirstMost = kBotFirstMost;
  player.AiRestless = kBotRestless;
  player.MyCount = Index(seat);
  player.Controller = controller;
  player.Transform1 = kDomeUp;
  player.Transform2 = kDomePressed;

  object.AddChild("Spot").SetOrder(Order::kShadows).SetUpright().Sprite("box/spot", ColorOf(seat));
  Figure& figure = AddSeatFigure(object, seat, Vec2(0), kFigureScale);
  figure.Anim().Add(HandAnimation());
  player.Look = figure;
  // Hung from the hand's joint, so the animation itself carries the trigger into the button. At
  // the figure's scale of 1.5 its radius is about 0.105 units. The player keeps this collider to
  // tell the hand's contacts from those of the rest of the figure.
  player.HandCollider = figure.Joint(Rig::kHand).AddChild("Hand").CircleTrigger(kHandRadius).Require<Collider>();
  player.Dizzy = Effects::AddDizzyStars(object.AddChild("Overhead").SetUpright(), {0, 2.2f});
  return player;
}

/// A seat's stand, with the button on top, between its contestant and the box.
Object& AddStand(Scene& scene, Seat seat, Vec2 at) {
  Object& stand = scene.Add(std::string("Stand") + std::string(NameOf(seat)), at).SetOrder(Order::kActors + 1);
  stand.AddChild("Post").Sprite("box/post");
  // The tag is what OnTriggerEnter() tests before it counts a strike, and the child's name is how
  // BuildStage() finds the button again; changing either breaks the link.
  Object& dome = stand.AddChild("Button", kDomeUp).SetTag(std::string(BoxTags::kButton));
  dome.CircleTrigger(kDomeRadius);
  dome.Add<SpriteRenderer>("box/button").Paint = ColorOf(seat);
  return stand;
}

/// A lamp on the stage's rim, lit in its seat's colour when that seat takes a prize.
Object& AddLamp(Scene& scene, Seat seat, Vec2 at) {
  Object& lamp = scene.Add(std::string("Lamp") + std::string(NameOf(seat)), at).SetOrder(Order::kItems);
  lamp.Sprite("box/lamp");
  // Glow and bulb share this parent, so switching the one object lights or darkens both. It starts
  // dark, and BuildStage() hands it to the controller by its name.
  Object& lit = lamp.AddChild("BoxLight").SetActive(false);
  lit.AddChild("Glow").SetOrder(Order::kItems - 1).Sprite("box/glow", ColorOf(seat).WithAlpha(0.8f));
  lit.AddChild("Bulb").Add<SpriteRenderer>("box/bulb").Paint = ColorOf(seat);
  return lamp;
}

void AddBox(Scene& scene, BoxGameController& controller) {
  Object& box = scene.Add("MysteryBox", kCentre + kBoxAt).SetOrder(Order::kActors);
  box.AddChild("Shadow", {0, 0.05f}).Sprite("fx/shadow").SetScale({2.4f, 1.4f});
  box.AddChild("Body").Sprite("box/box");
  constexpr float kTurn = 0.5f;  // seconds a turn
  // clang-format off
  Animator& anim = box.Add<Animator>();
  // Fakes a turn by squeezing the flat picture: at 0.125 and 0.375 seconds it is 0.15 of its width
  // and 0.18 higher, at 0, 0.25 and 0.5 full width and down. First and last keys match, so the
  // loop has no jump.
  anim.Add(Clip("SpinBoxAnimation", kTurn).Looping()
               .ScaleX("Body", {{0, 1}, {kTurn / 4, 0.15f}, {kTurn / 2, 1}, {3 * kTurn / 4, 0.15f}, {kTurn, 1}})
               .Y("Body", {{0, 0}, {kTurn / 4, 0.18f}, {kTurn / 2, 0}, {3 * kTurn / 4, 0.18f}, {kTurn, 0}}));
  // A squash: by 0.1 seconds the box is 0.8 as tall and 1.15 as wide, then it springs back to its
  // own shape by 0.35.
  anim.Add(Clip("MisteryBoxAnimation", 0.35f)
               .ScaleY("Body", {{0, 1}, {0.1f, 0.8f, Ease::OutQuad}, {0.35f, 1, Ease::OutBack}})
               .ScaleX("Body", {{0, 1}, {0.1f, 1.15f, Ease::OutQuad}, {0.35f, 1, Ease::OutBack}}));
  // clang-format on
  controller.Anim = anim;
  // Only set up here, not started; the controller receives the source and the looping sound with
  // it.
  controller.BoxSource = box.Add<AudioSource>();
  controller.BoxSource->ClipName = "box/spin";
  controller.BoxSource->Loop = true;
  controller.BoxSource->Volume = 0.35f;

  // A picture's place in this list becomes its index in the controller's Img, so reordering or
  // inserting here changes which picture the controller gets at each index.
  constexpr std::string_view kPictures[] = {"box/prize1", "box/prize2", "box/prize3", "box/prize5", "box/bomb"};
  constexpr float kPop = 0.3f;  // seconds
  for (std::size_t i = 0; i < std::size(kPictures); ++i) {
    Object& prize = scene.Add("Img", kCentre + kPrizeAt).SetOrder(Order::kEffects - 1).SetActive(false);
    prize.AddChild("Halo").Sprite("box/halo", kWhite.WithAlpha(0.85f));
    prize.AddChild("Picture").Sprite(kPictures[i]);
    prize.With<Animator>(
        Clip("Pop", kPop).Scale("", {{0, 0.2f}, {kPop, 1, Ease::OutBack}}).Rotation("Halo", {{0, 0}, {kPop, 40}}));
    Animate(prize.At("Halo"), Spin);
    controller.Img[i] = prize;
  }
  Object& label =
      AddPixelSpace(scene.Add("Worth", kCentre + kPrizeAt + Vec2(0, 1.05f)).SetOrder(Order::kLabels), "Text");
  controller.PrizeLabel = label.With<Text>("", TextStyle{.size = 80, .color = Theme::kGold}).Require<Text>();
  controller.PrizeLabel->Self().SetActive(false);
}

void BuildStage(Scene& scene) {
  RoundKit kit(scene, {.game = "box",
                       .controls = Controls::Button,
                       .buttonIcon = "box/fist",
                       .goal = "box.goal",
                       .music = "candy",
                       .ambience = "ambient/stadium"});
  BoxGameController& controller = kit.AddController<BoxGameController>();
  controller.Clock.time = kRoundTime;
  controller.SpinLeast = kSpin[0];
  controller.SpinMost = kSpin[1];
  controller.ShowLeast = kShow[0];
  controller.ShowMost = kShow[1];
  controller.LightsTime = kLightsTime;

  const PerSeat<Vec2> places = CornerPlaces(kSeatsApart, kCentre);
  PerSeat<float> headings{};
  // Seats left of the centre keep heading 0 and the others turn half round, so that both sides
  // face the box. The same test on x decides below on which side the button stands.
  for (Seat seat : kSeats) headings[seat] = places[seat].x < 0 ? 0.f : 180.f;
  kit.AddPlayers({places, headings, 2.6f}, [&controller](Object& object, Seat seat) -> SeatPlayer& {
    return BuildContestant(object, seat, controller);
  });

  PerSeat<Ref<Object>> stands, lamps;
  for (Seat seat : kSeats) {
    // Towards the box from either side: a contestant at x = -4.15 gets its button at -3.1, one at
    // 4.15 at 3.1.
    const Vec2 ahead{places[seat].x < 0 ? kButtonAhead : -kButtonAhead, 0};
    stands[seat] = AddStand(scene, seat, places[seat] + ahead);
    lamps[seat] = AddLamp(scene, seat, kCentre + kBoxAt + kLampsApart * kSeatCorners[seat]);
    controller.BoxLight[seat] = lamps[seat]->At("BoxLight");
    // Needs AddPlayers() to have run, as it reads the controller's Player entries.
    Boxplayer& player = controller.Player[seat]->Self().Require<Boxplayer>();
    player.ButtonObject = stands[seat]->At("Button");
    kit.ShowWithSeat(seat, *stands[seat]);
  }
  // After the loop, when every seat's entry has been filled.
  kit.SwitchWithSeats(stands);
  kit.SwitchWithSeats(lamps);
  AddBox(scene, controller);

  scene.Add("Floor").SetOrder(Order::kBackdrop).With<TiledSprite>("box/floor");
  scene.Add("Stage", kCentre + Vec2(0, 0.2f)).Sprite("box/stage", Order::kGround);
  AddScenery(scene, kStudio, Order::kGround + 1);
  AddScenery(scene, kCurtain, Order::kCanopy);
  // One beam at the spot of each spotlight in kStudio (x = -7 and 7, y = 3.3). The right one
  // swings through the negated angles, so the two mirror each other; move the lamps and the beams
  // must follow.
  for (float side : {-1.f, 1.f}) {
    Object& beam = scene.Add("Beam", {side * 7.0f, 3.3f}).SetOrder(Order::kCanopy - 1);
    beam.Sprite("box/beam", kWhite.WithAlpha(0.22f));
    constexpr float kSweep = 7;  // seconds
    beam.With<Animator>(
        Clip("Sweep", kSweep).Looping().Rotation("", side < 0 ? Swing(35, 60, kSweep) : Swing(-35, -60, kSweep)));
  }
}

}  // namespace

std::vector<SceneEntry> BoxScenes() { return {{"BoxGame", BuildStage}}; }

}  // namespace tumbrelin

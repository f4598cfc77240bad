/*
 * Builds the moving backdrops of the menus by hanging pictures, particles and animated sprites on
 * the parent each function is given. Nothing is kept here afterwards: looping clips and small
 * components on the new objects carry the movement. The swags of the bunting come from a
 * MapConstructor, which copies a template onto points laid out in a row. The parades are all built
 * at once but inactive, and MainMenuRandomAnimations activates one of them whenever it is enabled.
 */
#include "menus/decor/backgrounds.h"

#include "core/widgets/widgets.h"
#include "engine/render/particles.h"
#include "menus/decor/card.h"
#include "menus/decor/decorations.h"
#include "menus/decor/menu_figure.h"
#include "menus/start/title_letters.h"

namespace tumbrelin {
namespace {

/// Units from the middle at which a parade is out of sight in the widest window.
constexpr float kOffStage = 19;

void AddSky(Object& parent, std::string_view picture) { AddStretched(parent, "Sky").Add<Image>(picture).Cover = true; }

void AddLand(Object& parent, std::string_view picture) {
  constexpr Vec2 kLand{2600, 520};
  // The middle lies 258 pixels above the bottom edge and half the height is 260, so the strip
  // reaches 2 pixels past the edge and leaves no gap there.
  AddImage(parent, "Land", {{0, kLand.y / 2 - 2}, kLand, Anchor::kBottom}, picture);
}

void AddConfetti(Object& parent) {
  // The prewarm equals the longest life, 8, so the air is already full when the confetti first
  // shows instead of filling from nothing.
  AddStage(parent, "Air")
      .With<Particles>(ParticleStyle{.picture = "fx/confetti",
                                     .colors = {Theme::kRed, Theme::kGold, Theme::kGreen, Theme::kBlue, Theme::kPink},
                                     .rate = 7,
                                     .life = {5, 8},
                                     .speed = {0.1f, 0.3f},
                                     .area = {23, 13},
                                     .size = {0.6f, 0.9f},
                                     .rotation = {0, 360},
                                     .spin = {-120, 120},
                                     .drift = {0.1f, -0.5f},
                                     .fadeIn = 0.2f,
                                     .prewarm = 8});
}

void AddBunting(Object& view) {
  constexpr int kSwags = 11;
  constexpr float kSwagWidth = 400 / kPixelsPerUnit, kBreeze = 2.6f;
  Object& line = AddStage(AddRect(view, "Bunting", {{0, 6}, {}, Anchor::kTop}), "Line", Vec2(0), 0.62f);
  // The constructor reads its template and points once, in OnCreated, so both must be filled in
  // before that runs.
  MapConstructor& constructor = line.Add<MapConstructor>();
  constructor.Template = [](Object& swag) {
    swag.SetName("Swag").Sprite("menu/bunting");
    swag.With<Animator>(Clip("Breeze", kBreeze).Looping().ScaleY("", Swing(0.9f, 1.05f, kBreeze)));
    swag.With<ButtonAnimationSpeed>();
  };
  // The row is centred on the line: with 11 swags the first stands 5 widths to the left, the sixth
  // in the middle and the last 5 widths to the right.
  for (int swag = 0; swag < kSwags; ++swag) {
    constructor.SpawnPoint.push_back(line.AddChild("Point", {InRow(swag, kSwags, kSwagWidth), 0}));
  }
}

/// Takes a troupe across the screen again and again, the first time from part of the way in.
void March(Object& troupe, float direction, float seconds) {
  constexpr float kHeadStart = 0.3f;
  // The sign of the direction picks the side to leave by. For direction 1 the entry starts at -19
  // + 0.3 * 38 = -7.6 and ends at 19. It takes 70% of the time for 70% of the way, so it runs at
  // the same speed as the full march that follows. The blend time is 0 because each march starts
  // back at the far side, and blending would drag the troupe across the view.
  const float end = direction * kOffStage;
  troupe
      .Add<Animator>(Clip("Enter", seconds * (1 - kHeadStart))
                         .X("", {{0, Lerp(-end, end, kHeadStart)}, {seconds * (1 - kHeadStart), end, Ease::Linear}})
                         .Then("March"))
      .Add(Clip("March", seconds).Looping().X("", {{0, -end}, {seconds, end, Ease::Linear}}))
      .BlendTime = 0;
}

/// One has made off with the cup.
void BuildChase(Object& troupe) {
  AddMenuFigure(troupe, Seat::Yellow, {{2.4f, 0}, FigureClips::kCarry});
  // The cup hangs on the troupe and not on the figure, so its place has to match the carrier's by
  // hand.
  troupe.AddChild("Cup", {2.45f, 1.72f}).Sprite("ui/trophy").SetScale(0.36f).SetLocalRotation(8);
  for (const Seat seat : {Seat::Red, Seat::Blue, Seat::Green}) {
    AddMenuFigure(troupe, seat, {{0.2f - 1.3f * Index(seat), 0}, FigureClips::kRun});
  }
  March(troupe, 1, 12);
}

/// All run after a bouncing ball.
void BuildKickabout(Object& troupe) {
  constexpr float kBounce = 0.8f;
  for (const Seat seat : kSeats) AddMenuFigure(troupe, seat, {{1.3f * Index(seat) - 1, 0}, FigureClips::kRun, true});
  troupe.AddChild("Shadow", {-2.7f, 0}).Sprite("fx/shadow").SetScale(0.7f);
  // Curves are offsets from where an object rests, so the ball bounces from 0.42 up to 1.12 and
  // back in 0.8 seconds, turning once. Its shadow is a separate object and stays on the ground.
  troupe.AddChild("Ball", {-2.7f, 0.42f})
      .Sprite("menu/ball")
      .With<Animator>(Clip("Bounce", kBounce)
                          .Looping()
                          .Y("", {{0, 0}, {kBounce / 2, 0.7f, Ease::OutQuad}, {kBounce, 0, Ease::InQuad}})
                          .Rotation("", {{0, 0}, {kBounce, 360, Ease::Linear}}));
  March(troupe, -1, 13);
}

/// All flee from a tank.
void BuildRout(Object& troupe) {
  constexpr float kRattle = 0.2f;
  // Index 0 stands at -0.9 and higher ones further right, so the tank at -3.1 stays behind them
  // all as the troupe moves right.
  for (const Seat seat : kSeats) AddMenuFigure(troupe, seat, {{1.15f * Index(seat) - 0.9f, 0}, FigureClips::kFlail});
  troupe.AddChild("Tank", {-3.1f, 0})
      .Sprite("menu/tank")
      .SetScale(0.72f)
      .With<Animator>(Clip("Rattle", kRattle).Looping().Rotation("", Swing(-1, 1.5f, kRattle)));
  March(troupe, 1, 11);
}

void AddParades(Object& view) {
  Object& stage = AddStage(AddRect(view, "Parades", {{0, 18}, {}, Anchor::kBottom}), "Stage", Vec2(0), 0.8f);
  MainMenuRandomAnimations& parades = stage.Add<MainMenuRandomAnimations>();
  for (const auto build : {BuildChase, BuildKickabout, BuildRout}) {
    // The troupe is made inactive before it is filled, so its figures dress and start their clips
    // only once the parade is picked.
    Object& troupe = stage.AddChild("Troupe").SetActive(false);
    build(troupe);
    parades.CanvasObjects.push_back(troupe);
  }
}

}  // namespace

void AddMenuSky(Object& canvas) { AddSky(canvas, "menu/fair_sky"); }

void AddFairground(Object& view) {
  AddLand(view, "menu/fair_land");
  AddConfetti(view);
}

std::vector<Ref<Object>> AddMenuPlaces(Object& view) {
  std::vector<Ref<Object>> places;
  for (const std::string name : {"fair", "beach", "candy"}) {
    // The places share one name, so a caller tells them apart by their order in the result: fair,
    // beach, candy.
    Object& place = AddStretched(view, "Background").SetActive(false);
    AddSky(place, "menu/" + name + "_sky");
    AddLand(place, "menu/" + name + "_land");
    places.push_back(place);
  }
  return places;
}

void AddFestivities(Object& view) {
  AddConfetti(view);
  AddBunting(view);
  AddParades(view);
}

void AddTitle(Object& stage) {
  constexpr float kPeriod = 3.2f, kRipple = 0.06f, kJump = 0.36f;  // seconds
  Clip clip("Wave", kPeriod);
  float start = 0.5f;
  const auto add = [&](std::string_view picture, Vec2 at, float tilt) {
    // The clip finds a letter by its name, and the number of children so far gives each a name of
    // its own.
    const std::string name = fmt::format("Letter{}", stage.Children().size());
    stage.AddChild(name, at).Sprite(fmt::format("start/{}", picture)).SetLocalRotation(tilt);
    // Jumps overlap: the first letter leaves at 0.5 and lands at 0.86, while the second leaves at
    // 0.56. The last landing must come before 3.2, where the clip starts over.
    clip.Y(name, {{start, 0}, {start + kJump / 2, 0.35f, Ease::OutQuad}, {start + kJump, 0, Ease::InQuad}});
    start += kRipple;
  };
  for (const TitleLetter& letter : kTitle) add(letter.picture, {letter.x, 0}, letter.tilt);
  add("star", kStarOnTheI, 0);
  stage.With<Animator>(std::move(clip.Looping()));
}

}  // namespace tumbrelin

/*
 * Fills a card's stage with small looping scenes made of sprites and menu figures. Scenes whose
 * parts must keep time with each other put one clip on the stage and address the parts by name, so
 * those names have to match the ones the objects were added under. Parts that merely rock get an
 * animator of their own from Sway, at a slightly varied speed. Positions are in stage units, and
 * what is added first is drawn behind.
 */
#include "menus/decor/card_scenes.h"

#include "core/catalogue/mini_games_data.h"
#include "core/widgets/widgets.h"
#include "engine/render/particles.h"
#include "menus/decor/card.h"
#include "menus/decor/decorations.h"
#include "menus/decor/menu_figure.h"

namespace tumbrelin::CardScenes {
namespace {

void Sway(Object& object, float degrees = 4, float lift = 0.08f) {
  constexpr float kSway = 1.8f;  // seconds
  // The object rises twice in each sway, at 0.45 and 1.35 seconds, and is back at rest height at
  // 0.9 and 1.8, so the loop has no jump.
  const Curve bob{{0, 0}, {kSway / 4, lift}, {kSway / 2, 0}, {kSway * 3 / 4, lift}, {kSway, 0}};
  object.With<Animator>(Clip("Sway", kSway).Looping().Rotation("", Swing(-degrees, degrees, kSway)).Y("", bob));
  object.With<ButtonAnimationSpeed>();
}

void AddSparkles(Object& parent, Vec2 at, float radius) {
  parent.AddChild("Sparkles", at)
      .With<Particles>(ParticleStyle{.picture = "fx/star",
                                     .colors = {kWhite, Theme::kGold},
                                     .rate = 3,
                                     .life = {0.6f, 1},
                                     .speed = {0.2f, 0.5f},
                                     .radius = radius,
                                     .size = {0.3f, 0.5f},
                                     .spin = {-90, 90},
                                     .fadeIn = 0.3f,
                                     .local = true});
}

}  // namespace

void Adventure(Object& stage) {
  constexpr float kHop = 0.55f, kAirborne = 0.36f, kHeight = 0.3f, kThrow = 1.1f;
  constexpr Vec2 kTiles[] = {{-1.11f, -1.06f}, {-0.37f, -1.24f}, {0.41f, -1.22f}, {1.13f, -1.02f}};
  constexpr int kRoute[] = {0, 1, 2, 3, 2, 1, 0};
  constexpr int kHops = std::ssize(kRoute) - 1;
  stage.AddChild("Island", {0, -1}).Sprite("menu/island");
  stage.AddChild("Chest", {0, -0.8f}).Sprite("menu/chest").SetScale(0.85f);
  stage.AddChild("Die", {0, 1}).Sprite("menu/die").SetScale(0.72f).SetLocalRotation(14);
  // AddMenuFigure returns the holder, named "Blue", which the clip moves; the figure that can turn
  // its head is a child of it. The holder rests at 0, so the curves below can use tile positions
  // directly.
  Figure& walker = *AddMenuFigure(stage, Seat::Blue, {}).GetInChildren<Figure>();

  Curve x, y;
  for (int hop = 0; hop < kHops; ++hop) {
    const Vec2 from = kTiles[kRoute[hop]], to = kTiles[kRoute[hop + 1]];
    // Each hop takes 0.55 seconds, of which the last 0.36 are in the air. The first takes off at
    // 0.19 and lands at 0.55; its peak is 0.3 above the midpoint of the two tiles, at -0.85.
    // Between a landing and the next take-off both keys hold the same tile, so the walker stands
    // still.
    const float landing = (hop + 1) * kHop, takeOff = landing - kAirborne;
    x.insert(x.end(), {{takeOff, from.x}, {landing, to.x, Ease::Linear}});
    y.insert(y.end(), {{takeOff, from.y},
                       {takeOff + kAirborne / 2, (from.y + to.y) / 2 + kHeight, Ease::OutQuad},
                       {landing, to.y, Ease::InQuad}});
  }
  // The callbacks run long after this function has returned, so they hold a copy of the Ref and
  // not the local reference.
  const auto turn = [walker = Ref(walker)](float side) { return [=](Object&) { walker->Look({side, 0}); }; };
  Clip clip("Walk", kHops * kHop);
  // The third of six hops lands at 1.65 on the last tile. The walker turns back 0.05 later, before
  // it takes off again at 1.84.
  clip.Looping().X("Blue", x).Y("Blue", y).At(0, turn(1)).At(clip.length / 2 + 0.05f, turn(-1));
  clip.Rotation("Die", {{0, 0}, {kThrow, -360, Ease::OutBack}});
  clip.Y("Die", {{0, 0}, {0.3f, 0.2f, Ease::OutQuad}, {kThrow, 0, Ease::OutBounce}});
  stage.With<Animator>(std::move(clip));
}

void Scuffle(Object& stage) {
  constexpr float kBout = 1.7f, kBump = 0.7f, kLanding = 1.15f;  // seconds
  stage.AddChild("Ring", {0, -0.98f}).Sprite("menu/ring");
  Clip clip("Bout", kBout);
  for (const auto& [seat, side] : {std::pair(Seat::Red, -1.f), {Seat::Yellow, 1.f}}) {
    AddMenuFigure(stage, seat, {{side, -1.08f}, FigureClips::kRun, side > 0, 1.25f});
    // The offsets mirror by side. The left figure rests at -1, charges to -0.47 at 0.7 seconds, is
    // thrown back to -1.125 by 1.15 and walks back to -1 by the end.
    clip.X(NameOf(seat),
           {{0.35f, 0}, {kBump, -0.53f * side, Ease::InQuad}, {kLanding, side / 8, Ease::OutQuad}, {kBout, 0}});
    clip.Y(NameOf(seat), {{kBump, 0}, {(kBump + kLanding) / 2, 0.35f, Ease::OutQuad}, {kLanding, 0, Ease::InQuad}});
  }
  stage.AddChild("Bang", {0, 0.75f}).Sprite("ui/star");
  // The star has no size until the bump at 0.7 and none again from 1.4, so its jump back to the
  // starting angle and height when the clip loops is not seen.
  clip.Scale("Bang", {{kBump, 0}, {kBump + 0.2f, 1.2f, Ease::OutBack}, {kLanding, 1.1f}, {kLanding + 0.25f, 0}})
      .Rotation("Bang", {{kBump, 40}, {kBout, -40, Ease::OutQuad}})
      .Y("Bang", {{kBump, -0.4f}, {kLanding, 0.3f, Ease::OutQuad}});
  stage.With<Animator>(std::move(clip.Looping()));
}

void Podium(Object& stage) {
  stage.AddChild("Podium", {0, -1.52f}).Sprite("menu/podium");
  Sway(stage.AddChild("Cup", {0, 0.25f}).Sprite("ui/trophy").SetScale(1.05f), 3);
  AddMenuFigure(stage, Seat::Green, {{-1.17f, -0.98f}, FigureClips::kCheer, false, 0.85f});
  AddMenuFigure(stage, Seat::Blue, {{1.17f, -1.15f}, FigureClips::kCheer, true, 0.85f});
  AddSparkles(stage, {0, 0.5f}, 1);
}

void Slots(Object& stage) {
  Sway(stage.AddChild("Machine", {-0.05f, -0.1f}).Sprite("menu/slots"), 2);
  AddSparkles(stage, {0, 0.4f}, 1.2f);
}

void Versus(Object& stage) {
  for (const Seat seat : {Seat::Yellow, Seat::Green, Seat::Red, Seat::Blue}) {
    // Red and Blue share the near place, Yellow and Green the far one, mirrored by team. Each pair
    // must therefore be split between the teams, or both would stand on one spot. The far pair is
    // added first, to be drawn behind.
    const float side = TeamOf(seat) == Team::Red ? -1 : 1;
    const Vec2 feet = seat == Seat::Red || seat == Seat::Blue ? Vec2(0.55f, -1.45f) : Vec2(1.15f, -1.05f);
    AddMenuFigure(stage, seat, {feet * Vec2(side, 1), FigureClips::kRun, side > 0, 0.92f});
  }
  Sway(stage.AddChild("Burst", {0, 0.8f}).Sprite("menu/versus").SetScale(0.9f), 7);
}

void Tank(Object& stage) {
  constexpr float kReload = 2, kShot = 1.2f;  // seconds
  stage.AddChild("Shadow", {-0.1f, -1.25f}).Sprite("fx/shadow").SetScale({2.6f, 1.2f});
  Object& tank = stage.AddChild("Tank", {-0.1f, -1.25f});
  // The rider is added before the hull, which then covers the lower part.
  AddMenuFigure(tank, Seat::Red, {{-0.1f, 0.95f}, FigureClips::kCheer, false, 0.95f});
  tank.AddChild("Hull").Sprite("menu/tank");
  tank.AddChild("Flash", {1.65f, 1.17f}).Sprite("fx/fireball");
  // The kick peaks 0.08 seconds after the shot and is over at 1.8, inside the 2 second loop. The
  // flash starts at the same moment but is gone by 1.5.
  const auto recoil = [](float by) { return Curve{{kShot, 0}, {kShot + 0.08f, by, Ease::OutQuad}, {kShot + 0.6f, 0}}; };
  stage.With<Animator>(Clip("Fire", kReload)
                           .Looping()
                           .X("Tank", recoil(-0.22f))
                           .Rotation("Tank", recoil(6))
                           .Scale("Tank/Flash", {{kShot, 0}, {kShot + 0.06f, 0.6f}, {kShot + 0.3f, 0}}));
}

void Lineup(Object& stage, int humans, int bots) {
  constexpr float kScales[] = {1.7f, 1.35f, 1.15f, 1}, kPitches[] = {0, 1.5f, 1.12f, 0.86f};
  constexpr float kBackRow = 0.55f;
  const int count = humans + bots;
  // The tables have four entries, so humans and bots together must come to between 1 and 4; a
  // count of 0 would read before the first.
  const float scale = kScales[count - 1];
  // Every other one stands further back, and is added first so as to be drawn behind.
  for (const bool isBack : {true, false}) {
    for (int index = 0; index < count; ++index) {
      // Up to two stand in one row, so the back pass adds nobody. With four, at -1.29, -0.43, 0.43
      // and 1.29, the second and fourth go to the back.
      if (isBack != (count > 2 && index % 2 == 1)) continue;
      const Vec2 feet(InRow(index, count, kPitches[count - 1]), -1.25f + (isBack ? kBackRow : 0));
      if (index < humans) {
        AddMenuFigure(stage, kSeats[index], {feet, FigureClips::kCheer, feet.x > 0, scale});
      } else {
        Sway(stage.AddChild("Bot", feet).Sprite("menu/robot").SetScale(scale));
      }
    }
  }
}

void Games(Object& stage, int count) {
  constexpr float kRing = 1.05f;
  const std::vector<MiniGameInfo>& games = MiniGamesData::Instance().GameInfos();
  const float size = count > 7 ? 92 : count > 5 ? 112 : 128;  // pixels
  for (int index = 0; index < count && !games.empty(); ++index) {
    // The first game sits in the middle and the rest ring it: five games put four at 135, 225, 315
    // and 405 degrees. With a count of 1 the division by zero is never reached. Icons repeat when
    // there are fewer games than tiles.
    const Vec2 at = index == 0 ? Vec2(0) : Direction(45 + 360.f * index / (count - 1)) * kRing;
    Object& tile = AddPixelSpace(stage, "Game", at);
    AddImage(tile, "Icon", {.size = Vec2(size)}, games[index % games.size()].icon);
    Sway(tile, 6, 0.05f);
  }
}

}  // namespace tumbrelin::CardScenes

/*
 * Builds the slot machine's view: background, lever, cabinet with bulbs and reels, and two
 * cheering figures. It only assembles the parts; what the view needs in order to run a reel is
 * returned by AddReel and stored in the view's Reels.
 */
#include "core/widgets/controls.h"
#include "core/widgets/frames.h"
#include "menus/decor/backgrounds.h"
#include "menus/decor/card.h"
#include "menus/decor/menu_figure.h"
#include "menus/setup/view_slot_random.h"

namespace tumbrelin {
namespace {

constexpr Vec2 kCabinet{1320, 820}, kWindow{370, 480};
// Windows are 370 wide, so this pitch leaves 20 between neighbours.
constexpr float kReelPitch = 390, kReelY = 70;

/// Two rows of bulbs, every other one lit in turn.
void AddBulbs(Object& cabinet) {
  constexpr int kInRow = 15;
  constexpr float kBlink = 0.5f;  // seconds
  for (int bulb = 0; bulb < 2 * kInRow; ++bulb) {
    // The first 15 bulbs form the top row and the rest the bottom one; 14 gaps of 82 make a row
    // 1148 long, within the cabinet's 1320.
    const Vec2 at(InRow(bulb % kInRow, kInRow, 82), bulb < kInRow ? 357 : -340);
    // Odd and even bulbs swing in opposite phase. As a row has an odd number of bulbs, the two in
    // one column also alternate: bulb 0 is even and bulb 15 below it odd.
    const Curve glow = bulb % 2 ? Swing(1, 0.35f, kBlink) : Swing(0.35f, 1, kBlink);
    AddImage(cabinet, "Bulb", {at, Vec2(60)}, "menu/bulb")
        .Self()
        .With<Animator>(Clip("Blink", kBlink).Looping().Opacity("", glow));
  }
}

void AddLever(Object& machine) {
  constexpr Vec2 kHinge{kCabinet.x / 2 + 50, -30};
  AddStage(machine, "Arm", kHinge)
      .AddChild("Lever")
      .Sprite("menu/lever")
      .With<Animator>(
          Clip("Pull", 1.3f).Rotation("", {{0.15f, 0}, {0.5f, -42, Ease::InQuad}, {1.3f, 0, Ease::OutElastic}}));
  AddImage(machine, "Hinge", {kHinge - Vec2(20, 20), {130, 170}}, "ui/button", Theme::kGold);
}

// Index 0 to 2 gives x of -390, 0 and 390; the fixed 3 has to match the size of the view's Reels.
ViewSlotRandom::Reel AddReel(Object& cabinet, int index) {
  const float x = InRow(index, 3, kReelPitch);
  Object& window = AddImage(cabinet, fmt::format("Reel{}", index), {{x, kReelY}, kWindow}, "", Theme::kCream).Self();
  Object& fanfare = AddStretched(window, "Fanfare");
  AddRays(fanfare, Vec2(0), kWindow.x, Theme::kOrange);
  ScrollList& scroller = AddStretched(window, "Strip").Add<ScrollList>();
  scroller.Loop = true;
  // The player cannot drag the strip.
  scroller.Interactable = false;
  AddStretched(window, "Glass", Vec2(-8)).With<Image>("menu/reel_glass");

  AudioSource& sound = window.Add<AudioSource>();
  sound.ClipName = "menu/reel";
  sound.Loop = true;
  // The reels sound at pitches 0.9, 1.0 and 1.1, which keeps them apart when they run together.
  sound.Pitch = 0.9f + 0.1f * index;

  Object& plate = AddWell(cabinet, "Plate", {{x, -245}, {kWindow.x, 100}});
  InTextLanguageBase& name = AddLabel(plate, "Name", {.size = {kWindow.x - 36, 80}}, {}, {.size = 46});
  name.Self().With<PopIn>();
  // The name is still empty here and is left for the view to set.
  return {scroller, sound, fanfare, name};
}

}  // namespace

void BuildSlotMachine(ViewSlotRandom& view) {
  AddFairground(view.Self());
  Object& machine = AddRect(AddViewFrame(view, "setup.drawing").body, "Machine", {.at = {0, 10}});
  AddLever(machine);
  Object& cabinet = AddPanel(machine, "Cabinet", {.size = kCabinet}, Theme::kRed);
  AddBulbs(cabinet);
  for (int index = 0; ViewSlotRandom::Reel & reel : view.Reels) reel = AddReel(cabinet, index++);

  // Stands on the cabinet's lower edge, 410 below the middle.
  Object& crowd = AddStage(machine, "Crowd", {0, -kCabinet.y / 2}, 1.3f);
  for (const float side : {-1.f, 1.f}) {
    // The scale mirrors the right pointer, so that the two face each other across the reels.
    AddImage(cabinet, "Pointer", {{side * 606, kReelY}, Vec2(76)}, "ui/icon_play", Theme::kGold)
        .Self()
        .SetScale({-side, 1});
    AddMenuFigure(crowd, side < 0 ? Seat::Red : Seat::Blue, {{side * 5.7f, 0}, FigureClips::kCheer, side > 0});
  }
}

}  // namespace tumbrelin

/*
 * Builds the opening act in code, as two stages that each get one clip of keyframes. The helpers
 * add an object to a stage and its tracks to the clip under the same name or path, so a renamed
 * object needs its tracks renamed too. Position and rotation tracks are offsets from where the
 * object was placed, which is why they end at 0. The landings and the chord are counted in notes
 * from the start of a clip, so the flags keep step with the rest only if both clips start
 * together.
 */
#include "menus/start/intro_show.h"

#include "core/figure/figure_clips.h"
#include "core/session/palette.h"
#include "core/widgets/widgets.h"
#include "engine/audio/audio.h"
#include "engine/render/particles.h"
#include "foundation/ui/effects/moving_images.h"
#include "foundation/ui/effects/sound_helper.h"
#include "menus/start/title_letters.h"

namespace tumbrelin {
namespace {

// The act keeps time with the jingle "ui/intro": a run of sixteenths, four single notes and a chord.
constexpr float kNote = 60.f / 152 / 4;  // seconds
// A note lasts about 0.099 seconds, which puts the chord at about 1.58. The star, the tagline, the
// confetti and the hoisting of the flags all wait for it.
constexpr float kChord = 16 * kNote;
constexpr float kLength = 6;

constexpr float kBaseline = 1.35f;  // of the title
constexpr float kFloor = -3.45f;

// A figure that leaps in from fromX and comes down at toX. The sign of fromX also decides which
// way it turns and looks. One that falls lies tumbled at first and cheers later than the others.
struct Tumbler {
  Seat seat;
  float fromX, toX;
  float landing;  // seconds
  bool falls = false;
};
constexpr Tumbler kTumblers[] = {{Seat::Red, -14, -3.9f, 8 * kNote},
                                 {Seat::Blue, -14, -1.3f, 11 * kNote},
                                 {Seat::Green, 14, 1.3f, 10 * kNote},
                                 {Seat::Yellow, 14, 3.9f, 14 * kNote, true}};

/// Squashes something flat as it lands, and lets it spring back.
void Squash(Clip& clip, const std::string& path, float landing) {
  // Holds the flying shape until just before the landing, goes flat within 0.07 seconds and
  // springs back to 1. Width and height move against each other: 0.92 by 1.1 in the air, 1.25 by
  // 0.66 on impact.
  const auto spring = [=](float flying, float flat) {
    return Curve{
        {landing - 0.02f, flying}, {landing + 0.05f, flat, Ease::OutQuad}, {landing + 0.65f, 1, Ease::OutElastic}};
  };
  clip.ScaleX(path, spring(0.92f, 1.25f)).ScaleY(path, spring(1.1f, 0.66f));
}

/// Shows an object from a moment on. An emitter then bursts.
void Reveal(Clip& clip, const std::string& path, float time) { clip.Active(path, {{0, 0}, {time, 1}}); }

void AddLetter(Object& stage, Clip& clip, int index) {
  constexpr float kFall = 0.3f, kHeight = 7, kRipple = 0.035f;
  const TitleLetter& letter = kTitle[index];
  const std::string name = fmt::format("Letter{}", index);
  Object& object = stage.AddChild(name, {letter.x, kBaseline}).Sprite(fmt::format("start/{}", letter.picture));
  object.SetLocalRotation(letter.tilt).SetActive(false);

  // The letters land one note apart, from the second note on. The first lands at about 0.2
  // seconds, less than kFall, so it is already on its way down when the clip begins.
  const float landing = (index + 2) * kNote;
  Curve height{{landing - kFall, kHeight}, {landing, 0, Ease::InQuad}};
  // From the chord on, a wave runs through the word now and then.
  for (float wave = kChord + index * kRipple; wave < kLength - 1; wave += 10 * kNote) {
    height.insert(height.end(), {{wave, 0}, {wave + 0.16f, 0.3f, Ease::OutQuad}, {wave + 0.34f, 0, Ease::InQuad}});
  }
  clip.Y(name, height).Rotation(name, {{landing - kFall, letter.tilt * 18}, {landing, 0, Ease::Linear}});
  clip.Active(name, Hold(1));
  Squash(clip, name, landing);
}

/// The sounds of a landing: a bump, and the boing of one who falls.
enum Landing { kBump, kBoing };

void AddTumbler(Object& stage, Clip& clip, const Tumbler& tumbler) {
  constexpr float kSize = 1.6f, kWaist = 0.8f, kFlight = 0.8f, kLeap = 1.9f;
  const std::string name = NameOf(tumbler.seat);
  const float side = tumbler.fromX < 0 ? -1 : 1;
  Object& place = stage.AddChild(name, {tumbler.toX, kFloor}).SetScale(kSize).SetActive(false);
  place.AddChild("Shadow").Sprite("fx/shadow").SetScale(0.9f);
  // Each level of the tree carries its own motion. The outer object slides along the floor with
  // the shadow and the dust, Feet leaps and squashes, and Waist turns. The figure hangs as far
  // below the waist as the waist stands above the feet, so it spins about its middle and still
  // lands on the floor.
  Object& waist = place.AddChild("Feet").AddChild("Waist", {0, kWaist});
  Figure& figure = AddFigure(waist, PaletteColor(Index(tumbler.seat) + 1), {0, -kWaist});
  // The figure's own shadow would leap and turn with it; the one added above stays on the floor.
  figure.Self().SetUpright(false).At("Shadow").SetActive(false);
  figure.Look({-side, 0});
  place.AddChild("Dust").SetActive(false).With<Particles>(ParticleStyle{.picture = "fx/puff",
                                                                        .burst = 8,
                                                                        .life = {0.3f, 0.5f},
                                                                        .speed = {2.5f, 4.5f},
                                                                        .spread = 200,
                                                                        .size = {0.2f, 0.35f},
                                                                        .drag = 4});

  // Blue lands at 1.09 seconds, so it takes off at 0.29 and is highest at 0.69. The turn is two
  // full rounds, mirrored by side, and ends upright exactly on the landing.
  const float landing = tumbler.landing, takeOff = landing - kFlight;
  clip.Active(name, Hold(1))
      .X(name, {{takeOff, tumbler.fromX - tumbler.toX}, {landing, 0, Ease::Linear}})
      .Y(name + "/Feet", {{takeOff, 0}, {takeOff + kFlight / 2, kLeap, Ease::OutQuad}, {landing, 0, Ease::InQuad}})
      .Rotation(name + "/Feet/Waist", {{takeOff, -side * 720}, {landing, 0, Ease::Linear}});
  Squash(clip, name + "/Feet", landing);
  Reveal(clip, name + "/Dust", landing);

  const auto act = [&](float time, const std::string& pose) {
    clip.At(time, [figure = Ref(figure), pose](Object&) { figure->Anim().Play(pose); });
  };
  act(kNote, FigureClips::kFlail);
  act(landing, tumbler.falls ? FigureClips::kTumble : FigureClips::kIdle);
  // The one who falls gets dizzy at about 2.27 seconds and cheers at 2.76, while the others cheer
  // on the chord at 1.58.
  if (tumbler.falls) act(kChord + 7 * kNote, FigureClips::kDizzy);
  act(tumbler.falls ? kChord + 12 * kNote : kChord, FigureClips::kCheer);
  clip.At(landing, [falls = tumbler.falls, sounds = Ref(stage.Require<SoundHelper>())](Object&) {
    sounds->PlayOneShotIndexed(falls ? kBoing : kBump);
  });
}

void AddStarAndTagline(Object& stage, Clip& clip) {
  stage.AddChild("Star", kStarOnTheI + Vec2(0, kBaseline)).Sprite("start/star").SetActive(false);
  Reveal(clip, "Star", kChord);
  // The scale starts from 0 at the very moment the star is revealed, so it grows out of nothing
  // instead of popping up at full size.
  clip.Scale("Star", {{kChord, 0}, {kChord + 0.8f, 1, Ease::OutElastic}})
      .Rotation("Star", {{kChord, 200}, {kChord + 0.6f, 0, Ease::OutBack}});

  Object& words = AddPixelSpace(stage, "Tagline", {0, 0.25f}).SetActive(false);
  AddLabel(words, "Label", {.size = {1400, 90}}, "start.tagline", {.size = 58});
  Reveal(clip, "Tagline", kChord);
  clip.Scale("Tagline", {{kChord, 0}, {kChord + 0.35f, 1, Ease::OutBack}});
}

void AddConfetti(Object& stage, Clip& clip) {
  for (const float side : {-1.f, 1.f}) {
    const std::string name = side < 0 ? "LeftConfetti" : "RightConfetti";
    stage.AddChild(name, {side * 7, kFloor})
        .SetActive(false)
        .With<Particles>(ParticleStyle{.picture = "fx/confetti",
                                       .colors = {Theme::kRed, Theme::kGold, Theme::kGreen, Theme::kBlue, Theme::kPink},
                                       .burst = 70,
                                       .life = {1.8f, 3},
                                       .speed = {6, 22},
                                       .direction = 90 + side * 14,
                                       .spread = 50,
                                       .size = {0.8f, 1.3f},
                                       .rotation = {0, 360},
                                       .spin = {-400, 400},
                                       .gravity = {0, -5},
                                       .drag = 2.2f});
    Reveal(clip, name, kChord);
  }
}

/// A pole that springs up at `x` as the first notes land, and a flag that is run up it after the chord, flying away
/// from the middle.
void AddFlagPole(Object& stage, Clip& clip, float x, float rising) {
  constexpr float kPoleHeight = 5.5f, kHoistFrom = 0.8f, kHoistTo = 4.95f;  // units above the floor
  constexpr float kRise = 0.45f, kHoistTime = 0.9f;                         // seconds
  constexpr Vec2 kCloth{160, 103};                                          // pixels
  const bool left = x < 0;
  // The flag is a child of the pole, so it comes up with it, and its own track only moves it along
  // the pole.
  const std::string pole = left ? "LeftPole" : "RightPole", flag = pole + "/Flag";
  Object& post = stage.AddChild(pole, {x, kFloor}).Sprite("start/pole").SetActive(false);
  Object& cloth = AddPixelSpace(post.AddChild("Flag"), "Cloth");
  Object& rect = AddRect(cloth, "WaveImage", {{left ? -4.f : 4.f, 0}, kCloth});
  // The pivot lies on the edge next to the pole, so the cloth starts 4 pixels from it and
  // stretches outwards.
  rect.Require<UiRect>().Pivot = {left ? 1 : 0, 0.5f};
  WaveImage& wave = rect.Add<WaveImage>(left ? "start/flag_left" : "start/flag");
  wave.Amplitude = 9;
  wave.Wavelength = 150;
  clip.Active(pole, Hold(1))
      .Y(pole, {{rising, -kPoleHeight - 1}, {rising + kRise, 0, Ease::OutBack}})
      .Y(flag, {{kChord, kHoistFrom}, {kChord + kHoistTime, kHoistTo, Ease::OutQuad}});
  Squash(clip, pole, rising + kRise);
}

}  // namespace

SimpleAnimation& AddIntroFlags(Object& canvas) {
  constexpr float kPoleX = 7.35f;  // units from the middle
  Object& stage = AddStage(canvas, "Flags");
  Clip clip("IntroFlag", kLength);
  // The left pole stands at about 0.65 seconds and the right one at 1.04, both before the chord
  // that sends up the flags.
  AddFlagPole(stage, clip, -kPoleX, 2 * kNote);
  AddFlagPole(stage, clip, kPoleX, 6 * kNote);
  return stage.Add<SimpleAnimation>(std::move(clip), SimpleAnimation::Event::None);
}

SimpleAnimation& AddIntroShow(Object& canvas) {
  constexpr float kLandingVolume = 0.35f;
  Object& stage = AddStage(canvas, "Intro");
  // This has to come before the tumblers, which take the helper from the stage. The clips follow
  // the order of Landing, whose values are used as indices: the bump first, then the boing.
  stage.Add<SoundHelper>().AudioClips = {{"fx/bump1", kLandingVolume}, {"fx/boing", kLandingVolume}};
  Clip clip("Intro", kLength);
  // Like the other objects placed on the stage, the ring is built inactive and switched on by the
  // clip. It is in place after four notes, well before the first tumbler lands on the eighth.
  stage.AddChild("Ring", {0, kFloor}).Sprite("start/ring").SetScale(0.9f).SetActive(false);
  clip.Active("Ring", Hold(1)).Y("Ring", {{0, -4.5f}, {4 * kNote, 0, Ease::OutBack}});
  AddConfetti(stage, clip);
  for (int index = 0; index < std::ssize(kTitle); ++index) AddLetter(stage, clip, index);
  AddStarAndTagline(stage, clip);
  for (const Tumbler& tumbler : kTumblers) AddTumbler(stage, clip, tumbler);
  return stage.Add<SimpleAnimation>(std::move(clip), SimpleAnimation::Event::None);
}

}  // namespace tumbrelin

/*
 * Runs a die from its first flicker to its throw. Enabling it shuffles the faces and silences the
 * rattle, and each frame then moves the faces on until a button, a stick tap or a bot's timer
 * leads to OpenCube. That stops the die and sends the face through Thrown.
 */
#include "meta/board/board_dice.h"

#include "core/session/palette.h"
#include "core/widgets/widgets.h"

namespace tumbrelin {
namespace {

constexpr float kFaceTime = 0.03f;  // seconds
constexpr float kLoudest = 0.4f, kSwell = 0.025f;

}  // namespace

void Die::OnAttached() {
  constexpr float kWobble = 0.3f;  // seconds
  Object& cube = AddImage(Self(), "Cube", {{}, Vec2(170)}, "board/die").Self();
  cube.With<Animator>(Clip("Roll", kWobble).Looping().Rotation("", Swing(-9, 9, kWobble)));
  CountText = AddText(cube, "Count", {{0, 8}, Vec2(130)}, "1", {.size = 104, .color = ColorOf(Owner)});
  Source = Self().Add<AudioSource>();
  Source->ClipName = "board/roll";
  Source->Loop = Source->PlayOnEnable = true;
  if (IsAiPlayer) return;
  Button& button = Self().Add<Button>();
  // Qualified because the member Index hides the function of that name.
  button.Pad = tumbrelin::Index(Owner);
  button.Clicked.Subscribe(*this, &Die::OpenCube);
}

void Die::OnEnabled() {
  IsClick = false;
  Random().Shuffle(Counts);
  AIneedTime = Random().Float(1, 2.7f);
  Source->Volume = 0;
}

void Die::OnFrame() {
  if (IsClick) return;
  if (IsAiPlayer && (AIneedTime -= Time::Delta()) <= 0) return OpenCube();
  if ((FaceTimer += Time::Delta()) >= kFaceTime) ShowNextFace();
}

void Die::ShowNextFace() {
  FaceTimer = 0;
  Index = (Index + 1) % kDieFaces;
  // A new order after each ten faces lets every number come up once in a pass.
  if (Index == 0) Random().Shuffle(Counts);
  CountText->Set(Face());
  // Full volume takes 16 faces, about half a second.
  Source->Volume = std::min(Source->Volume + kSwell, kLoudest);
}

void Die::OpenCube() {
  if (std::exchange(IsClick, true)) return;
  // OnEnabled shuffles without touching the label, so an early throw could otherwise show a number
  // other than the one it reports.
  CountText->Set(Face());
  Source->Stop();
  Self().At("Cube").Require<Animator>().Stop();
  Tween::Punch(Self().At("Cube"), 0.5f, 0.45f);
  PlaySound("board/throw");
  Thrown(Face());
}

void CubeScript::OnEnabled() {
  Die::OnEnabled();
  stick_.Reset();
}

void CubeScript::OnFrame() {
  if (stick_.Read(Owner).tapped) return OpenCube();
  Die::OnFrame();
}

}  // namespace tumbrelin

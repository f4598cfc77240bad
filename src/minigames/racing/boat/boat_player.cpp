/*
 * Turns button presses and bot timers into strokes through one shared gate, so both obey the same
 * gap and both need IsMove. While that holds, each frame writes the distance left into the
 * controller's table, from which the places are drawn once a boat touches the finish.
 */
#include "minigames/racing/boat/boat_player.h"

#include "core/figure/figure_clips.h"
#include "minigames/kit/effects.h"
#include "minigames/racing/boat/boat_game_controller.h"
#include "minigames/racing/boat/boat_tags.h"

namespace tumbrelin {

void BoatPlayer::OnCreated() { AiNeedTimer = Random().Float(kFirstWait[0], kFirstWait[1]); }

void BoatPlayer::PressButton() {
  if (!IsAIPlayer) Stroke();
}

void BoatPlayer::Stroke() {
  if (!IsCanSwim || !IsMove) return;
  if (!IsAIPlayer) IfPlayerMove = true;
  Anim->Restart("BoatPlayerAnimation");
  Body& body = Self().Require<Body>();
  body.SetVelocity(body.Velocity() + Heading() * Speed);
  PlaySound(RandomLook().Pick({"boat/stroke1", "boat/stroke2"}), 0.55f, RandomLook().Float(0.95f, 1.05f));
  Effects::Splash(Self().Position() + Vec2(-0.55f, RandomLook().Float(-0.4f, 0.4f)), Color::Hex(0xbfe9ff));
  IsCanSwim = false;
  ButtonTimer = 0;
}

void BoatPlayer::OnFrame() {
  ButtonTimer += Time::Delta();
  // A bot waits at least 0.52 seconds, longer than this 0.51, so its stroke is not refused for
  // coming too soon.
  if (ButtonTimer >= kStrokeGap) IsCanSwim = true;
  if (!IsMove) return;
  MyDistance = FinishLine->Position().x - Self().Position().x;
  Controller->ColorCount[Owner] = IsAIPlayer || IfPlayerMove ? MyDistance : BoatGameController::kNotRowing;
  if (!IsAIPlayer) return;
  AiTimer += Time::Delta();
  if (AiTimer < AiNeedTimer) return;
  AIPlayerButton();
  AiTimer = 0;
  AiNeedTimer = Random().Float(kBotWait[0], kBotWait[1]);
}

void BoatPlayer::OnTriggerEnter(const Contact& contact) {
  if (!contact.other->HasTag(BoatTags::kFinish) || !IsMove) return;
  // The distances as they stand at the arrival decide the places.
  MyDistance = FinishLine->Position().x - Self().Position().x;
  // Replaces kNotRowing even for a human who never rowed, since a seat at 500 cannot be a winner.
  Controller->ColorCount[Owner] = MyDistance;
  Controller->AddName(Owner);
  if (auto* finish = contact.otherCollider) finish->SetEnabled(false);
}

void BoatPlayer::OnRoundOver(bool won) { Rower->Anim().Play(won ? FigureClips::kCheer : FigureClips::kSulk); }

}  // namespace tumbrelin

/*
 * Turns a seat's press into sound, movement and points. The lane's lines set NoteTarget and
 * NoteCount, and a press from the button, a bot's delay or the test key goes through PlayerButton,
 * which reads them to choose between an empty strum and a judged note. The press locks the seat
 * until Unlock brings back the idle animations, and a judged note is put away with its window
 * closed.
 */
#include "minigames/aiming/rhythm/rytm_player.h"

#include "core/figure/figure_clips.h"
#include "core/localization/language_data.h"
#include "core/session/keys.h"
#include "core/session/palette.h"
#include "minigames/aiming/rhythm/rytm_game_controller.h"
#include "minigames/kit/effects.h"

namespace tumbrelin {
namespace {

const std::string kHeadIdle = "RytmHeadAnimation", kHeadBang = "RytmHeadAnimation2";
const std::string kBodyIdle = "RytmBodyStill";
const std::string kBodyPlay[] = {"RytmBodyPlay0", "RytmBodyPlay1", "RytmBodyPlay2"};
const std::string kCircle = "PlayerLightCircleAnimation", kWord = "MytextRytmAnimation", kLaneFlash = "RhythmColorLine";

constexpr float kAfterChord = 0.01f;  // seconds

}  // namespace

void RytmPlayer::OnStart() {
  LangNum = Prefs::Get(Keys::kLanguage);
  if (LanguageId(LangNum) >= 0) {
    const InTextLanguageData& words = InTextLanguageData::Instance();
    EarlyWord = words.GetTranslation("rhythm.early", LangNum);
    NiceWord = words.GetTranslation("rhythm.nice", LangNum);
    LateWord = words.GetTranslation("rhythm.late", LangNum);
  }
  // Each guitarist keeps a tempo of its own.
  BodyAnimSpeed = RandomLook().Float(0.75f, 1.15f);
  HeadAnimSpeed = RandomLook().Float(0.8f, 1.15f);
  HeadAnim->Speed = HeadAnimSpeed;
  HeadAnim->Play(kHeadIdle);
  BodyStillAnim->Speed = BodyAnimSpeed;
  BodyStillAnim->Play(kBodyIdle);
  IsCanPlay = true;
}

void RytmPlayer::OnFrame() {
  if (Input::WasPressed(DebugKey::A)) CallAfter(Random().Float(0, kTestPressDelay), &RytmPlayer::PlayerButton);
}

void RytmPlayer::PressButton() {
  if (!IsAIPlayer) PlayerButton();
}

void RytmPlayer::AiPlayGood() { CallAfter(Random().Float(kGoodDelay[0], kGoodDelay[1]), &RytmPlayer::PlayerButton); }

// The press is judged by the window open when the delay runs out. If it lands before a nice-line
// press that is also waiting, the lock it sets can swallow that one.
void RytmPlayer::AiPlay() { CallAfter(Random().Float(kEarlyDelay[0], kEarlyDelay[1]), &RytmPlayer::PlayerButton); }

void RytmPlayer::Resetcount() {
  NoteTarget = {};
  NoteCount = 0;
}

void RytmPlayer::PlayerButton() {
  if (!IsCanPlay || !IsMove) return;
  Source->Pitch = RandomLook().Float(0.85f, 1.15f);
  const int move = RandomLook().Int(0, 2);
  BodyStillAnim->Speed = move < 2 ? RandomLook().Float(0.95f, 1.2f) : 1;
  BodyStillAnim->Restart(kBodyPlay[move]);
  if (move == 2) HeadAnim->Restart(kHeadBang);

  IsCanPlay = false;
  CallAfter(kLockTime, &RytmPlayer::Unlock);

  if (!NoteTarget) {
    // The draw starts at 1 to leave out the nice chord.
    Source->PlayOneShot(GuitarSounds[RandomLook().Int(1, static_cast<int>(GuitarSounds.size()) - 1)]);
    return;
  }
  HeartEffect->SetActive(true);
  switch (NoteCount) {
    case 1:
      Judge(kEarlyPoints, EarlyWord, kWhite, GuitarSounds[2]);
      break;
    case 2:
      Judge(kNicePoints, NiceWord, GoldColor, {});
      ColorLineAnim->Restart(kLaneFlash);
      PlayNiceChord();
      break;
    case 3:
      Judge(kLatePoints, LateWord, kWhite, GuitarSounds[1]);
      break;
    default:
      break;
  }
  TextAnim->Restart(kWord);
  // Switched off rather than destroyed, since the note belongs to a pool.
  NoteTarget->SetActive(false);
  Resetcount();
}

// Needs NoteTarget still set, for the place of the effects, so it runs before PlayerButton closes
// the window. The points also tell a nice note from the others here, which holds while kNicePoints
// differs from the early and late points.
void RytmPlayer::Judge(int points, const std::string& word, Color color, const std::string& chord) {
  for (const Ref<SpriteRenderer>& circle : CircSprites) circle->Tint = color;
  CircleAnim->Restart(kCircle);
  MyText->Set(word);
  MyText->Style.color = color;
  if (!chord.empty()) Source->PlayOneShot(chord);

  const Vec2 at = NoteTarget->Position();
  Effects::Sparkle(at, points == kNicePoints ? GoldColor : ColorOf(Owner, kBlackAsGreyInRhythm));
  if (points == kNicePoints) Effects::Ring(at, 0.9f, GoldColor);
  // The points rise out of the ring, under the word.
  Effects::RisingScore(CircleAnim->Self().Position(), points, Owner);
  Controller->AddScore(Owner, points);
}

void RytmPlayer::PlayNiceChord() {
  // While the last nice chord still sounds, neither it nor the sound after it starts again; the
  // points are added all the same.
  if (Nicesource->IsPlaying()) return;
  Nicesource->ClipName = GuitarSounds[0];
  Nicesource->Play();
  CallAfter(kAfterChord, [this] {
    // Undoes the random pitch that the press gave this source.
    Source->Pitch = 1;
    Source->PlayOneShot(PositiveSo8und);
  });
}

void RytmPlayer::Unlock() {
  HeartEffect->SetActive(false);
  BodyStillAnim->Speed = BodyAnimSpeed;
  BodyStillAnim->Play(kBodyIdle);
  HeadAnim->Speed = HeadAnimSpeed;
  HeadAnim->Play(kHeadIdle);
  IsCanPlay = true;
}

void RytmPlayer::OnRoundOver(bool won) {
  HeadAnim->Stop();
  BodyStillAnim->Speed = 1;
  BodyStillAnim->Play(won ? FigureClips::kCheer : FigureClips::kSulk);
}

}  // namespace tumbrelin

#pragma once

#include <vector>

#include "minigames/kit/seat_player.h"

namespace tumbrelin {

class RytmGameController;

/// A guitarist at the foot of a lane, human or bot: a press while a note is in one of its lane's windows plays it, and
/// every press, played or not, keeps the seat from pressing again for a moment.
class RytmPlayer : public SeatPlayer {
 public:
  static constexpr float kLockTime = 0.65f;  // seconds after any press
  static constexpr int kEarlyPoints = 1, kNicePoints = 3, kLatePoints = 1;
  /// A bot presses this long after a note reaches the nice line, and after the early one when it chooses to.
  static constexpr float kGoodDelay[] = {0.05f, 0.15f};  // seconds
  static constexpr float kEarlyDelay[] = {0.2f, 0.4f};   // seconds
  static constexpr float kTestPressDelay = 0.5f;         // seconds, at most

  Ref<RytmGameController> Controller;
  Ref<Object> NoteTarget;  ///< The note in one of the windows, if any.
  int NoteCount = 0;       ///< Which window: 0 none, 1 early, 2 nice, 3 late.

  std::vector<Ref<SpriteRenderer>> CircSprites;  ///< The light circle at the lane's foot.
  Ref<Animator> CircleAnim, TextAnim, ColorLineAnim;
  Ref<Text> MyText;
  std::string EarlyWord, NiceWord, LateWord;
  Color GoldColor;
  Ref<Object> HeartEffect;
  Ref<AudioSource> Source, Nicesource;
  /// [0] the nice chord, [1] late, [2] early; from [1] on also what an empty press sounds like.
  std::vector<std::string> GuitarSounds;
  std::string PositiveSo8und;  ///< Rings after the nice chord.
  Ref<Animator> HeadAnim, BodyStillAnim;
  float HeadAnimSpeed = 1, BodyAnimSpeed = 1;
  bool IsCanPlay = false;
  std::string LangNum;

  /// The seat's press, from its button, a bot's delay or the test key.
  void PlayerButton();
  /// A bot's press, soon after a note reached the nice line...
  void AiPlayGood();
  /// ...and a later one after the early line, which may still find the note there.
  void AiPlay();
  /// Closes the window.
  void Resetcount();

  int MyId() const { return Index(Owner); }

 private:
  void OnStart() override;
  void OnFrame() override;
  void PressButton() override;
  void OnRoundOver(bool won) override;

  void Unlock();
  void Judge(int points, const std::string& word, Color color, const std::string& chord);
  void PlayNiceChord();
};

}  // namespace tumbrelin

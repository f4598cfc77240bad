#pragma once

#include "minigames/kit/walker.h"

namespace tumbrelin {

class ColorGameController;

/// A figure on the colour blocks: every block it walks onto takes its colour. In the first level the blocks are only
/// claimed, and a colour box banks those still its own, a point each; a rocket box sends rockets out all round it. In
/// the second level every block it paints that was not its own scores at once. A bot makes for the nearest box once
/// it has seen it for a moment, a colour box only once it has blocks worth banking, and otherwise for a block near it
/// that is not yet its own.
///
/// It also walks where there is no colour game: with no controller it paints and takes nothing.
class ColorPlayer : public Walker {
 public:
  static constexpr float kLookTime = 0.45f;                     // seconds a bot sees a box before it goes for it
  static constexpr float kPaintSoundGap = 0.15f;                // seconds between two painting sounds
  static constexpr float kLeastPace = 0.75f, kMostPace = 0.9f;  // of `MoveSpeed`, on the way to a box
  static constexpr float kGiveUpAfter = 2.5f;                   // seconds for a bot to reach the block it chose

  bool IsLevel2 = false;
  float BotMoveSpeed{};   // units a second, in place of `MoveSpeed`
  int BankAt{};           ///< The blocks a bot claims before it goes for a colour box.
  float force{};          // of a push when it bumps into a figure
  float StunTime{};       // seconds
  Color BlockColor;       ///< Of banked blocks.
  Color MyColor;          ///< Of the blocks it paints.
  std::string BlockName;  ///< What the blocks it has claimed are named.
  Builder RocketPrefabPrefab, SparkPrefab;
  Ref<ColorGameController> Controller;
  float lookTimer = 0;
  Ref<Object> Puck;  ///< The block a bot makes for.

  /// A rocket's hit: it stands dizzy for a while. False if it already does, or play is not running.
  bool MoveOff();

 private:
  void OnCreated() override;
  void OnStart() override;
  void OnPlayStarted() override;
  void Think() override;
  void OnContactEnter(const Contact& contact) override;
  void OnTriggerEnter(const Contact& contact) override;

  void Paint(Object& block);
  void TakeColorBox(Object& box);
  void TakeRocketBox(Object& box);
  /// A block near it that is not its own, drawn among the nearest few.
  Object* NextBlock() const;
  bool IsOwn(const Object& block) const;
  int Claimed() const;

  std::vector<Ref<Object>> blocks_;
  float chosen_for_ = 0;
  float painted_sound_at_ = -1;
};

}  // namespace tumbrelin

#pragma once

#include <array>
#include <functional>

#include "core/widgets/widgets.h"
#include "economy/rewards/older_rewards.h"
#include "engine/render/particles.h"

namespace tumbrelin {

class Showroom;

/// The older llama: when shown it flies in from above, bounces twice and settles; three taps break it, and it opens
/// its gifts on the box.
class LlamaPositionScript : public Component {
 public:
  static constexpr int kHitsToBreak = 3;

  Ref<class GiftController> GiftController;
  int MyCount = 1;
  /// The flight, in the llama's parent's pixels.
  Vec2 StartPosition{0}, DownPosition{0}, UpPosition{0}, DownPosition2{0}, UpPosition2{0}, NeedPosition{0};
  int positionCount = 0;
  bool ReturnToStart = false;
  /// Pixels a frame on the first fall; the later stages are slower.
  float time = 40;
  Ref<Object> LlamaGroup, LlamaLight;
  /// Where the taps' confetti bursts, and the pieces that fly when it breaks.
  Ref<Particles> ConfettiDrop, Confetti;
  std::function<void(Object&)> LlamaExplosion;
  Ref<Button> BoxCollider;
  int HitNum = 0;

  void Hit();

 private:
  void OnEnabled() override;
  void OnFrame() override;
  void Break();
};

/// A piece of a broken llama: thrown along its own up, it tumbles and falls away.
class LlamaExplosion : public Component {
 public:
  float ForcePower = 1600;  // pixels a second
  float Gravity = 3200;     // pixels a second squared
  float Life = 1.1f;        // seconds

 private:
  void OnCreated() override;
  void OnFrame() override;

  Vec2 velocity_{0};
  float spin_ = 0, age_ = 0;
};

/// The older gift box: shows the llama's gifts one by one, each a shop item not owned at the moment the step was
/// claimed, or, when nothing is left, 1500 coins for one gift and 3000 for two, counted up, with a doubling that asks
/// for the older bonus. They are given as the step is claimed, so a game that ends before the box opens keeps them.
class GiftController : public Component {
 public:
  static constexpr int kCoinsForOne = 1500, kCoinsForTwo = 3000;
  static constexpr std::string_view kBonusKind = "X2CoinsLlama";

  std::string GameKey;
  bool CheckBonus = false;
  /// 15 ticks rising by 0.07, to the coins rounded.
  CoinCountUp CountUp{.Style = {.steps = 15, .pitchStep = 0.07f}};
  int CurCoins = 0;
  Ref<class MenuReward> MenuReward;
  Ref<Object> CoinsLayer, GiftsLayer;
  /// The header, worded by the gift's kind.
  Ref<InTextLanguageBase> ItemsGroup;
  Ref<Showroom> Preview;
  /// The gift on show: an ownership key.
  std::string Gift;
  /// What the claim gave and the box has still to show: ownership keys, and an empty one for the coins that end it.
  std::vector<std::string> Given;
  int GivenCoins = 0;
  bool CanTouch = false;
  Ref<Text> CoinsText;
  std::function<void()> UpdateCoins;

  /// Gives `gifts` gifts, or coins for those that the shop has no longer, in the payment of the claim that is open.
  void GiveAhead(int gifts);
  void OpenGift();
  void GetGift();
  void GetCoins();
  void BonusButton();
  void GetMoreCoins();
  void PlayCount() { CountUp.PlayCount(*this); }

 private:
  void OnStart() override;
  void OnFrame() override;
  void OnStep() override;
};

struct OlderPinata {
  LlamaPositionScript& one;
  LlamaPositionScript& two;
  GiftController& box;
};

/// The one-gift and the two-gift llama on `canvas`, and their gift box, which closes `reward`'s llama screen. The box
/// itself lives on `keeper`, which stays active.
OlderPinata AddOlderPinata(Object& canvas, MenuReward& reward, Object& keeper);

}  // namespace tumbrelin

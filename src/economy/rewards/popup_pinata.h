#pragma once

#include <optional>

#include "economy/customization/customize_data.h"
#include "economy/customization/showroom.h"
#include "economy/rewards/reward_effects.h"
#include "foundation/ui/screens/popup.h"

namespace tumbrelin {

/// Swings and answers each tap; the third bursts it.
class PinataSwing : public Component {
 public:
  float Stiffness = 15;  // per second squared: a swing of about 1.6 s
  float Damping = 0.7f;  // per second
  float Angle = 0;       // degrees
  float Speed = 0;       // degrees a second

  void Push(float speed) { Speed += speed; }

 private:
  void OnLateFrame() override;
};

/// "menu-pinata": a llama that drops in and bursts after three taps, giving one gift (`{0}`) or two (`{1}`), each an
/// item not yet owned. When nothing is left to give it gives 1500 or 3000 coins, twice them after a rewarded advert.
/// Shown with the gifts of `GiveAhead` after that number, it only reveals them.
class PopupPinata : public Popup {
 public:
  static constexpr int kTapsToBreak = 3;
  static constexpr int kCoinsForOne = 1500, kCoinsForTwo = 3000;

  /// Chooses the gifts of a pinata with one gift (0) or two (1) and gives them now, so that they reach the save in the
  /// same write as what they were won by. Each is the id of an item, or "" for coins.
  static std::vector<std::string> GiveAhead(int lama);

  float ReturnDelay = 0.45f;  // seconds after the burst before the rope goes up
  float DropTime = 0.8f;      // seconds

  /// 0 for one gift, 1 for two; also the gifts still to come after this one.
  int ActiveLamaId() const { return active_lama_id_; }
  /// The id of the gift on show, or "" for coins.
  const std::string& GiftId() const { return gift_id_; }

  void OnLamaTouch(Vec2 pointer);
  void OnCollectItem();
  void OnCollectCoins();
  void OnRewardAds();

 private:
  void Initialize() override;
  void OnShowing(const ScreenData& inData) override;
  void OnHiding() override;
  void BuildLlama(Object& panel);
  void BuildGift(Object& panel);
  void BuildCoins(Object& panel);
  void ShowLama();
  void Break();
  void OpenGift();
  void ShowGift(const CustomInfo& gift);
  void ShowCoins();
  void RefreshBonusButtons() { buttons_->Refresh(); }

  Ref<Object> lama_container_, rope_, lama_group_, white_body_, title_;
  Ref<PinataSwing> swing_;
  Ref<Particles> touch_confetti_, explosion_confetti_, shards_;
  Ref<Object> gift_container_, take_button_;
  Ref<InTextLanguageBase> item_text_;
  Ref<Showroom> showroom_;
  Ref<Particles> gift_confetti_;
  Ref<Object> coins_container_;
  Ref<CoinFountain> fountain_;
  Ref<Particles> coins_confetti_;
  std::optional<PrizeButtons> buttons_;

  int touch_count_ = 0;
  int active_lama_id_ = -1;
  CoinPrize prize_;
  std::string gift_id_;
  /// The gifts given ahead and not yet revealed, or none.
  std::optional<std::vector<std::string>> given_;
  bool tappable_ = false;
};

}  // namespace tumbrelin

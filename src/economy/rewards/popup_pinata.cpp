/*
 * Drops in a llama on a rope, counts the taps until it bursts, then reveals an item or coins. If
 * the screen data carries gifts, they were given earlier by `GiveAhead` and are only shown;
 * otherwise an item is drawn at the burst and granted when it is taken. Control runs from
 * `ShowLama` through `OnLamaTouch` and `Break` to `OpenGift`, which picks `ShowGift` or
 * `ShowCoins`. Taking an item leads back to `OpenGift` while `active_lama_id_`, both the kind of
 * llama and the number of gifts still to come, stays at zero or above.
 */
#include "economy/rewards/popup_pinata.h"

#include "core/save/game_data.h"
#include "core/save/payment.h"
#include "core/session/menu_manager.h"
#include "core/session/wallet.h"
#include "core/widgets/frames.h"
#include "economy/wallet/coin_counter.h"
#include "engine/anim/animator.h"
#include "engine/audio/audio.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/time/time.h"
#include "foundation/ads/mobile_ads_manager.h"

namespace tumbrelin {
namespace {

constexpr Vec2 kHangAt{0, 820};     // the top of the rope, above any window
constexpr float kRopeLength = 640;  // to the llama's back
constexpr Vec2 kLamaSize{480, 480};
constexpr float kDropHeight = 900;
constexpr float kTapPush = 24;  // degrees a second

// `ShowGift` indexes this by the numeric value of the gift's type, so the order and the length
// must follow that enum.
constexpr std::string_view kGiftTerms[] = {"rewards.gift-color", "rewards.gift-car", "rewards.gift-tank",
                                           "rewards.gift-hat", "rewards.gift-effect"};

/// The coins that stand in for a gift once the shop holds nothing more to give, while `left` more gifts come after it.
int CoinsInPlaceOfAGift(int left) { return left != 0 ? PopupPinata::kCoinsForTwo : PopupPinata::kCoinsForOne; }

}  // namespace

// A damped spring that pulls the angle back to zero, run on unscaled time so that it keeps moving
// when game time is slowed or stopped.
void PinataSwing::OnLateFrame() {
  const float dt = Time::UnscaledDelta();
  // The speed is updated first and the angle then uses the new speed, which keeps the swing steady
  // at ordinary frame lengths. From 10 degrees at rest, a frame of 0.02 s gives a speed of -3 and
  // an angle of 9.94.
  Speed += (-Stiffness * Angle - Damping * Speed) * dt;
  Angle += Speed * dt;
  Self().SetLocalRotation(Angle);
}

void PopupPinata::Initialize() {
  Object& panel = AddBarePopupFrame(*this, kDesignSize, 0.78f);
  BuildLlama(panel);
  BuildGift(panel);
  BuildCoins(panel);
  // The effects hang from the panel and not from the llama, because `Break` switches the llama off
  // in the same call that emits them.
  AddRect(panel, "Effects", {});
  touch_confetti_ = AddConfettiBurst(panel.At("Effects"), "TouchConfetti", Vec2(0), 0.7f);
  explosion_confetti_ = AddConfettiBurst(panel.At("Effects"), "ExplosionConfetti", Vec2(0), 1.3f);
  shards_ = AddStage(panel.At("Effects"), "Shards")
                .Add<Particles>(ParticleStyle{.picture = "fx/shard",
                                              .colors = {Theme::kPink, Theme::kGold, Color::Hex(0x3fd6c6), kWhite},
                                              .life = {1, 1.5f},
                                              .speed = {6, 13},
                                              .size = {0.45f, 0.9f},
                                              .rotation = {0, 360},
                                              .spin = {-600, 600},
                                              .gravity = {0, -16},
                                              .drag = 1.2f,
                                              .fadeOut = 0.25f,
                                              .unscaled = true});
}

void PopupPinata::BuildLlama(Object& panel) {
  lama_container_ = AddRect(panel, "LamaContainer", {.size = kDesignSize});
  Object& hang = AddRect(*lama_container_, "Hang", {kHangAt, Vec2(10)});
  swing_ = hang.Add<PinataSwing>();
  rope_ = AddImage(hang, "Rope", {{0, -kRopeLength / 2}, {22, kRopeLength + 20}}, "rewards/rope").Self();
  // Positions are relative to the top of the rope, so turning `hang` swings rope and llama
  // together. The llama's centre lies at -640 - 240 + 40 = -840, which is -20 on the panel once
  // `hang` rests at 820. Its top, at -600, overlaps the rope's end at -650.
  Object& lama = AddImage(hang, "Lama", {{0, -kRopeLength - kLamaSize.y / 2 + 40}, kLamaSize}, "rewards/pinata").Self();
  lama_group_ = lama;
  white_body_ = AddImage(lama, "WhiteBody", {.size = kLamaSize}, "rewards/pinata_flash").Self().SetOpacity(0);
  Object& twice = AddImage(lama, "Twice", {{120, -40}, {130, 78}}, "ui/pill", Theme::kRed).Self();
  AddText(twice, "Label", {.size = {110, 60}}, "x2", {.size = 50});
  twice.SetLocalRotation(12);
  Button& touch = AddRect(lama, "LamaTouch", {.size = kLamaSize}).Add<Button>();
  touch.Pressed.Subscribe(*this, [this, &touch] { OnLamaTouch(touch.Self().Position()); });

  title_ = AddRibbon(*lama_container_, "Ribbon", {0, 400}, 820, "rewards.pinata-title", Theme::kPink).Self();
  Object& hand = AddImage(*lama_container_, "Hand", {{190, -250}, Vec2(130)}, "ui/icon_hand").Self();
  hand.With<Animator>(Clip("Tap", 0.9f).Looping().Scale("", Swing(1, 0.8f, 0.9f)));
}

void PopupPinata::BuildGift(Object& panel) {
  gift_container_ = AddRect(panel, "GiftContainer", {.size = kDesignSize});
  AddRays(*gift_container_, {0, 40}, 900, Theme::kGold.WithAlpha(0.4f));
  // The term only fills the ribbon until `ShowGift` sets the one for the gift's type.
  item_text_ = AddRibbon(*gift_container_, "Ribbon", {0, 400}, 820, "rewards.gift-hat", Theme::kGreen);
  showroom_ = AddShowroom(AddRect(*gift_container_, "Prize", {{0, 30}, Showroom::kSize}), Vec2(0));
  Button& take = AddButton(*gift_container_, "OnCollectItem", {{0, -370}, {500, 140}},
                           {Theme::kGreen, "ui/icon_check", "rewards.take", 64});
  take.IsDefault = true;
  take.Clicked.Subscribe(*this, &PopupPinata::OnCollectItem);
  take_button_ = take.Self();
  gift_confetti_ = AddConfettiBurst(*gift_container_, "GiftConfetti", {0, 300});
}

void PopupPinata::BuildCoins(Object& panel) {
  coins_container_ = AddRect(panel, "CoinsContainer", {.size = kDesignSize});
  AddRays(*coins_container_, {0, 80}, 760, Theme::kGold.WithAlpha(0.45f));
  AddRibbon(*coins_container_, "Ribbon", {0, 400}, 900, "rewards.pinata-coins", Theme::kOrange);
  prize_.pile = AddImage(*coins_container_, "Coins", {{0, 90}, Vec2(340)}, "ui/coins").Self().With<PopIn>(0.1f);
  fountain_ = AddCoinFountain(*coins_container_, {0, 120});
  prize_.label = AddPrizeAmount(*coins_container_, {0, -150}, 130);
  buttons_.emplace(AddPrizeButtons(*coins_container_, -340));
  buttons_->collect.Clicked.Subscribe(*this, &PopupPinata::OnCollectCoins);
  buttons_->doubling.Clicked.Subscribe(*this, &PopupPinata::OnRewardAds);
  coins_confetti_ = AddConfettiBurst(*coins_container_, "CoinsConfetti", {0, 300});
}

std::vector<std::string> PopupPinata::GiveAhead(int lama) {
  std::vector<std::string> gifts;
  // Counts down the gifts still to come: 1 makes two rounds, 0 makes one. The unowned items are
  // read again in each round, since the grant before may have changed them.
  for (int left = std::clamp(lama, 0, 1); left >= 0; --left) {
    const std::vector<const CustomInfo*> unowned = CustomizeData::Instance().Unowned();
    // Coins end the pinata, however many gifts were still to come.
    if (unowned.empty()) {
      // With nothing unowned, pinata 1 pays 3000 and returns one empty id. With a single item left
      // it returns that item and an empty id, and pays 1500. `ShowCoins` works out the same sum
      // from `active_lama_id_`.
      PayAhead(CoinsInPlaceOfAGift(left));
      gifts.emplace_back();
      break;
    }
    const CustomInfo& gift = *Random().Pick(unowned);
    gift.Grant();
    gifts.push_back(gift.id);
  }
  return gifts;
}

void PopupPinata::OnShowing(const ScreenData& inData) {
  const std::optional<int> lama = inData.Get<int>(0);
  if (!lama) {
    Hide(true, {});
    return;
  }
  // No value means that the gifts are still to be drawn and granted here. A list, even one that
  // has run empty, means that everything has been given already.
  given_.reset();
  if (const auto first = inData.Get<std::string>(1)) {
    given_.emplace({*first});
    if (const auto second = inData.Get<std::string>(2)) given_->push_back(*second);
  }
  if (MobileAdsManager* ads = MobileAdsManager::Instance()) {
    ads->OnRewardAdLoaded.Subscribe(*this, &PopupPinata::RefreshBonusButtons);
  }
  touch_count_ = 0;
  active_lama_id_ = std::clamp(*lama, 0, 1);
  ShowLama();
}

void PopupPinata::OnHiding() {
  if (MobileAdsManager* ads = MobileAdsManager::Instance()) ads->OnRewardAdLoaded.Unsubscribe(*this);
}

void PopupPinata::ShowLama() {
  lama_container_->SetActive(true);
  coins_container_->SetActive(false);
  gift_container_->SetActive(false);
  lama_group_->SetActive(true);
  lama_group_->At("Twice").SetActive(active_lama_id_ == 1);
  lama_group_->SetScale(active_lama_id_ == 1 ? 1.1f : 1);
  Object& hang = swing_->Self();
  // Starts 900 above the resting place, which puts the llama's centre at 880 instead of -20.
  hang.SetLocalPosition(kHangAt + Vec2(0, kDropHeight));
  swing_->Angle = 0;
  swing_->Speed = 14;
  PlaySound("ui/whoosh");
  // Taps begin to count when the drop has ended, as `OnLamaTouch` returns early until `tappable_`
  // is set.
  Tween::Move(hang, kHangAt, DropTime).Eased(Ease::OutBounce).Unscaled().Then([this] { tappable_ = true; });
}

void PopupPinata::OnLamaTouch(Vec2 pointer) {
  if (!tappable_ || !IsOpen()) return;
  Object& lama = *lama_group_;
  lama_container_->At("Hand").SetActive(false);
  const Vec2 at = lama.Position();
  const float side = pointer.x < at.x ? 1 : -1;
  // Taps one and two play the hit below and return; the third makes the count equal to
  // `kTapsToBreak` and goes on to `Break`.
  if (++touch_count_ < kTapsToBreak) {
    swing_->Push(side * kTapPush);
    // The tilt turns the llama, the parent of `white_body_`, and not `hang`, whose rotation
    // `PinataSwing` overwrites each frame.
    Tween::Rotate(*white_body_->Parent(), side * 6, 0.08f).Unscaled().Then([this] {
      Tween::Rotate(*lama_group_, 0, 0.3f).Eased(Ease::OutElastic).Unscaled();
    });
    Tween::Value(*this, 1, 0, 0.25f, [this](float opacity) { white_body_->SetOpacity(opacity); }).Unscaled();
    Tween::Punch(lama, 0.18f, 0.35f).Unscaled();
    // The last argument rises with the count, to 1.12 on the first tap and 1.24 on the second.
    PlaySound("rewards/pinata-hit", 1, 1 + 0.12f * static_cast<float>(touch_count_));
    touch_confetti_->Self().SetPosition(at);
    touch_confetti_->Emit(24);
    return;
  }
  Break();
}

void PopupPinata::Break() {
  // Cleared at once, so that taps during the wait for the gift are ignored and cannot start a
  // second burst.
  tappable_ = false;
  touch_count_ = 0;
  const Vec2 at = lama_group_->Position();
  PlaySound("rewards/pinata-burst");
  explosion_confetti_->Self().SetPosition(at);
  explosion_confetti_->Emit(120);
  shards_->Self().SetPosition(at);
  shards_->Emit(46);
  lama_group_->SetActive(false);
  Tween::Punch(*title_, 0.2f, 0.4f).Unscaled();
  Object& hang = swing_->Self();
  Tween::Delayed(*this, ReturnDelay).Unscaled().Then([this, &hang] {
    PlaySound("ui/whoosh");
    Tween::Move(hang, kHangAt + Vec2(0, kDropHeight), 0.5f).Eased(Ease::InBack).Unscaled();
  });
  // The gift waits for the pieces to fly.
  Tween::Delayed(*this, ReturnDelay).Unscaled().Then([this] { OpenGift(); });
}

void PopupPinata::OpenGift() {
  // Gifts given ahead are used up from the front, one for each call. The id is copied before its
  // entry is erased, and an id that matches no item, such as the empty one for coins, leads to
  // `ShowCoins`.
  if (given_) {
    gift_id_ = given_->empty() ? "" : given_->front();
    if (!given_->empty()) given_->erase(given_->begin());
    const CustomInfo* gift = CustomizeData::Instance().Find(gift_id_);
    return gift ? ShowGift(*gift) : ShowCoins();
  }
  const std::vector<const CustomInfo*> unowned = CustomizeData::Instance().Unowned();
  if (unowned.empty()) {
    gift_id_.clear();
    return ShowCoins();
  }
  // Only chosen here: the item is not granted until `OnCollectItem`.
  const CustomInfo& gift = *Random().Pick(unowned);
  gift_id_ = gift.id;
  ShowGift(gift);
}

void PopupPinata::ShowGift(const CustomInfo& gift) {
  title_->SetActive(false);
  gift_container_->SetActive(true);
  item_text_->SetTermId(std::string(kGiftTerms[static_cast<int>(gift.type)]));
  showroom_->Show(gift.type, Outfit::Of(Seat::Red).With(gift));
  Object& prize = *showroom_->Self().Parent();
  prize.SetScale(0.4f);
  Tween::Scale(prize, 1, 0.45f).Eased(Ease::OutBack).Unscaled();
  showroom_->Celebrate();
  gift_confetti_->Emit(80);
  PlaySound("ui/reward");
  Button& take = take_button_->Require<Button>();
  // Blocks the button for the 0.45 s in which the prize grows to full size, so that a quick press
  // cannot take it unseen.
  take.Interactable = false;
  Tween::Delayed(*this, 0.45f).Unscaled().Then([&take] { take.Interactable = true; });
}

void PopupPinata::ShowCoins() {
  title_->SetActive(false);
  const int coins = CoinsInPlaceOfAGift(active_lama_id_);
  // Coins from `GiveAhead` are passed as paid in full, others as not paid at all. After one item
  // from a pinata of two, `active_lama_id_` is 0, so the sum is 1500 and not 3000.
  prize_.Show(coins, given_ ? coins : 0);
  coins_container_->SetActive(true);
  RefreshBonusButtons();
  fountain_->Play();
  coins_confetti_->Emit(80);
  PlaySound("ui/reward");
}

void PopupPinata::OnCollectItem() {
  const Payment payment;
  if (!IsOpen() || gift_id_.empty()) return;
  MenuManager::PlaySound("button-next");
  // An item given ahead is owned by now, so both branches are skipped for it. For one drawn here,
  // the grant goes through the item if it is found, and otherwise the id itself is written as a
  // key.
  if (const CustomInfo* gift = CustomizeData::Instance().Find(gift_id_); !given_ && gift) {
    gift->Grant();
  } else if (!given_) {
    Prefs::Set(IntKey{gift_id_}, 1);
  }
  // Emptied before the close, so that another press stops at the check above; `OpenGift` fills it
  // again for a second item.
  gift_id_.clear();
  // A pinata of two goes from 1 to 0 and opens its second gift, then from 0 to -1 and closes. A
  // pinata of one closes after its first.
  if (--active_lama_id_ < 0) {
    Hide(false, {});
    return;
  }
  gift_container_->SetActive(false);
  OpenGift();
}

void PopupPinata::OnCollectCoins() { prize_.Collect(*this); }

void PopupPinata::OnRewardAds() {
  // The first callback runs the same path as the collect button, and the second brings the state
  // of the buttons up to date.
  prize_.OfferDouble(
      *this, [this] { OnCollectCoins(); }, [this] { RefreshBonusButtons(); });
}

}  // namespace tumbrelin

/*
 * Pays out the gifts hidden in a llama and shows them once taps have broken it. GiveAhead grants
 * the gifts, or coins, and queues them in Given before anything is shown. Breaking the llama calls
 * OpenGift, which takes one entry from the front of that queue; GetGift then opens the next one or
 * closes the screen. An empty entry leads to the coins layer and its doubling, whose grant the box
 * polls for in OnStep. The builders at the end wire the objects together and leave both llamas and
 * both layers hidden.
 */
#include "economy/rewards/older_pinata.h"

#include "core/save/payment.h"
#include "core/session/wallet.h"
#include "economy/customization/customize_data.h"
#include "economy/customization/showroom.h"
#include "economy/rewards/older_bonus.h"
#include "economy/rewards/older_daily.h"
#include "economy/rewards/reward_effects.h"
#include "engine/anim/animator.h"
#include "engine/anim/tween.h"
#include "engine/audio/audio.h"
#include "engine/base/random.h"
#include "engine/time/time.h"

namespace tumbrelin {
namespace {

// Indexed by the gift's type as a number in OpenGift, so the order must follow that enum's, and a
// new type needs an entry here.
constexpr std::string_view kGiftTerms[] = {"rewards.gift-color", "rewards.gift-car", "rewards.gift-tank",
                                           "rewards.gift-hat", "rewards.gift-effect"};
// Compared with a squared distance, so it means within about 0.00001 pixels of the target.
constexpr float kArrived = 9.9999994e-11f;               // squared pixels
constexpr float kLightTime = 0.05f, kOpenDelay = 0.35f;  // seconds

}  // namespace

// Undoes what an earlier showing left behind: Break hides the group, and a flash may have been cut
// short. Touch stays off until the flight has settled.
void LlamaPositionScript::OnEnabled() {
  Self().SetLocalPosition(StartPosition);
  positionCount = 0;
  // Each showing brings a whole llama.
  HitNum = 0;
  ReturnToStart = false;
  if (LlamaGroup) LlamaGroup->SetActive(true);
  if (LlamaLight) LlamaLight->SetActive(false);
  if (BoxCollider) BoxCollider->Interactable = false;
  PlaySound("ui/whoosh");
}

// Walks through six stages, with positionCount as the one under way. Stages 0 to 4 are the fall
// and the bounces, stage 5 is the way back up, and at 6 nothing moves until the next showing.
void LlamaPositionScript::OnFrame() {
  struct Stage {
    Vec2 target;
    float step;
  };
  // A stage reached starts the next within the same frame.
  for (bool moved = true; moved;) {
    moved = false;
    // With `time` at 40 the steps are 40, 13.3, 10, 8, 6.7 and 40 pixels. Falling from 1100, the
    // llama is at -60 after 29 frames; the 30th reaches -80 and at once rises 13.3, to about
    // -66.7.
    const Stage stages[] = {{DownPosition, time},    {UpPosition, time / 3},   {DownPosition2, time * 0.25f},
                            {UpPosition2, time / 5}, {NeedPosition, time / 6}, {StartPosition, time}};
    // Stage 5 is held back until Break's delayed call sets ReturnToStart.
    if (positionCount > 5 || (positionCount == 5 && !ReturnToStart)) return;
    const Stage& stage = stages[positionCount];
    const Vec2 at = MoveTowards(Self().LocalPosition(), stage.target, stage.step);
    Self().SetLocalPosition(at);
    if (Dot(at - stage.target, at - stage.target) >= kArrived) return;
    // Taps count only from the moment the last bounce has settled.
    if (positionCount == 4 && BoxCollider) BoxCollider->Interactable = true;
    ++positionCount;
    moved = positionCount != 5;
  }
}

// The first two taps rock the llama and the third goes to Break, which turns touch off, so a
// fourth tap can't open a second gift.
void LlamaPositionScript::Hit() {
  if (!BoxCollider || !BoxCollider->Interactable) return;
  ++HitNum;
  if (HitNum >= kHitsToBreak) return Break();
  // The two hits sound at pitch 1.12 and 1.24.
  PlaySound("rewards/pinata-hit", 1, 1 + 0.12f * static_cast<float>(HitNum));
  if (ConfettiDrop) ConfettiDrop->Emit(24);
  if (LlamaGroup) {
    // The first hit leans the group to -8, the second to 8.
    const float side = HitNum % 2 == 0 ? 1 : -1;
    Tween::Punch(*LlamaGroup, 0.18f, 0.35f);
    // The group is held by a Ref and tested again, as it may be gone when the first turn ends.
    Tween::Rotate(*LlamaGroup, side * 8, 0.08f).Then([group = Ref<Object>(*LlamaGroup)] {
      if (group) Tween::Rotate(*group, 0, 0.3f).Eased(Ease::OutElastic);
    });
  }
  if (LlamaLight) {
    LlamaLight->SetActive(true);
    CallAfter(kLightTime, [this] {
      if (LlamaLight) LlamaLight->SetActive(false);
    });
  }
}

void LlamaPositionScript::Break() {
  BoxCollider->Interactable = false;
  PlaySound("rewards/pinata-burst");
  // Releases stage 5 of OnFrame, which carries the llama's root back to StartPosition; the group
  // is already hidden by then.
  CallAfter(kOpenDelay, [this] {
    ReturnToStart = true;
    PlaySound("ui/whoosh");
  });
  if (Confetti) Confetti->Emit(120);
  if (LlamaGroup) {
    // Must run while the group still marks the place. The pieces hang two levels above it, so
    // hiding the group leaves them flying.
    if (LlamaExplosion) LlamaExplosion(*LlamaGroup);
    LlamaGroup->SetActive(false);
  }
  if (GiftController) GiftController->OpenGift();
}

void LlamaExplosion::OnCreated() {
  // The push follows the turn the piece already has, so the pieces fan out, at 960 to 1760 pixels
  // a second with the default force.
  velocity_ = Self().Up() * ForcePower * Random().Float(0.6f, 1.1f);
  spin_ = Random().Float(-540, 540);
}

void LlamaExplosion::OnFrame() {
  const float dt = Time::Delta();
  age_ += dt;
  velocity_.y -= Gravity * dt;
  Self().SetLocalPosition(Self().LocalPosition() + velocity_ * dt);
  Self().SetLocalRotation(Self().LocalRotation() + spin_ * dt);
  // Opaque until the last 30% of its life, then fading evenly: with a life of 1.1 s the fade
  // starts at 0.77 s and is half done at 0.935 s.
  Self().SetOpacity(std::clamp((Life - age_) / (Life * 0.3f), 0.f, 1.f));
  if (age_ >= Life) Self().Destroy();
}

void GiftController::OnStart() {
  if (CoinsText) CoinsText->Set("0");
}

// Follow does nothing until PlayCount has run, so the first count starts from the "0" set in
// OnStart.
void GiftController::OnFrame() { CountUp.Follow(CurCoins, CoinsText.Get(), "+"); }

void GiftController::GiveAhead(int gifts) {
  const Payment payment;
  // Entries of an earlier claim that were never opened only lose their showing; they were granted
  // when they were queued.
  Given.clear();
  GivenCoins = 0;
  for (int left = gifts; left > 0; --left) {
    // Asked again for each gift, since the grant before it changes what is owned; a list kept from
    // the first pass could give one item twice.
    const std::vector<const CustomInfo*> unowned = CustomizeData::Instance().Unowned();
    // Coins end the gifts, however many were still to come.
    if (unowned.empty()) {
      // Two gifts with nothing left to own pay 3000. If one item was left, it goes first, `left`
      // is then 1, and the second gift pays 1500.
      GivenCoins = left == 2 ? kCoinsForTwo : kCoinsForOne;
      Wallet::Earn(GivenCoins);
      // The empty id stands for the coins, and the break below makes it the last entry.
      Given.emplace_back();
      break;
    }
    const CustomInfo& gift = *Random().Pick(unowned);
    gift.Grant();
    Given.push_back(gift.id);
  }
}

// Shows one queued entry and pays nothing itself. It is called by Break for the first entry and by
// GetGift for those after it.
void GiftController::OpenGift() {
  if (Given.empty()) return;
  Gift = Given.front();
  Given.erase(Given.begin());
  if (Gift.empty()) {
    CurCoins = GivenCoins;
    // Lifts the whole run of ticks: the first time the pitch goes from 1.9 through 14 ticks of
    // 0.07 to 2.88, before the flourish. It isn't lowered again here.
    CountUp.CoinPitch += 0.9f;
    CallAfter(CoinCountUp::kDelay, &GiftController::PlayCount);
    if (CoinsLayer) CoinsLayer->SetActive(true);
    if (UpdateCoins) UpdateCoins();
    return;
  }
  const CustomInfo* gift = CustomizeData::Instance().Find(Gift);
  if (!gift) return;
  if (ItemsGroup) ItemsGroup->SetTermId(std::string(kGiftTerms[static_cast<int>(gift->type)]));
  if (Preview) {
    Preview->Show(gift->type, Outfit::Of(Seat::Red).With(*gift));
    Preview->Celebrate();
  }
  if (GiftsLayer) GiftsLayer->SetActive(true);
  PlaySound("ui/reward");
  // Set once the gift is on show, and cleared by the first press in GetGift, so a double tap can't
  // skip the next gift.
  CanTouch = true;
}

void GiftController::GetGift() {
  if (!CanTouch) return;
  CanTouch = false;
  Gift.clear();
  // Hiding the layer between gifts matters: its Cheer runs on enabling, so the next gift pops up
  // with confetti again.
  if (GiftsLayer) GiftsLayer->SetActive(false);
  PlaySound("ui/button");
  if (!Given.empty()) {
    CallAfter(0.1f, &GiftController::OpenGift);
  } else if (MenuReward) {
    MenuReward->ClosePresentCanvas();
  }
}

void GiftController::GetCoins() {
  // The layer doubles as the guard: once it is hidden, a second press can't close the screen
  // again.
  if (!CoinsLayer || !CoinsLayer->IsActive()) return;
  CoinsLayer->SetActive(false);
  if (MenuReward) MenuReward->ClosePresentCanvas();
}

void GiftController::BonusButton() {
  // One advert for the coins on show, however fast the taps come.
  if (CheckBonus || !CoinsLayer || !CoinsLayer->IsActive()) return;
  CheckBonus = true;
  GameKey = kBonusKind;
  // The amount is copied now, so a later change of CurCoins can't alter the payment. Coins of 1500
  // earn another 1500.
  OlderBonus::Request(GameKey, *this, [coins = CurCoins] { Wallet::Earn(coins); });
  CoinsLayer->SetActive(false);
  if (MenuReward) MenuReward->ClosePresentCanvas();
}

// Polls only while a request is open; GetMoreCoins ends that by clearing CheckBonus.
void GiftController::OnStep() {
  if (CheckBonus && OlderBonus::Granted(*this, kBonusKind)) GetMoreCoins();
}

// The coins themselves are earned by the callback given to the request; this only sounds and
// refreshes what shows them.
void GiftController::GetMoreCoins() {
  CheckBonus = false;
  if (CoinsLayer) CoinsLayer->SetActive(false);
  PlaySound("ui/cash");
  if (UpdateCoins) UpdateCoins();
}

namespace {

constexpr Vec2 kLlamaSize{480, 480};
constexpr Color kPieceColors[] = {Theme::kPink, Theme::kGold, Color::Hex(0x3fd6c6), kWhite};

/// Shards of paper that fly from where the llama was.
void Explode(Object& group) {
  // The group's parent is the llama, and the llama's parent is the stage, whose coordinates `at`
  // is worked out in.
  Object& parent = *group.Parent()->Parent();
  const Vec2 at = group.Parent()->LocalPosition() + group.LocalPosition();
  constexpr int kPieces = 14;
  for (int piece = 0; piece < kPieces; ++piece) {
    const float size = Random().Float(50, 90);
    Object& shard =
        AddImage(parent, "Piece", {at + Vec2(Random().Float(-120, 120), Random().Float(-90, 90)), Vec2(size)},
                 "fx/shard", kPieceColors[piece % std::size(kPieceColors)])
            .Self();
    // The turn comes before the component, whose OnCreated throws the shard along its up.
    shard.SetLocalRotation(Random().Float(-70, 70));
    shard.Add<LlamaExplosion>();
  }
}

LlamaPositionScript& AddLlama(Object& canvas, std::string name, int gifts, GiftController& box) {
  // The position here is provisional: OnEnabled moves the llama to StartPosition at each showing.
  Object& llama = AddRect(canvas, std::move(name), {{0, 1000}, kLlamaSize});
  LlamaPositionScript& script = llama.Add<LlamaPositionScript>();
  script.MyCount = gifts;
  script.GiftController = box;
  script.StartPosition = {0, 1100};
  script.DownPosition = {0, -80};
  script.UpPosition = {0, 110};
  script.DownPosition2 = {0, -30};
  script.UpPosition2 = {0, 50};
  script.NeedPosition = {0, 20};
  Object& group = AddImage(llama, "LlamaGroup", {.size = kLlamaSize}, "rewards/pinata").Self();
  group.SetScale(gifts == 2 ? 1.1f : 1);
  if (gifts == 2) {
    Object& twice = AddImage(group, "Twice", {{120, -40}, {130, 78}}, "ui/pill", Theme::kRed).Self();
    AddText(twice, "Label", {.size = {110, 60}}, "x2", {.size = 50});
    twice.SetLocalRotation(12);
  }
  script.LlamaLight = AddImage(group, "LlamaLight", {.size = kLlamaSize}, "rewards/pinata_flash").Self();
  script.LlamaLight->SetOpacity(0.75f).SetActive(false);
  script.LlamaGroup = group;
  // Both bursts belong to the llama, not to the group, which Break hides just after the big one is
  // emitted.
  script.ConfettiDrop = AddConfettiBurst(llama, "ConfettiDrop", {0, 60}, 0.7f);
  script.Confetti = AddConfettiBurst(llama, "Confetti", {0, 0}, 1.3f);
  script.LlamaExplosion = Explode;
  // The touch area is also outside the group, so it keeps still while the picture rocks.
  Button& touch = AddRect(llama, "BoxCollider", {.size = kLlamaSize}).Add<Button>();
  touch.Pressed.Subscribe(script, &LlamaPositionScript::Hit);
  touch.Interactable = false;
  script.BoxCollider = touch;
  llama.SetActive(false);
  return script;
}

void AddGiftsLayer(GiftController& box, Object& canvas) {
  Object& layer = AddRect(canvas, "GiftsLayer", {.size = kDesignSize});
  AddRays(layer, {0, 40}, 900, Theme::kGold.WithAlpha(0.4f));
  box.ItemsGroup = AddRibbon(layer, "ItemsGroup", {0, 400}, 820, "rewards.gift-hat", Theme::kGreen);
  box.Preview = AddShowroom(AddRect(layer, "Prize", {{0, 30}, Showroom::kSize}), Vec2(0));
  Button& take =
      AddButton(layer, "GetGift", {{0, -370}, {500, 140}}, {Theme::kGreen, "ui/icon_check", "rewards.take", 64});
  take.IsDefault = true;
  take.Clicked.Subscribe(box, &GiftController::GetGift);
  struct Cheer : Component {
    void OnEnabled() override {
      // Both children are found by name, so "Confetti" and "Prize" must keep these names.
      if (Particles* confetti = Self().At("Confetti").Get<Particles>()) confetti->Emit(80);
      Object& prize = Self().At("Prize");
      prize.SetScale(0.4f);
      Tween::Scale(prize, 1, 0.45f).Eased(Ease::OutBack);
    }
  };
  AddConfettiBurst(layer, "Confetti", {0, 300});
  layer.Add<Cheer>();
  box.GiftsLayer = layer;
  layer.SetActive(false);
}

void AddCoinsLayer(GiftController& box, Object& canvas) {
  Object& layer = AddRect(canvas, "CoinsLayer", {.size = kDesignSize});
  AddRays(layer, {0, 80}, 760, Theme::kGold.WithAlpha(0.45f));
  AddRibbon(layer, "Ribbon", {0, 400}, 900, "rewards.pinata-coins", Theme::kOrange);
  AddImage(layer, "Coins", {{0, 90}, Vec2(340)}, "ui/coins").Self().With<PopIn>(0.1f);
  CoinFountain& fountain = AddCoinFountain(layer, {0, 120});
  box.CoinsText = AddPrizeAmount(layer, {0, -150}, 130);
  const PrizeButtons buttons = AddPrizeButtons(layer, -340);
  buttons.collect.Self().SetName("GetCoins");
  buttons.doubling.Self().SetName("BonusButton");
  buttons.collect.Clicked.Subscribe(box, &GiftController::GetCoins);
  buttons.doubling.Clicked.Subscribe(box, &GiftController::BonusButton);
  // Runs at each showing of the layer, so the fountain, the confetti and the state of the doubling
  // are renewed each time.
  PrizeCheer& cheer = layer.Add<PrizeCheer>();
  cheer.Fountain = fountain;
  cheer.Confetti = AddConfettiBurst(layer, "Confetti", {0, 300});
  cheer.Buttons.emplace(buttons);
  box.CoinsLayer = layer;
  layer.SetActive(false);
}

}  // namespace

OlderPinata AddOlderPinata(Object& canvas, MenuReward& reward, Object& keeper) {
  Object& stage = AddRect(canvas, "Pinata", {.size = kDesignSize});
  AddRibbon(stage, "Title", {0, 400}, 820, "rewards.pinata-title", Theme::kPink);
  Object& hand = AddImage(stage, "Hand", {{190, -250}, Vec2(130)}, "ui/icon_hand").Self();
  hand.With<Animator>(Clip("Tap", 0.9f).Looping().Scale("", Swing(1, 0.8f, 0.9f)));
  // The box waits for its bonus after the llama screen has closed.
  GiftController& box = AddRect(keeper, "GiftBox", {}).Add<GiftController>();
  box.MenuReward = reward;
  Object& result = AddRect(canvas, "Result", {.size = kDesignSize});
  // Both layers must exist before Follow is filled in below, as it takes them from the box.
  AddGiftsLayer(box, result);
  AddCoinsLayer(box, result);
  LlamaPositionScript& one = AddLlama(stage, "Llama1", 1, box);
  LlamaPositionScript& two = AddLlama(stage, "Llama2", 2, box);
  // The title and the hint go with the llama, and the gift takes the stage.
  struct Follow : Component {
    // Used without a test, so all four must be set before the first late frame.
    Ref<Object> title, hand, gifts, coins;
    void OnLateFrame() override {
      const bool result = gifts->IsActive() || coins->IsActive();
      title->SetActive(!result);
      hand->SetActive(!result);
    }
  };
  Follow& follow = stage.Add<Follow>();
  follow.title = stage.At("Title");
  follow.hand = hand;
  follow.gifts = box.GiftsLayer;
  follow.coins = box.CoinsLayer;
  return {one, two, box};
}

}  // namespace tumbrelin

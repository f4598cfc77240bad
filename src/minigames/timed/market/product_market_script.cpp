/*
 * Readies a pooled product or bomb at each hand-out, moves it along its up axis during the round
 * and retires it through Remove. Because objects are reused, OnObjectSpawn has to clear what the
 * last use left behind.
 */
#include "minigames/timed/market/product_market_script.h"

#include "minigames/kit/round_controller.h"
#include "minigames/timed/market/market_tags.h"
#include "minigames/timed/market/product_point_script.h"

namespace tumbrelin {

void ProductMarketScript::OnCreated() {
  if (IsMoveDown) Speed = -Speed;
}

void ProductMarketScript::OnObjectSpawn() {
  constexpr float kPop = 0.25f;  // seconds
  // A shelf sets Place after the hand-out, so this drops only a stale link; on a belt it stays
  // null.
  Place = nullptr;
  if (!IsBomb && !MyImg.empty()) {
    Self().SetLayer(0);
    RandomCount = Random().Int(0, static_cast<int>(MyImg.size()) - 1);
    MySprite->SetPicture(MyImg[RandomCount]);
    if (ShadowSprite) ShadowSprite->SetPicture(MyImg[RandomCount]);
    Self().SetName(std::to_string(RandomCount));
    // A timer still running from an earlier use would show this product to the bots too soon.
    seen_.Cancel();
    seen_ = CallAfter(kUnseen, &ProductMarketScript::SetLayer);
  }
  MySprite->Self().SetScale(0.3f);
  Tween::Scale(MySprite->Self(), 1, kPop).Eased(Ease::OutBack);
}

void ProductMarketScript::OnFrame() {
  // The belts stand still once the round is over.
  if (Speed == 0 || RoundController::Current().IsGameOver()) return;
  Self().Move(Self().Up() * Speed * Time::Delta());
}

void ProductMarketScript::OnTriggerEnter(const Contact& contact) {
  if (contact.other->HasTag(MarketTags::kWheels)) Remove();
}

void ProductMarketScript::Remove() {
  // The shelf must hear of it before the link is cleared, or it would not refill.
  if (Place) Place->RemmoveProduct();
  Place = nullptr;
  Self().SetActive(false);
}

}  // namespace tumbrelin

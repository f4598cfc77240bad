/*
 * Fills a shelf from the pool and, when its product goes, sets a random delay before the next one.
 * The product calls back through Place, which closes the loop.
 */
#include "minigames/timed/market/product_point_script.h"

#include "core/minigame/object_poller.h"
#include "minigames/kit/effects.h"
#include "minigames/kit/round_controller.h"
#include "minigames/timed/market/market_tags.h"
#include "minigames/timed/market/product_market_script.h"

namespace tumbrelin {

void ProductPointScript::SpawnProduct() {
  // A refill timer may run out after the round has ended.
  if (RoundController::Current().IsGameOver()) return;
  Object* product = ObjectPoller::Instance().SpawnFromPool(MarketTags::kProduct, Self().Position(), StartRotation);
  if (!product) return;
  // Must follow the hand-out, since OnObjectSpawn clears Place.
  product->Require<ProductMarketScript>().Place = *this;
  MyObject = *product;
  ProductState = 1;
  Effects::Sparkle(Self().Position(), kWhite);
}

void ProductPointScript::RemmoveProduct() {
  MyObject = nullptr;
  ProductState = 0;
  CallAfter(static_cast<float>(Random().Int(kRefillLeast, kRefillMost)), &ProductPointScript::SpawnProduct);
}

}  // namespace tumbrelin

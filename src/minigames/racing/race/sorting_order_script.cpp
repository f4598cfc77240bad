/*
 * Moves a car between the road's level and the bridge's, changing draw order and collision layer
 * together; an area for the level it is already on does nothing.
 */
#include "minigames/racing/race/sorting_order_script.h"

#include "minigames/racing/race/race_layers.h"
#include "minigames/racing/race/race_tags.h"

namespace tumbrelin {

void SortingOrderScript::OnTriggerEnter(const Contact& contact) {
  if (contact.other->HasTag(RaceTags::kBridge) && !is_bridge_) Lift(true);
  if (contact.other->HasTag(RaceTags::kRoad) && is_bridge_) Lift(false);
}

void SortingOrderScript::Lift(bool onBridge) {
  is_bridge_ = onBridge;
  const int layer = onBridge ? RaceLayers::kBridge : RaceLayers::kRoad;
  Self().SetOrder(onBridge ? kOnBridge : Order::kActors).SetLayer(layer);
  // The collider is on this child, so its layer has to follow.
  if (ChildObject) ChildObject->SetLayer(layer);
}

}  // namespace tumbrelin

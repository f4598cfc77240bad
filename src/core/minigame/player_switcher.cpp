/*
 * Swaps the places of paired objects at scene start if the right-side preference is set.
 * `SwitchPlayers` records where both groups stand as `TransformInfo`, then lets each object take
 * its partner's recorded place through `TakePlace`; a single pair is passed to it as two groups of
 * one. World objects exchange positions, UI rectangles their pivot, anchors and size as well. The
 * options add parent, rotation, scale and children.
 */
#include "core/minigame/player_switcher.h"

#include "core/session/keys.h"
#include "engine/ui/rect.h"

namespace tumbrelin {
namespace {

struct RectTransformInfo {
  Vec2 pivot, anchorMin, anchorMax, sizeDelta;
};

/// Where an object stood before any swap.
struct TransformInfo {
  Object* parent;
  Vec2 position, localPosition, localScale;
  float rotation, localRotation;
  std::optional<RectTransformInfo> rect;
  std::vector<TransformInfo> children;

  TransformInfo(const Object& object, bool withChildren)
      : parent(object.Parent()),
        position(object.Position()),
        localPosition(object.LocalPosition()),
        localScale(object.Scale()),
        rotation(object.Rotation()),
        localRotation(object.LocalRotation()) {
    if (const UiRect* own = object.Get<UiRect>()) rect = {own->Pivot, own->AnchorMin, own->AnchorMax, own->SizeDelta};
    if (!withChildren) return;
    // One level deep: the children's own children are not recorded.
    for (const Object* child : object.Children()) children.emplace_back(*child, false);
  }
};

/// False unless both are UI rectangles.
bool TakeRect(Object& object, const TransformInfo& partner) {
  UiRect* rect = object.Get<UiRect>();
  if (!rect || !partner.rect) return false;
  rect->Pivot = partner.rect->pivot;
  rect->AnchorMin = partner.rect->anchorMin;
  rect->AnchorMax = partner.rect->anchorMax;
  rect->SizeDelta = partner.rect->sizeDelta;
  object.SetLocalPosition(partner.localPosition);
  return true;
}

void TakePlace(Object& object, const TransformInfo& partner, const PlayerSwitcher::Options& options) {
  // Pairs children by index, so with 3 against 2 the third is left alone. Without `withChildren`
  // the list is empty and nothing happens here.
  for (std::size_t i = 0; i < std::min(partner.children.size(), object.Children().size()); ++i) {
    Object& child = *object.Children()[i];
    const TransformInfo& place = partner.children[i];
    // In a UI pair, a child is skipped unless it and its opposite number are rectangles too.
    if (partner.rect && !TakeRect(child, place)) continue;
    child.SetLocalPosition(place.localPosition).SetLocalRotation(place.localRotation).SetScale(place.localScale);
  }
  // The parent comes first, because the position and rotation below are to hold under the new one.
  if (options.useParent) object.SetParent(partner.parent);
  if (!TakeRect(object, partner)) object.SetPosition(partner.position);
  if (options.useRotation) object.SetRotation(partner.rotation);
  // The half turn and the flip come after what is taken from the partner: with `useRotation`, a
  // partner at 90 degrees gives 270 under an unturned parent.
  if (options.use180) object.SetLocalRotation(object.LocalRotation() + 180);
  if (options.useScale) object.SetScale(partner.localScale);
  if (options.useFlip) object.SetScale(object.Scale() * Vec2(-1, 1));
}

}  // namespace

bool PlayerSwitcher::UseSwitch() { return Prefs::IsSet(Keys::kUseRightSide); }

void PlayerSwitcher::SwitchPlayers(const MultipleSwitcher& group) {
  if (group.firsts.empty() || group.seconds.empty()) return;
  const auto record = [&](const std::vector<Ref<Object>>& objects) {
    std::vector<TransformInfo> places;
    for (const Ref<Object>& object : objects) places.emplace_back(*object, group.options.withChildren);
    return places;
  };
  // With 3 objects and 2 places the third takes place 0, like the first; hence the check above
  // that neither side is empty.
  const auto move = [&](const std::vector<Ref<Object>>& objects, const std::vector<TransformInfo>& places) {
    for (std::size_t i = 0; i < objects.size(); ++i)
      TakePlace(*objects[i], places[i < places.size() ? i : 0], group.options);
  };
  // Both sides are recorded before either moves; otherwise the second group would read places the
  // first has already taken.
  const std::vector<TransformInfo> firsts = record(group.firsts), seconds = record(group.seconds);
  move(group.firsts, seconds);
  move(group.seconds, firsts);
}

void PlayerSwitcher::SwitchTransforms(const Switcher& pair) {
  if (pair.first && pair.second) SwitchPlayers({{pair.first}, {pair.second}, pair.options});
}

void PlayerSwitcher::OnStart() {
  if (!UseSwitch()) return;
  SwitchPlayers(redGreenPlayers);
  SwitchPlayers(blueYellowPlayers);
  for (const Switcher& pair : {redGreenControllers, blueYellowControllers, redGreenWins, blueYellowWins}) {
    SwitchTransforms(pair);
  }
  for (const Switcher& pair : switchers) SwitchTransforms(pair);
  for (const Switcher& pair : uiSwitchers) SwitchTransforms(pair);
}

}  // namespace tumbrelin

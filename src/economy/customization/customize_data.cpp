/*
 * Holds the shop's catalogue and records in the preferences what is owned and what each seat
 * wears. Ownership is stored under the item's own id, and the worn number under a key for the seat
 * and kind. `KindOf` ties a kind to its list in the JSON, its id prefix, its seat key and its
 * achievement, so the other functions need few special cases; colours are the main one.
 */
#include "economy/customization/customize_data.h"

#include "core/save/payment.h"
#include "core/session/achievement_gate.h"
#include "core/session/keys.h"
#include "core/session/palette.h"
#include "core/widgets/theme.h"
#include "engine/base/json.h"

namespace tumbrelin {
namespace {

struct Kind {
  const char* list;
  std::string_view idPrefix;
  IntKey (*seatKey)(Seat);
  // Zero means that owning the whole kind unlocks nothing, as for cars and tanks.
  int allOwnedAchievement = 0;
};

const Kind& KindOf(CustomizeType type) {
  // The enum's value is the index, so the rows must keep the order of `CustomizeType`.
  static constexpr std::array<Kind, kCustomizeTypes.size()> kKinds{{
      {"colors", "Color", Keys::SeatColor, 6},
      {"cars", "Car", Keys::SeatCar},
      {"tanks", "Tank", Keys::SeatTank},
      {"hats", "Hats", Keys::SeatHat, 7},
      {"effects", "Part", Keys::SeatEffect, 26},
  }};
  return kKinds.at(static_cast<int>(type));
}

Color GlowOf(int cost) {
  // The dearest tier is tested first, so 700 gives pink and 699 violet.
  if (cost >= 1500) return Theme::kOrange;
  if (cost >= 700) return Theme::kPink;
  if (cost >= 300) return Theme::kViolet;
  return Theme::kBlue;
}

}  // namespace

bool CustomInfo::IsOwned() const { return cost <= 0 || Prefs::Get(IntKey{id}) != 0; }

void CustomInfo::Grant() const {
  const Payment payment;
  Prefs::Set(IntKey{id}, 1);
  // However it came, a purchase, a gift or a prize: the last one of a kind completes the collection.
  CheckCustomizeAchievements(type);
}

bool CustomInfo::IsWornBy(Seat seat) const { return WornNumber(type, seat) == number; }

void CustomInfo::PutOn(Seat seat) const {
  if (type == CustomizeType::Color) {
    // If this seat wears 3 and takes 5 from another, the other gets 3. This has to come before the
    // final write, while the seat's old number can still be read.
    for (Seat other : kSeats) {
      if (other != seat && IsWornBy(other)) Prefs::Set(Keys::SeatColor(other), ColorNumberOf(seat));
    }
  }
  Prefs::Set(KindOf(type).seatKey(seat), number);
}

CustomizeData::CustomizeData() {
  const Json lists = ReadJsonAsset("data/items.json");
  for (CustomizeType type : kCustomizeTypes) {
    const Kind& kind = KindOf(type);
    for (const Json& entry : lists.at(kind.list)) {
      const int number = entry.at("number"), cost = entry.at("cost");
      infos_[static_cast<int>(type)].push_back(
          {type, fmt::format("{}{}", kind.idPrefix, number), number, cost, GlowOf(cost)});
    }
  }
}

// The result points into the catalogue, whose lists are filled only in the constructor, so it
// stays valid as long as the catalogue does.
const CustomInfo* CustomizeData::Find(std::string_view id) const {
  for (const std::vector<CustomInfo>& list : infos_) {
    if (const auto found = std::ranges::find(list, id, &CustomInfo::id); found != list.end()) return &*found;
  }
  return nullptr;
}

std::vector<const CustomInfo*> CustomizeData::Unowned() const {
  std::vector<const CustomInfo*> unowned;
  for (const std::vector<CustomInfo>& list : infos_) {
    for (const CustomInfo& info : list) {
      if (info.cost > 0 && Prefs::Get(IntKey{info.id}) != 1) unowned.push_back(&info);
    }
  }
  return unowned;
}

int WornNumber(CustomizeType type, Seat seat) {
  if (type == CustomizeType::Color) return ColorNumberOf(seat);
  const std::vector<CustomInfo>& infos = CustomizeData::Instance().Infos(type);
  const int number = Prefs::Get(KindOf(type).seatKey(seat));
  // An unknown number falls back to the first item of the list, which must therefore not be empty.
  return std::ranges::count(infos, number, &CustomInfo::number) > 0 ? number : infos.front().number;
}

void CheckCustomizeAchievements(CustomizeType type) {
  const int achievement = KindOf(type).allOwnedAchievement;
  if (achievement != 0 && std::ranges::all_of(CustomizeData::Instance().Infos(type), &CustomInfo::IsOwned)) {
    Achievements::Unlock(achievement);
  }
}

}  // namespace tumbrelin

/*
 * Holds the customization catalogues to the numbers, prices, pictures and components that the rest
 * of the game relies on. The tests start a Driver and then read the shared CustomizeData,
 * CarsData3D and TanksData3D instances, so they check the real data and not samples. Item numbers
 * are the link between them: a number in CustomizeData has to match a vehicle model's place in its
 * list or an effect that BuildEffect can make. The effect test also loads a scene, because it adds
 * objects to it.
 */
#include <gtest/gtest.h>

#include <set>

#include "drive/driver.h"
#include "economy/customization/car_models.h"
#include "economy/customization/customize_data.h"
#include "economy/customization/item_previews.h"
#include "economy/customization/tank_models.h"
#include "economy/customization/worn_effect.h"
#include "engine/objects/scene.h"
#include "engine/render/picture.h"

namespace tumbrelin {
namespace {

// Sorted, so the order within a catalogue does not matter, while gaps and duplicates still show:
// 1, 2, 2 differs from Range(1, 3).
std::vector<int> NumbersOf(CustomizeType type) {
  std::vector<int> numbers;
  for (const CustomInfo& info : CustomizeData::Instance().Infos(type)) numbers.push_back(info.number);
  std::ranges::sort(numbers);
  return numbers;
}

// Both ends are included, so Range(0, 57) gives 58 numbers; a last below first gives none.
std::vector<int> Range(int first, int last) {
  std::vector<int> numbers;
  for (int number = first; number <= last; ++number) numbers.push_back(number);
  return numbers;
}

TEST(Catalogues, HoldEveryItemOnceWithTheStartItemsFreeAndTheRestPriced) {
  Driver drive;
  EXPECT_EQ(NumbersOf(CustomizeType::Color), Range(1, 24));
  EXPECT_EQ(NumbersOf(CustomizeType::Car), Range(1, 19));
  EXPECT_EQ(NumbersOf(CustomizeType::Hat), Range(0, 57)) << "57 hats and none";
  EXPECT_EQ(NumbersOf(CustomizeType::Effect), Range(0, kEffectCount));
  EXPECT_GE(NumbersOf(CustomizeType::Tank).size(), 10u);
  // The tank count is not fixed here, but items and models must grow together: a model without an
  // item, or an item without a model, breaks the equality.
  EXPECT_EQ(NumbersOf(CustomizeType::Tank), Range(1, TanksData3D::Instance().Models().size()));
  EXPECT_EQ(CarsData3D::Instance().Models().size(), 19u);

  // An item made free has to be added here, otherwise its cost of 0 falls below the 50 asked of
  // the others.
  const std::set<std::string> free{"Color1", "Color2", "Color3", "Color4", "Car1", "Tank1", "Hats0", "Part0"};
  for (const CustomizeType type : kCustomizeTypes) {
    for (const CustomInfo& info : CustomizeData::Instance().Infos(type)) {
      // Rounds pay 15 to 49 coins: the cheapest is a round or two away, the dearest a long season.
      if (free.contains(info.id)) {
        EXPECT_EQ(info.cost, 0) << info.id;
      } else {
        EXPECT_TRUE(info.cost >= 50 && info.cost <= 3000) << info.id << " costs " << info.cost;
      }
    }
  }
}

TEST(Catalogues, EveryItemHasAPictureOfItsOwn) {
  Driver drive;
  for (const CustomizeType type :
       {CustomizeType::Car, CustomizeType::Tank, CustomizeType::Hat, CustomizeType::Effect}) {
    const std::vector<std::string> pictures = PicturesOf(type);
    const std::set<std::string> distinct(pictures.begin(), pictures.end());
    for (const std::string& picture : pictures) EXPECT_TRUE(Picture::Exists(picture)) << picture;
    // The shared ones: the tile, its spot, the coin, the tick, and for vehicles the turntable.
    const std::size_t shared = type == CustomizeType::Car || type == CustomizeType::Tank ? 5 : 4;
    // A tank brings two pictures and the other kinds one, so ten tanks would need 5 + 2 * 10 = 25
    // distinct names. Two items sharing a picture make the set smaller than that.
    const std::size_t perItem = type == CustomizeType::Tank ? 2 : 1;
    EXPECT_EQ(distinct.size(), shared + perItem * CustomizeData::Instance().Infos(type).size())
        << static_cast<int>(type);
  }
}

TEST(Catalogues, EffectsOneTo36AreParticlesAndTheRestTrails) {
  Driver drive;
  drive.Load("MenuScene");
  for (int number = 1; number <= kEffectCount; ++number) {
    Object& effect = Scene::Current().Add("Effect");
    BuildEffect(effect, number);
    // Together the two checks demand exactly one of the components: effect 36 must have Particles
    // and no Trail, effect 37 the reverse.
    EXPECT_EQ(effect.Get<Particles>() != nullptr, number <= 36) << number;
    EXPECT_EQ(effect.Get<Trail>() != nullptr, number > 36) << number;
  }
  EXPECT_GE(kEffectCount - kParticleEffectCount, 4);
}

TEST(Catalogues, CarsAndTanksHoldWhatTheirGamesNeed) {
  Driver drive;
  // In catalogue order, one speed for a car. The loop below takes its index from the models, so a
  // new car needs its speed added here as well.
  constexpr float kSpeeds[] = {7.2f, 7.2f, 7.2f, 7.3f, 7.4f, 7.4f, 7.5f, 7.5f, 7.7f, 7.7f,
                               7.2f, 7.2f, 7.2f, 7.3f, 7.5f, 7.5f, 7.6f, 7.7f, 7.7f};
  for (int index = 0; const CarModel& car : CarsData3D::Instance().Models()) {
    EXPECT_EQ(car.name, fmt::format("Car{}", index + 1));
    EXPECT_FLOAT_EQ(car.speed, kSpeeds[index]) << car.name;
    EXPECT_TRUE(Picture(car.sprite).Paint()) << car.name << " takes no colour";
    EXPECT_EQ(car.rearWheels.size(), 2u) << car.name;
    EXPECT_FALSE(car.engine.empty()) << car.name;
    ++index;
  }
  for (int index = 0; const TankModel& tank : TanksData3D::Instance().Models()) {
    // The index goes up inside the check, so the first tank is compared with "Tank1". The car loop
    // raises it at the end instead, as it also needs the index from 0 for kSpeeds.
    EXPECT_EQ(tank.name, fmt::format("Tank{}", ++index));
    for (const std::string& picture : {tank.sprite, tank.head, tank.shell}) {
      EXPECT_TRUE(Picture(picture).Paint()) << picture << " takes no colour";
    }
    for (const std::string& picture : {tank.wreck, tank.flash}) EXPECT_TRUE(Picture::Exists(picture)) << picture;
    EXPECT_TRUE(tank.shotPoints.size() == 1 || tank.shotPoints.size() == 2) << tank.name;
    EXPECT_FALSE(tank.laserPoints.empty() || tank.engine.empty() || tank.shot.empty()) << tank.name;
  }
}

}  // namespace
}  // namespace tumbrelin

#pragma once

#include <string>
#include <vector>

#include "engine/ui/image.h"

namespace tumbrelin {

/// One slot of the case: settles on a scene drawn from the scene table, slot 1 at once, slot 2 after 1 s on another
/// scene than slot 1's, slot 3 after 2 s on another than both.
class RandomLevel : public Component {
 public:
  bool IsLevel1 = false, IsLevel2 = false, IsLevel3 = false;
  /// The pickers of the slots before it.
  Ref<RandomLevel> Level1, Level2;
  Ref<Image> Img;
  int LevelNum = 0;
  std::string LevelName;

 protected:
  /// A scene drawn from the table, and the picture of what was drawn.
  struct Draw {
    std::string scene;
    std::string picture;
    int game = -1;  ///< Its row, or its map's place.
  };
  /// Another game than those of `taken`, while there are others.
  virtual Draw DrawOne(bool firstSlot, const std::vector<int>& taken) const;
  /// A picture to flicker through while it spins.
  virtual std::string Glimpse() const;

 private:
  void OnEnabled() override;
  void OnFrame() override;
  void GetNewLevel();

  bool settled_ = false;
  int game_ = -1;
};

/// The same for a series of tank battles: it draws only the classic tank maps.
class RandomLevelTanks : public RandomLevel {
 protected:
  Draw DrawOne(bool firstSlot, const std::vector<int>& taken) const override;
  std::string Glimpse() const override;
};

}  // namespace tumbrelin

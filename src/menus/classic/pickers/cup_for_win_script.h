#pragma once

#include <vector>

#include "engine/objects/component.h"

namespace tumbrelin {

/// Chooses the cups that win the board game, from one to the number of its pages, three at first. Every change is
/// stored at once.
class CupForWinScript : public Component {
 public:
  /// Page k - 1 shows k cups.
  std::vector<Ref<Object>> gallery;
  int Index = 3;
  int ImageNumber = 0;

  void BtnNext();
  void BtnPrev();
  void ChangeNum();

 private:
  void OnStart() override;
};

/// Deletes the state of the last board game as the older menu opens, so that the next one starts afresh and the cup
/// chooser stores its count after it.
class DeleteBoardGameKeys : public Component {
  void OnCreated() override;
};

}  // namespace tumbrelin

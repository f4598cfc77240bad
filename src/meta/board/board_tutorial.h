#pragma once

#include "meta/board/board_game_controller.h"

namespace tumbrelin {

/// Leafs through the pages of a lesson.
class TutorialGroupScript : public Component {
 public:
  std::vector<Ref<Object>> gallery;
  std::vector<Ref<Image>> Dots;
  Ref<Button> Next, Previous, Start;

  void BtnNext() { Turn(1, "ui/button-next"); }
  void BtnPrev() { Turn(-1, "ui/button-prev"); }

 private:
  void OnStart() override { UpdateGroup(); }
  void Turn(int by, std::string_view sound);
  void UpdateGroup();

  int i = 0;
};

/// The hidden pages that open a new board game.
void AddBoardTutorial(Object& canvas, BoardGameController& game);

}  // namespace tumbrelin

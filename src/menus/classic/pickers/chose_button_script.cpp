/*
 * Handles a click on a game tile for either the championship or the versus list, chosen by IsVS.
 */
#include "menus/classic/pickers/chose_button_script.h"

#include "menus/classic/classic_games.h"
#include "menus/classic/pickers/big_tournament.h"
#include "menus/classic/pickers/vs_tournament_script.h"
#include "menus/setup/picks.h"

namespace tumbrelin {

void ChoseButtonScript::MyButton() {
  if (IsVS) {
    if (!VSScript->TakesPicks()) return;
    VSScript->Add(MyLevelName);
    VSScript->PlaySound();
    Mytext->Show(VSScript->GameCount);
    return;
  }
  if (!BT->TakesPicks()) return;
  // Drawn anew on each click, so repeated picks of one game may differ in scene.
  if (Game && Game->scenes.size() > 1) MyLevelName = DrawScene(*Game);
  BT->Add(MyLevelName);
  BT->PlaySound();
  // Read after adding, so the first pick shows 1.
  Mytext->Show(BT->GameCount);
}

void ChoseButtonScript::OnStep() {
  const int count = IsVS ? (VSScript ? VSScript->GameCount : 0) : (BT ? BT->GameCount : 0);
  // Clears the number once the list is emptied elsewhere.
  if (count == 0) Mytext->Show(0);
}

}  // namespace tumbrelin

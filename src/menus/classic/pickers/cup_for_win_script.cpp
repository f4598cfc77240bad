/*
 * Steps through the pages of cup counts and stores the choice, and clears the previous board
 * game's state.
 */
#include "menus/classic/pickers/cup_for_win_script.h"

#include "core/session/keys.h"
#include "core/session/match.h"
#include "core/session/menu_manager.h"
#include "engine/objects/object.h"

namespace tumbrelin {

void CupForWinScript::OnStart() {
  Index = 3;
  ChangeNum();
}

void CupForWinScript::BtnNext() {
  // Index counts from 1, so with four pages it stops at 4.
  if (Index < std::ssize(gallery)) {
    ++Index;
    MenuManager::PlaySound("button-next");
  }
  ChangeNum();
}

void CupForWinScript::BtnPrev() {
  if (Index >= 2) {
    --Index;
    MenuManager::PlaySound("button-prev");
  }
  ChangeNum();
}

void CupForWinScript::ChangeNum() {
  ImageNumber = Index;
  // The page is incremented before comparing: Index 3 shows gallery[2] and hides the rest.
  for (int page = 0; const Ref<Object>& shown : gallery) shown->SetActive(++page == Index);
  Prefs::Set(Keys::kNeedCupCount, Index);
}

void DeleteBoardGameKeys::OnCreated() {
  ClearBoard();
  Prefs::Delete(Keys::kNeedCupCount);
}

}  // namespace tumbrelin

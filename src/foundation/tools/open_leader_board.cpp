/*
 * Swaps views by activating one camera's object and deactivating the other's, and skips whatever
 * reference is empty. Opening either shows the no-connection canvas at once or waits for the delay
 * first.
 */
#include "foundation/tools/open_leader_board.h"

namespace tumbrelin {

void OpenLeaderBoard::OpenBoard() {
  if (IsNotConnection) {
    if (NoConnectionCanvas) NoConnectionCanvas->SetActive(true);
  } else {
    // The flag is not checked again when the delay ends.
    CallAfter(kOpenDelay, &OpenLeaderBoard::ShowBoard);
  }
  PlaySound(ButtonSound);
}

void OpenLeaderBoard::ShowBoard() {
  if (BackgroundCanvas && BoardCamera) BackgroundCanvas->SetPosition(BoardCamera->Position());
  if (MainCamera) MainCamera->SetActive(false);
  if (BoardCamera) BoardCamera->SetActive(true);
}

void OpenLeaderBoard::CloseConnectionCanvas() {
  if (NoConnectionCanvas) NoConnectionCanvas->SetActive(false);
  PlaySound(BackSound);
}

void OpenLeaderBoard::BackToMainMenu() {
  if (MainCamera) MainCamera->SetActive(true);
  if (BoardCamera) BoardCamera->SetActive(false);
  PlaySound(BackSound);
}

}  // namespace tumbrelin

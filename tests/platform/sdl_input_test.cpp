/*
 * Sends hand-made SDL events through FeedInput to two buttons that note their clicks, and checks
 * which are held or heard. Finger places are shares of the window, so 0.25 across and 0.5 down is
 * the left button, the same spot as the mouse's 480, 540.
 */
#include "platform/sdl_input.h"

#include <SDL2/SDL.h>

#include "platform/display.h"
#include "support/touch_test.h"

namespace tumbrelin {
namespace {

class SdlInput : public TouchTest {
 protected:
  void Finger(Uint32 type, SDL_FingerID id, float x, SDL_TouchID device = 7) {
    Send(FeedInput, SDL_Event{.tfinger = {.type = type, .touchId = device, .fingerId = id, .x = x, .y = 0.5f}});
  }
  void Click(Uint32 mouse, Uint8 button) {
    for (Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
      Send(FeedInput, SDL_Event{.button = {.type = type, .which = mouse, .button = button, .x = 480, .y = 540}});
    }
  }

  // SDL asks its video driver about touch devices.
  std::string error;
  std::unique_ptr<Display> display = Display::OpenOffscreen(kDesignSize, error);
  Button& left = AddNotingButton(canvas, "left", {-480, 0});
  Button& right = AddNotingButton(canvas, "right", {480, 0});
};

TEST_F(SdlInput, FingersAreToldApartByTheirWholeId) {
  // The two ids share their low 32 bits. Cut to an int, both would be 1, and lifting the first
  // finger would let go of the second's button.
  constexpr SDL_FingerID kFirst = 1, kSecond = 1 + (1ll << 32);
  Finger(SDL_FINGERDOWN, kFirst, 0.25f);
  Finger(SDL_FINGERDOWN, kSecond, 0.75f);
  Finger(SDL_FINGERUP, kFirst, 0.25f);
  EXPECT_TRUE(right.IsHeld());
  Finger(SDL_FINGERUP, kSecond, 0.75f);
  EXPECT_EQ(Heard(), "left right");
}

TEST_F(SdlInput, AClickOrTouchIsNotHeardAgainAsItsImitation) {
  // SDL marks a mouse event made from a touch, and a touch made from a mouse, with these special
  // ids.
  Click(SDL_TOUCH_MOUSEID, SDL_BUTTON_LEFT);
  Click(0, SDL_BUTTON_RIGHT);
  for (Uint32 type : {SDL_FINGERDOWN, SDL_FINGERUP}) Finger(type, 0, 0.25f, SDL_MOUSE_TOUCHID);
  EXPECT_EQ(Heard(), "");
  Click(0, SDL_BUTTON_LEFT);
  EXPECT_EQ(Heard(), "left");
}

TEST_F(SdlInput, KeysCountByTheirPlaceAndAreLetGoWithTheFocus) {
  left.Pad = 0;
  // The key in the place of W that types a Z, as on a French keyboard.
  Send(FeedInput, SDL_Event{.key = {.type = SDL_KEYDOWN, .keysym = {.scancode = SDL_SCANCODE_W, .sym = SDLK_z}}});
  EXPECT_TRUE(left.IsHeld());
  Send(FeedInput, SDL_Event{.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_FOCUS_LOST}});
  EXPECT_FALSE(left.IsHeld());
  // Losing the focus lets go of the button without a click.
  EXPECT_EQ(Heard(), "");
}

}  // namespace
}  // namespace tumbrelin

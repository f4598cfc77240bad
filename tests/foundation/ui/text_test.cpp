/*
 * Taps on a text with a link and steps a text counter through time, checking log lines and the
 * text on show. The link test works out pixels from a fixed character width, and the counter test
 * samples between changes, so both depend on exact sizes and delays.
 */
#include "foundation/ui/text/text_counter.h"
#include "foundation/ui/text/text_hyper_link.h"
#include "support/log_watch.h"
#include "support/touch_test.h"

namespace tumbrelin {
namespace {

using Texts = TouchTest;

TEST_F(Texts, OnlyATapOnTheWordsOfALinkOpensIt) {
  // With no fonts every character is 0.6 ems wide: the second line is 600 pixels long, and its link the last 360.
  Text& text = AddRect(canvas, "Notice", Vec2(0), {1000, 400})
                   .Add<Text>("Прочти\nour <A href='policy'>policy</A>", TextStyle{.size = 100});
  text.Self().Add<TextHyperLink>();
  // The first tap hits the word on the line above, the second the space before the link, which
  // covers x 900 to 1260, and the third falls past its end.
  for (Vec2 beside : {Vec2(1100, 480), Vec2(880, 600), Vec2(1290, 600)}) Tap(beside);
  // The first word has 6 characters but 12 bytes in UTF-8, so a link placed by bytes would miss
  // its pixels.
  EXPECT_EQ(text.Value(), "Прочти\nour policy");
  EXPECT_EQ(CountLogLines("Opening: policy"), 0);
  EXPECT_EQ(CountLogLines("Clicked: Прочти"), 1) << "a tap on another word only notes it";
  for (Vec2 within : {Vec2(905, 600), Vec2(1255, 600)}) Tap(within);
  EXPECT_EQ(CountLogLines("Opening: policy"), 2);
}

TEST_F(Texts, ACounterGoesRoundAndStartsAfreshWhenEnabled) {
  Text& text = canvas.Add<Text>();
  TextCounter& counter = canvas.Add<TextCounter>();
  counter.Texts = {"a", "b", "c"};
  counter.Delay = 0.5f;
  runtime.RunFor(0.25f);
  // Changes fall every 0.5 s and samples every 0.55 s from 0.25 s on, so a sample slips 0.05 s
  // later within its text each time: 0.8 s is in "b", 1.35 s in "c".
  for (int step = 0; step < 7; ++step) {
    if (step == 5) {
      counter.SetEnabled(false);
      // Enabling puts up the first text at once: the Note below reads "a" with no frame in
      // between.
      counter.SetEnabled(true);
    }
    Note(text.Value());
    runtime.RunFor(0.55f);
  }
  EXPECT_EQ(Heard(), "a b c a b a b");

  counter.Stop = true;
  runtime.RunFor(0.55f);  // the wait under way ends with one more text
  const std::string stopped = text.Value();
  runtime.RunFor(1.5f);
  EXPECT_EQ(text.Value(), stopped) << "a stopped counter stays where it was";
  counter.SetEnabled(false);
  counter.SetEnabled(true);
  EXPECT_FALSE(counter.Stop);
  runtime.RunFor(0.75f);
  EXPECT_EQ(text.Value(), "b") << "and starts afresh when enabled";
}

}  // namespace
}  // namespace tumbrelin

/*
 * Shows and hides views and popups through their managers and compares the order of their
 * callbacks with an expected string of words. Reporting turns a callback into a word, "+id" on
 * showing and "-id" on hiding, and the fixture's factories route those words to Note, which Heard
 * reads back. Buttons and close callbacks write to the same record, so one string fixes the order
 * between all of them. The last test leaves the fixture aside and loads a scene twice to see which
 * singletons survive.
 */
#include "engine/objects/scenes.h"
#include "engine/time/time.h"
#include "foundation/ui/screens/popup_manager.h"
#include "foundation/ui/screens/view_manager.h"
#include "support/log_watch.h"
#include "support/touch_test.h"

namespace tumbrelin {
namespace {

/// A view or popup that reports its callbacks.
template <class Base>
struct Reporting : Base {
  // Has to be set by the factory, because both callbacks call it unconditionally and an empty
  // std::function throws.
  std::function<void(const std::string&)> report;
  std::function<void()> whenShowing;

  void OnShowing(const ScreenData& data) override {
    // Reported before whenShowing runs, so that whatever the hook shows or hides is noted after
    // this view's own "+".
    report("+" + this->Id() + data.Get<std::string>().value_or(""));
    if (whenShowing) whenShowing();
  }
  void OnHiding() override { report("-" + this->Id()); }
};
using Page = Reporting<View>;
using Dialog = Reporting<Popup>;
// Is never registered, so asking for it by class has to fail.
struct Stranger : Popup {};
struct Special : Page {};

class Screens : public TouchTest {
 protected:
  // The managers are member initialisers further down and thus exist by the time this body runs.
  // Registration order matters too: "main" comes before "shop" and is the first template of class
  // Page.
  Screens() {
    const auto note = [this](const std::string& word) { Note(word); };
    for (const char* id : {"main", "shop"}) views.Register<Page>(id, [=](Page& page) { page.report = note; });
    popups.Register<Dialog>("gift", [=, this](Dialog& dialog) {
      dialog.report = note;
      dialog.Self().Require<UiRect>().Blocks = true;
      Button& collect = AddNotingButton(dialog.Self(), "collect");
      collect.Clicked.Subscribe(dialog, [&dialog] { dialog.Hide(false, {500}); });
      // An entry holds an object, how it comes in and how it goes out; the last numbers are
      // duration and delay. Showing takes 0.5 s, with Sparkle switched on at 0.3 s, and hiding
      // takes 0.2 + 0.3 = 0.5 s.
      dialog.Transitions = {{collect.Self(),
                             {TransitionType::Swipe, {0, 2}, Vec2(0), 0.5f},
                             {TransitionType::Fade, Vec2(1), Vec2(0), 0.3f, 0.2f}},
                            {dialog.Self().AddChild("Sparkle"),
                             {TransitionType::None, Vec2(0), Vec2(1), 0, 0.3f},
                             {TransitionType::None, Vec2(1), Vec2(0)}}};
    });
  }

  // Notes "cancelled", or the number handed to Hide, or -1 if there was none.
  PopupClosed NoteClose() {
    return {canvas, [this](bool cancelled, const ScreenData& data) {
              Note(cancelled ? "cancelled" : std::to_string(data.Get<int>().value_or(-1)));
            }};
  }

  ViewManager& views = canvas.Add<ViewManager>();
  PopupManager& popups = AddCanvas(Scene::Current(), "Popups", 1).Add<PopupManager>();
};

TEST_F(Screens, OneViewShowsAtATimeAndEachIsMadeOnce) {
  views.PreloadedViewIds = {"shop"};
  views.StartViewId = "main";
  runtime.RunFrame();
  EXPECT_FALSE(canvas.At("shop").IsActive());
  EXPECT_TRUE(views.Show("shop", {"!"}));
  EXPECT_TRUE(views.Show("shop"));
  EXPECT_FALSE(views.Show("nowhere"));
  EXPECT_TRUE(TakeError("Views not contains view with id: nowhere!"));
  runtime.RunFrame();
  EXPECT_TRUE(canvas.At("shop").IsActive()) << "an unknown id leaves the player where they were";
  EXPECT_TRUE(views.Show<Page>());
  // Showing the current view again hides and shows it once more. Show<Page> picks "shop" over
  // "main", as preloading made it before the start view.
  EXPECT_EQ(Heard(), "+main -main +shop! -shop +shop -shop +shop") << "the first made of its class";
  EXPECT_EQ(canvas.Children().size(), 2u);
}

TEST_F(Screens, AViewAskedForByClassIsTheFirstMadeOfThatKindElseTheFirstTemplate) {
  views.Register<Special>("special",
                          [this](Special& page) { page.report = [this](const std::string& w) { Note(w); }; });
  runtime.RunFrame();
  // No view has been made yet, so the first fitting template is used. From then on the made "main"
  // wins, even with a Special showing, which is a Page as well.
  EXPECT_EQ(views.GetView<Page>()->Id(), "main");
  EXPECT_TRUE(views.Show<Special>());
  views.Show("special");
  EXPECT_EQ(views.GetView<Page>()->Id(), "main") << "made first";
  EXPECT_EQ(views.GetView<Special>()->Id(), "special");
  EXPECT_EQ(popups.GetPopup<Popup>()->Id(), "gift");
  EXPECT_EQ(popups.GetPopup<Stranger>(), nullptr);
  EXPECT_TRUE(TakeError("Popups not contains popup with type: Stranger!"));
}

TEST_F(Screens, AViewThatPassesThePlayerOnIsHiddenAndNotLeftActive) {
  // Calls Show from within Show. The outer call must not mark "main" as active again once the
  // inner one has moved on to "shop".
  views.GetView<Page>()->whenShowing = [this] { views.Show("shop"); };
  views.Show("main");
  EXPECT_EQ(Heard(), "+main -main +shop");
  EXPECT_EQ(views.ActiveView()->Id(), "shop");
}

TEST_F(Screens, TheSafeAreaMovesInTheChosenEdgesOfTheViewOrOfItsChildren) {
  Screen::SetSize({960, 540});
  Screen::SetSafeArea({{30, 0}, {950, 520}});
  views.Register<View>("tall", [](View& view) { view.SafeEdges = View::SafeArea::TopAndBottom; });
  views.Register<View>("wide", [](View& view) {
    view.SafeEdges = View::SafeArea::LeftAndRight;
    view.ChildSafeArea = {AddStretched(view.Self(), "Bar").Require<UiRect>()};
  });
  Object& tall = views.GetView("tall")->Self();
  Object& wide = views.GetView("wide")->Self();
  // The canvas has two units to a pixel here. The safe area is 520 pixels high, hence 1040 units,
  // and loses 20 pixels at the top, which moves the centre from 270 down to 280.
  EXPECT_TRUE(Near(tall.Require<UiRect>().Size(), {1920, 1040}));
  EXPECT_TRUE(Near(At(tall), {480, 280}));
  // With ChildSafeArea filled the view itself stays put and only the bar moves: 30 to 950 has its
  // middle at 490.
  EXPECT_TRUE(Near(At(wide), {480, 270}));
  EXPECT_TRUE(Near(At(wide.At("Bar")), {490, 270}));
}

TEST_F(Screens, APopupAnimatesWhilePausedAndTakesNoSecondTapAsItHides) {
  AddNotingButton(canvas, "beneath");
  Time::SetScale(0);
  popups.Show("gift", {}, NoteClose());
  const Ref<Popup> popup = popups.ActivePopups().back();
  EXPECT_TRUE(Near(popup->Self().At("collect").LocalPosition(), {0, 400}));
  runtime.RunFor(0.25f);
  EXPECT_FALSE(popup->Self().At("Sparkle").IsActive());
  runtime.RunFor(0.3f);
  EXPECT_TRUE(popup->Self().At("Sparkle").IsActive());
  EXPECT_EQ(popup->CurrentState(), Popup::State::Shown);

  Tap({960, 540});
  // The first tap has started the hiding. This one must reach neither the fading button nor the
  // one beneath, so neither is noted again.
  Tap({960, 540});
  EXPECT_FALSE(popup->Hide(true, {}));
  // The close callback and OnHiding both run as the hiding starts, not when the animation ends.
  EXPECT_EQ(Heard(), "+gift collect 500 -gift");
  runtime.RunFor(0.5f);
  EXPECT_FALSE(popup);
  EXPECT_TRUE(popups.ActivePopups().empty());
}

TEST_F(Screens, EveryShowIsItsOwnCopyAndAHideCutsAShowShort) {
  popups.Show("gift", {}, NoteClose());
  popups.Show<Dialog>({}, {}, true);
  const auto shown = popups.ActivePopups();
  EXPECT_EQ(shown[1]->CurrentState(), Popup::State::Shown);
  runtime.RunFor(0.25f);
  EXPECT_EQ(HitTest::TopAt(Vec2(5)), &shown[1]->Self());
  // Comes 0.25 s into a show of 0.5 s. The hiding still takes its full 0.5 s from here: under way
  // after 0.4 s, gone after 0.6 s.
  shown[0]->Hide(true);
  runtime.RunFor(0.4f);
  EXPECT_EQ(shown[0]->CurrentState(), Popup::State::Hiding);
  runtime.RunFor(0.2f);
  EXPECT_EQ(popups.ActivePopups(), std::vector{shown[1]});
  EXPECT_EQ(Heard(), "+gift +gift cancelled -gift");

  EXPECT_FALSE(popups.Show<Stranger>());
  EXPECT_TRUE(TakeError("Popups not contains popup with type: Stranger!"));
}

TEST_F(Screens, APopupThatHidesAsItShowsLeavesNothingBehind) {
  popups.Register<Dialog>("shy", [](Dialog& dialog) {
    dialog.report = [](const std::string&) {};
    // Hides at once, without animation, while Show is still at work on this very popup.
    dialog.whenShowing = [&dialog] { dialog.Hide(true, {}, true); };
  });
  popups.Show("shy", {}, NoteClose());
  runtime.RunFrame();
  EXPECT_EQ(Heard(), "cancelled");
  EXPECT_TRUE(popups.ActivePopups().empty());
  EXPECT_TRUE(popups.Self().Children().empty());
}

struct Local : Singleton<Local> {};
struct Lasting : SingletonPersistent<Lasting> {};

TEST(Singletons, TheFirstStaysAndOnlyAPersistentOneOutlivesItsScene) {
  Runtime runtime;
  Scenes::Register({"Twins", [](Scene& scene) {
                      // Two objects for each class, so every load brings a duplicate of both, and
                      // the reload also brings rivals for the Lasting that survived.
                      for (const char* name : {"First", "Second"}) {
                        scene.Add(name).Add<Local>();
                        scene.Add(name).Add<Lasting>();
                      }
                    }});
  EXPECT_EQ(Local::Instance(), nullptr);
  Scenes::Load("Twins");
  runtime.RunFor(0.1f);
  const Ref<Local> local = Local::Instance();
  const Ref<Lasting> lasting = Lasting::Instance();
  Scenes::Reload();
  runtime.RunFor(0.1f);
  EXPECT_FALSE(local);
  ASSERT_NE(Local::Instance(), nullptr);
  EXPECT_EQ(Local::Instance()->Self().Name(), "First");
  EXPECT_TRUE(lasting && lasting.Get() == Lasting::Instance());
  // Each load adds four roots; the duplicates have to go together with their objects to leave two.
  EXPECT_EQ(Scene::Current().Roots().size(), 2u);
}

}  // namespace
}  // namespace tumbrelin

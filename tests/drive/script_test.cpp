/*
 * Sends text commands to a Driver and checks both its JSON replies and what the engine reports
 * afterwards. The fixture registers a small scene and loads it, so a test starts on that scene
 * with a driver of its own; one helper parses a reply, the other also expects success. Input
 * commands are followed by a wait, because the controls are read after the frames run there. The
 * last two tests start the built program instead and look at its output lines, its exit code and
 * the data it leaves for a second process.
 */
#include <gmock/gmock.h>

#include "drive/driver.h"
#include "engine/base/json.h"
#include "engine/engine.h"
#include "support/log_watch.h"
#include "support/process.h"
#include "support/temp_folder.h"

namespace tumbrelin {
namespace {

using testing::HasSubstr;

/// A scene with a stick for Red, a button for Blue, and a button that opens a popup over both.
class Script : public testing::Test {
 protected:
  // Runs after the members are constructed, so drive can already take the load command. The scene
  // has to be registered before it can be loaded by name.
  Script() {
    Scenes::Register({"Test Bed", [this](Scene& scene) { Build(scene); }});
    Ok("load Test Bed");
  }

  // The popup is added last and stretched over the canvas, so it covers the other controls once
  // active. It starts inactive, and the tests for until and tree count on it being missing until
  // Open is clicked.
  void Build(Scene& scene) {
    AddMusic(scene.Add("Music"), "dojo");
    Object& canvas = AddCanvas(scene, "Canvas");
    AddRect(canvas, "RedStick", {-600, -300}, {300, 300}).Add<Stick>().Pad = 0;
    blue = AddRect(canvas, "BlueButton", {600, -300}, {300, 300}).Add<Button>();
    blue->Pad = 1;
    auto& open = AddRect(canvas, "Open", {0, 270}, {200, 100}).SetTag("Opener").Add<Button>();
    Object& popup = AddStretched(canvas, "Popup").With<TextField>().SetActive(false);
    // Capturing the reference captures the object it names, not a local variable, so the handler
    // still works after Build has returned.
    open.Clicked.Subscribe(open, [&popup] { popup.SetActive(true); });
  }

  // Parsing throws on malformed text, so a reply that is not JSON fails the test here, whatever
  // the caller goes on to check.
  Json Run(const std::string& line) { return Json::parse(drive.Run(line)); }
  Json Ok(const std::string& line) {
    const Json reply = Run(line);
    EXPECT_EQ(reply["ok"], true) << line << ": " << reply;
    return reply;
  }

  // Members are destroyed in reverse order: drive goes first, then the reference to the button,
  // then the folder that recordings were written to.
  TempFolder folder;
  Ref<Button> blue;
  Driver drive;
};

TEST_F(Script, EveryReplyHasTheSceneItsTimeAndTheErrors) {
  Time::SetScale(0);
  Log::Error("On purpose");
  // Comparing the whole text fixes the order of the fields and the form of the numbers. The time
  // is 1.5 although the time scale is 0, so the scale does not slow a wait.
  EXPECT_EQ(drive.Run("wait 1.5"), R"({"ok":true,"scene":"Test Bed","time":1.5,"errors":1})");
  EXPECT_TRUE(TakeError("On purpose"));

  const Json scenes = Ok("scenes")["scenes"];
  // Scenes can be loaded by number, counted from 0: in a list of five, "load 4" opens the last.
  // The time starts again at 0 although 1.5 seconds had passed before.
  const Json reply = Ok(fmt::format("load {}", scenes.size() - 1));
  EXPECT_EQ(reply["scene"], scenes.back());
  EXPECT_EQ(reply["time"], 0);
  EXPECT_GT(reply["load_ms"], 0);
}

TEST_F(Script, APreferenceKeepsItsType) {
  // The values are compared as text, since 5 and 5.0 would be equal as numbers. -0.1 would come
  // back as -0.10000000149011612 had it passed through a float, and the double space would be lost
  // if the line were split into words and joined again.
  for (const std::string value : {"5", "5.0", "-0.1", R"("two  words")", R"("5")"}) {
    Ok("set Key " + value);
    EXPECT_EQ(Ok("get Key")["value"].dump(), value);
  }
  // An absent key is a successful reply with an explicit null; at() throws if the field itself is
  // left out.
  EXPECT_TRUE(Ok("get Absent").at("value").is_null());
}

TEST_F(Script, ABadCommandSaysWhyAndTakesNoTime) {
  // Each line is paired with a part of the expected error. The byte \xff is not valid UTF-8, yet
  // the reply must still parse; 99999999999 is beyond a 32-bit integer; Popup exists but is
  // inactive; and /dev/null is no folder, so a file can't be created beneath it.
  const std::pair<const char*, const char*> kCases[] = {
      {"", "no command"},
      {"dance \xff", "no command"},
      {"wait", "usage"},
      {"wait 1 2", "usage"},
      {"wait -1", "cannot wait"},
      {"wait nan", "not a number"},
      {"set Key word", "not a"},
      {"set Key 99999999999", "not a whole number"},
      {"set Key \"\xff", "not a JSON string"},
      {"load Nowhere", "no scene"},
      {"load 9999", "no scene"},
      {"tap pen", "no active object"},
      {"tap Popup", "no active object"},
      {"lift 3", "not down"},
      {"stick Pink 0 0", "Red, Blue"},
      {"stick Red 2 0", "-1 to 1"},
      {"stick Blue 1 0", "no stick"},
      {"hold Green", "no control"},
      {"monkey about", "usage"},
      {"shot /dev/null/a.png", "cannot write"},
      {"record /dev/null/a.wav 0", "cannot write"},
  };
  for (const auto& [line, why] : kCases) {
    const Json reply = Run(line);
    EXPECT_EQ(reply["ok"], false) << line;
    EXPECT_THAT(reply.value("error", ""), HasSubstr(why)) << line;
    EXPECT_EQ(reply["time"], 0) << line;
  }
}

TEST_F(Script, UntilFindsScenesActiveObjectsAndComponentClasses) {
  // Alternatives are separated by | and may contain spaces; the last word is the time limit. A
  // limit of 0 tests the present state, and "found" names the alternative that matched.
  EXPECT_EQ(Ok("until Nothing|Test Bed 0")["found"], "Test Bed");
  const Json timedOut = Run("until Popup|TextField 2");
  EXPECT_EQ(timedOut["ok"], false);
  EXPECT_EQ(timedOut["time"], 2);

  // The failed search has used 2 seconds, so a call 1 second later comes at about 3, well within
  // the 5 allowed. The tolerance leaves room for the length of a frame.
  blue->CallAfter(1, [] { Scene::Current().Find("Canvas")->At("Popup").SetActive(true); });
  EXPECT_NEAR(Ok("until TextField 5")["time"], 3, 0.05);
  EXPECT_EQ(Ok("until Popup 0")["found"], "Popup");
}

TEST_F(Script, TouchesAreRealSoWhatLiesOnTopGetsThem) {
  const auto entryOf = [&](const char* path) {
    // The tree needs a name of its own: looping over a part of a temporary reply would read it
    // after it was destroyed.
    const Json tree = Ok("tree");
    for (const Json& object : tree["objects"]) {
      if (object["path"] == path) return object;
    }
    return Json();
  };
  EXPECT_EQ(entryOf("Canvas/Open"), Json::parse(R"({"path": "Canvas/Open", "tag": "Opener",
      "components": ["UiRect", "Button"], "x": 640, "y": 180, "tappable": true})"));
  EXPECT_TRUE(entryOf("Canvas/Popup").is_null());

  for (const char* line : {"touch 0 640 180", "wait 0.1", "lift 0", "until Popup 0.1"}) Ok(line);
  // A covered object stays in the tree but loses the "tappable" field altogether. The tap that
  // follows still succeeds, but it lands on the popup's text field, which is why the typed text
  // ends up there.
  EXPECT_FALSE(entryOf("Canvas/Open").contains("tappable"));
  Ok("tap Canvas/Open");
  Ok("type Sam  Lee");
  EXPECT_EQ(Scene::Current().FindComponent<TextField>()->Value(), "Sam  Lee");
}

TEST_F(Script, SeatsAreWorkedAtOnceAndLetGoOneByOne) {
  for (const char* line : {"stick Red -0.6 0.8", "hold Blue", "wait 0.1"}) Ok(line);
  // The stick is compared with a tolerance while held, but must read exactly zero once released.
  EXPECT_LT(Distance(Input::Axis(0), {-0.6f, 0.8f}), 0.05f);
  EXPECT_TRUE(blue->IsHeld());
  for (const char* line : {"release Red", "wait 0.1"}) Ok(line);
  EXPECT_EQ(Input::Axis(0), Vec2(0));
  EXPECT_TRUE(blue->IsHeld());
  for (const char* line : {"release Blue", "wait 0.1"}) Ok(line);
  EXPECT_FALSE(blue->IsHeld());
}

TEST_F(Script, VirtualControllersTakeTheSeatsInTurnAndGoWhenUnplugged) {
  int clicks = 0;
  blue->Clicked.Subscribe(*blue, [&clicks] { ++clicks; });
  for (const char* line : {"pad 5 stick -0.6 0.8", "pad 2 press south", "wait 0.1"}) Ok(line);
  // The first controller mentioned plays Red, whatever its number, and the second Blue.
  EXPECT_LT(Distance(Input::Axis(0), {-0.6f, 0.8f}), 0.05f);
  EXPECT_EQ(clicks, 1);
  for (const char* line : {"pad 5 unplug", "wait 0.1"}) Ok(line);
  EXPECT_EQ(Input::Axis(0), Vec2(0));
  // A controller plugged in now takes the seat that was left.
  for (const char* line : {"pad 6 stick 1 0", "wait 0.1"}) Ok(line);
  EXPECT_GT(Input::Axis(0).x, 0.9f);
  // Refused in turn: an unknown action, a button that is not accepted, a stick value above 1, and
  // a controller that was not plugged in.
  for (const char* line : {"pad 2 fly", "pad 2 press north", "pad 2 stick 2 0", "pad 9 unplug"}) {
    EXPECT_EQ(Run(line)["ok"], false) << line;
  }
}

TEST_F(Script, TheMonkeyKeepsToTheSeatsUnlessLetLoose) {
  Ok("monkey seats");
  bool steered = false, pressed = false;
  // 200 looks 0.1 seconds apart cover 20 seconds of play. The flags gather what any look saw, as a
  // single look may fall between two presses. The popup must still be closed afterwards, since a
  // tap on Open would have shown it.
  for (int look = 0; look < 200; ++look) {
    drive.Wait(0.1f);
    steered |= Input::Axis(0) != Vec2(0);
    pressed |= blue->IsHeld();
  }
  EXPECT_TRUE(steered && pressed);
  EXPECT_FALSE(Scene::Current().Find("Popup"));

  for (const char* line : {"monkey off", "wait 0.1"}) Ok(line);
  EXPECT_TRUE(Input::Axis(0) == Vec2(0) && !blue->IsHeld());
  for (const char* line : {"monkey all", "until Popup 60"}) Ok(line);
}

TEST_F(Script, ShotRecordAndBenchGiveAPictureASoundAndTimes) {
  // The space in the file name checks that the path is not cut at the first blank.
  Ok("shot " + (folder.Path() / "a shot.png").string());
  EXPECT_TRUE(folder.Read("a shot.png").starts_with("\x89PNG"));

  // Each recording takes the tune up where it has got to.
  for (const std::string name : {"first.wav", "second.wav"}) {
    Ok(fmt::format("record {} 1", (folder.Path() / name).string()));
    // With -n, sox writes no audio file, and its stat effect prints the figures matched below. A
    // peak from 0.1 to below 0.9 rules out both silence and clipping.
    Process sox({"sox", folder.Path() / name, "-n", "stat"});
    ASSERT_EQ(sox.Finish(), 0) << sox.Output();
    EXPECT_THAT(sox.Output(), testing::ContainsRegex("Length .seconds.: +1\\.000"));
    EXPECT_THAT(sox.Output(), testing::ContainsRegex("Maximum amplitude: +0\\.[1-8]"));
  }
  EXPECT_NE(folder.Read("first.wav"), folder.Read("second.wav"));

  const Json reply = Ok("bench 0.1");
  for (const char* times : {"step_ms", "draw_ms"}) {
    EXPECT_GT(reply[times]["p50"], 0);
    EXPECT_LE(reply[times]["p50"], reply[times]["max"]);
  }

  // The yardstick that the bench tells every scene's times by.
  EXPECT_EQ(Ok("floor")["scene"], "BenchFloor");
  const Json objects = Ok("tree")["objects"];
  EXPECT_EQ(std::ranges::count_if(objects, [](const Json& object) { return object["path"] == "Sprite"; }), 400);
  const Json floor = Ok("bench 0.1");
  EXPECT_GT(floor["draw_ms"]["p50"], 0);
  // What its frames ask of the device: the background, which covers the window once and hides what is behind it, and
  // the sprites over it, all on one page; its pictures go to the device as it first draws them.
  EXPECT_EQ(floor["batches"]["max"], 2);
  // Shaded minus blended leaves the opaque part, which is the background's one screen: 2.5 shaded
  // would go with 1.5 blended.
  EXPECT_NEAR(floor["shaded_screens"]["p50"].get<double>() - floor["blended_screens"]["p50"].get<double>(), 1, 0.01);
  EXPECT_GT(floor["blended_screens"]["p50"], 1);
  EXPECT_EQ(floor["upload_kb"]["p50"], 0);
  EXPECT_GT(floor["upload_kb"]["max"], 0);
}

TEST_F(Script, ProcessorTimeGrowsWithTheFramesRunAndTakesNoGameTime) {
  const Json before = Ok("cpu");
  // The comma operator runs the wait first and keeps the second reply. A time of exactly 2 shows
  // that neither cpu command added any.
  const Json after = (Ok("wait 2"), Ok("cpu"));
  EXPECT_GT(after["cpu_ms"], before["cpu_ms"]);
  EXPECT_EQ(after["time"], 2);
}

TEST(DriveProgram, AnswersLineByLineAndSavesAtTheEndOfInput) {
  const TempFolder data;
  const std::vector<std::string> command{BuildFolder() / "tumbrelin-drive", "--data", data.Path()};
  // The bad line gets its own reply and neither stops the program nor changes its exit code. A
  // second process then reads the 7, so it must have been saved, and its input shows that a last
  // line without a newline is answered too.
  Process first(command, "set Key 7\nnonsense\n");
  EXPECT_EQ(first.Finish(), 0);
  EXPECT_EQ(std::ranges::count(first.Output(), '\n'), 2) << first.Output();
  Process second(command, "get Key");
  EXPECT_EQ(second.Finish(), 0);
  EXPECT_EQ(Json::parse(second.Output())["value"], 7);
}

TEST(DriveProgram, RefusesABadOption) {
  // A missing height, an empty size, a well-formed date that does not exist and a seed that is no
  // number each end with exit code 2 and one line of output.
  for (const char* option : {"--size=1280", "--size=0x0", "--now=2026-02-30T12:00:00Z", "--seed=many"}) {
    Process drive({BuildFolder() / "tumbrelin-drive", option});
    EXPECT_EQ(drive.Finish(), 2) << option;
    EXPECT_EQ(std::ranges::count(drive.Output(), '\n'), 1) << drive.Output();
  }
}

}  // namespace
}  // namespace tumbrelin

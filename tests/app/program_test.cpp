/*
 * Runs the built executable as a separate process and judges it by its exit code, its output and
 * the files it leaves. `Start` sets up the environment, and `PlayUntil` adds a virtual screen,
 * waits for a log line and ends the game. Each test has its own temporary data home, so
 * preferences do not carry over from one to the next.
 */
#include <gmock/gmock.h>

#include <map>
#include <sstream>

#include "support/process.h"
#include "support/temp_folder.h"

namespace tumbrelin {
namespace {

using testing::HasSubstr;
using Words = std::vector<std::string>;

/// The game's own executable, on a computer without a sound device, kept off the network.
class Program : public testing::Test {
 protected:
  Process Start(const std::string& display, const Words& arguments) {
    // Starting in the root folder shows that the game does not find its files through the working
    // directory. The two unset variables would otherwise let it open a window somewhere other than
    // on `display`.
    Words command{"env", "--chdir=/", "--unset=WAYLAND_DISPLAY", "--unset=SDL_VIDEODRIVER", "DISPLAY=" + display};
    command.insert(command.end(),
                   {"ALSOFT_DRIVERS=none", "TUMBRELIN_OFFLINE=1", "XDG_DATA_HOME=" + home.Path().string(), executable});
    command.insert(command.end(), arguments.begin(), arguments.end());
    return Process(command);
  }

  /// Plays in a window until `awaited` is logged, quits, and returns the log.
  std::string PlayUntil(std::string_view awaited, const Words& arguments) {
    // Declared before the game so that it is destroyed after it; the window needs its screen to
    // the end.
    const VirtualScreen screen;
    Process game = Start(screen.Name(), arguments);
    EXPECT_TRUE(game.Prints("is running") && game.Prints(awaited)) << game.Output();
    // Being told to end must still give a clean exit with status 0.
    EXPECT_EQ(game.Terminate(), 0) << game.Output();
    EXPECT_THAT(game.Output(), testing::Not(HasSubstr("error:")));
    return game.Output();
  }

  TempFolder home;
  // Not constant, since a test may point it at another copy before starting.
  std::string executable = BuildFolder() / "tumbrelin";
};

TEST_F(Program, WhatKeepsItFromStartingIsSaidInOneLine) {
  // Each case pairs the arguments with words that the complaint must contain. The last has nothing
  // wrong but the empty display.
  const std::pair<Words, const char*> kCases[] = {
      {{"--loud"}, "--loud"},
      {{"--scene", "Nowhere"}, "no scene named \"Nowhere\""},
      {{"--scene", "Sumo", "--players", "5"}, "--players"},
      {{"--bots"}, "--scene"},
      {{}, "no display"},
  };
  for (const auto& [arguments, complaint] : kCases) {
    Process game = Start(/*display=*/"", arguments);
    EXPECT_GT(game.Finish(), 0) << complaint;
    EXPECT_THAT(game.Output(), HasSubstr(complaint));
    // One newline in the whole output means one line and nothing after it.
    EXPECT_EQ(std::ranges::count(game.Output(), '\n'), 1) << game.Output();
  }
}

TEST_F(Program, PlaysWithoutSoundAndSetsAGarbledPreferenceFileAside) {
  // The closing brace is left out, so this does not parse as JSON.
  home.Write("tumbrelin/prefs.json", "{\"Coins\": 1");
  EXPECT_THAT(PlayUntil("playing silently", {"--scene", "Sumo", "--players", "3"}), HasSubstr("prefs.json.bad"));
  EXPECT_EQ(home.Read("tumbrelin/prefs.json.bad"), "{\"Coins\": 1");
  // The new file must hold the number given by `--players`, which shows that saving works again
  // after the old one was moved.
  EXPECT_THAT(home.Read("tumbrelin/prefs.json"), HasSubstr("\"PlayerNumers\": 3"));
}

TEST_F(Program, PlaysWithAnUnwritableDataFolderAndSaysSoOnce) {
  // `/dev/null` is not a folder, so nothing can be created beneath it, whoever runs the test.
  const std::string log = PlayUntil("Cannot write", {"--scene", "Sumo", "--data", "/dev/null/data"});
  // The first and last places are the same only if the words occur once; `PlayUntil` has already
  // checked that they occur.
  EXPECT_EQ(log.find("Cannot write"), log.rfind("Cannot write")) << log;
}

TEST_F(Program, OpensItsWindowWhollyOnASmallScreen) {
  const VirtualScreen screen("1024x768");
  Process game = Start(screen.Name(), {"--scene", "Sumo"});
  ASSERT_TRUE(game.Prints("is running")) << game.Output();
  Process where(
      {"env", "DISPLAY=" + screen.Name(), "xdotool", "search", "--name", "Tumbrelin", "getwindowgeometry", "--shell"});
  ASSERT_EQ(where.Finish(), 0) << where.Output();
  std::map<std::string, int> geometry;
  std::istringstream lines(where.Output());
  for (std::string line; std::getline(lines, line);) {
    // The tool prints lines such as "WIDTH=900", which become number entries by name. The window's
    // id is left out, as it is no part of the geometry.
    if (const auto equals = line.find('='); equals != std::string::npos && line.substr(0, equals) != "WINDOW") {
      geometry[line.substr(0, equals)] = std::stoi(line.substr(equals + 1));
    }
  }
  EXPECT_GE(geometry["X"], 0);
  EXPECT_GE(geometry["Y"], 0);
  // The far edges must fit too: a window 1000 wide at X 20 ends at 1020 and passes, but at X 30 it
  // would end at 1030 and fail.
  EXPECT_LE(geometry["X"] + geometry["WIDTH"], 1024);
  EXPECT_LE(geometry["Y"] + geometry["HEIGHT"], 768);
  EXPECT_GE(geometry["WIDTH"], 900) << "the window uses the screen";
  EXPECT_EQ(game.Terminate(), 0) << game.Output();
}

TEST_F(Program, RunsFromWhereverItsInstalledTreeIsMoved) {
  const TempFolder place;
  Process install({"cmake", "--install", BuildFolder(), "--prefix", place.Path() / "first"});
  ASSERT_EQ(install.Finish(), 0) << install.Output();
  // The desktop entry must name the program by its full path in the chosen prefix.
  EXPECT_THAT(place.Read("first/share/applications/tumbrelin.desktop"),
              HasSubstr((place.Path() / "first/bin/tumbrelin").string()));
  EXPECT_FALSE(place.Has("first/share/tumbrelin/.stamps.json"));

  // After the move the first path no longer exists, so a game that had kept it from the install
  // could not find its files.
  std::filesystem::rename(place.Path() / "first", place.Path() / "second");
  executable = place.Path() / "second/bin/tumbrelin";
  PlayUntil("is running", {"--scene", "Sumo"});
}

}  // namespace
}  // namespace tumbrelin

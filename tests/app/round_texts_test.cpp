#include <gmock/gmock.h>

#include <set>

#include "app/scene_list.h"
#include "core/catalogue/mini_games_data.h"
#include "core/localization/in_text_language.h"
#include "engine/render/camera.h"
#include "engine/render/text.h"
#include "foundation/ads/house_ad_screen.h"
#include "meta/board/board_layout.h"
#include "meta/board/board_rules.h"
#include "support/board_hands.h"
#include "support/on_screen.h"
#include "support/rounds.h"

namespace tumbrelin {
namespace {

// The sizes of screen that try the layout hardest: the narrowest, and the widest and lowest.
constexpr Vec2 kScreens[] = {{1024, 768}, {2520, 1080}};

// A line set down to less than this share of its size could not be read from the sofa.
constexpr float kLeastShare = 0.5f;
// The shorter of two lines must hold at least this share of the longer, or it reads as a word left over.
constexpr float kLeastEven = 0.4f;

bool StartsNoLine(char32_t c) {
  constexpr std::u32string_view kPunctuation =
      U"!?:;,.)]}%»…‐-–—、。，．！？：；）］｝」』】》〉・ーぁぃぅぇぉっゃゅょァィゥェォッャュョ";
  return kPunctuation.find(c) != kPunctuation.npos;
}

/// Whether a line is a single word, which no break could shorten: it has no space or hyphen but at its end, and none
/// of the ideographs and hiragana that may break between any two. A run of katakana is one borrowed word.
bool IsOneWord(const TextLayout::Line& line) {
  std::u32string word;
  for (const TextLayout::Letter& letter : line.letters) word += letter.character;
  word.erase(word.find_last_not_of(U" -") + 1);
  return std::ranges::none_of(word, [](char32_t c) {
    return c == ' ' || c == '-' || c == kSoftHyphen || (c >= 0x3040 && c < 0x30a0) || (c >= 0x3400 && c <= 0x9fff);
  });
}

/// What is wrong with how a text is set: a letter off the screen, a line that starts with punctuation, two lines of
/// very different lengths, or type shrunk too small. A text in the world that lies wholly out of view, as a board's
/// far side does, is not cut.
std::vector<std::string> Faults(const Text& text) {
  std::vector<std::string> faults;
  const Vec2 screen = Screen::Size();
  const std::vector<Bounds> boxes = text.CharacterBoxes();
  std::size_t at = 0;
  bool cut = false, inView = false;
  const std::vector<TextLayout::Line>& lines = text.Layout().lines;
  for (std::size_t row = 0; row < lines.size(); ++row) {
    const std::vector<TextLayout::Letter>& letters = lines[row].letters;
    if (row > 0 && !letters.empty() && StartsNoLine(letters.front().character)) faults.push_back("punctuation first");
    for (const TextLayout::Letter& letter : letters) {
      const Bounds box = boxes.at(at++);
      if (letter.character == ' ') continue;
      for (const Vec2& corner : {box.min, box.max, Vec2(box.min.x, box.max.y), Vec2(box.max.x, box.min.y)}) {
        const Vec2 pixel = Screen::PixelOf(text.Self(), corner);
        const bool off = pixel.x < 0 || pixel.y < 0 || pixel.x > screen.x || pixel.y > screen.y;
        cut |= off;
        inView |= !off;
      }
    }
  }
  if (cut && (inView || IsOnCanvas(text.Self()))) faults.push_back("cut");
  // Two lines whose longer is one word are as even as two can be, as a name of two words is set one to a line.
  if (lines.size() == 2 && std::min(lines[0].width, lines[1].width) < kLeastEven * text.Layout().Size().x &&
      !IsOneWord(std::ranges::max(lines, {}, &TextLayout::Line::width))) {
    faults.push_back("uneven");
  }
  if (text.ShownSize() < kLeastShare * text.Style.size) faults.push_back(fmt::format("{:.0f} px", text.ShownSize()));
  std::ranges::sort(faults);
  faults.erase(std::ranges::unique(faults).begin(), faults.end());
  return faults;
}

/// Whether an object is `holder` or lies in it; anything is within no holder.
bool IsWithin(const Object& object, const Object* holder) {
  for (const Object* up = &object; up; up = up->Parent()) {
    if (up == holder) return true;
  }
  return !holder;
}

/// Checks every text shown in `holder`, or on the whole screen, in every language, and returns what is wrong with each.
std::vector<std::string> FaultsInEveryLanguage(Driver& drive, std::string_view holder = {}) {
  std::vector<std::string> found;
  for (const std::string_view language : LanguagesArray) {
    InTextLanguageBase::ChangeGlobal(language);
    drive.Wait(0);
    Object* shown = holder.empty() ? nullptr : Scene::Current().Find(holder);
    if (!holder.empty() && !shown) return {fmt::format("{} not shown", holder)};
    Scene::Current().FindIf([&](Object& object) {
      const Text* text = object.Get<Text>();
      if (!text || text->Value().empty() || !IsWithin(object, shown)) return false;
      for (const std::string& fault : Faults(*text)) {
        found.push_back(fmt::format("{} in {} ({}): \"{}\"", fault, language, object.Path(), text->Value()));
      }
      return false;
    });
  }
  return found;
}

TEST(RoundTexts, EveryGoalLineIsWholeEvenAndLargeEnoughInEveryLanguageOnTheNarrowestAndWidestScreens) {
  for (const Vec2& size : kScreens) {
    Driver drive({.size = size});
    for (const SceneEntry& scene : MiniGameScenes()) {
      LoadRound(drive, scene.name);
      if (!drive.Until("GoalLine", 3)) continue;  // a round that plays without one
      drive.Wait(0.4f);                           // until it has popped up whole
      EXPECT_THAT(FaultsInEveryLanguage(drive, "GoalLine"), testing::IsEmpty()) << scene.name << " at " << size.x;
    }
  }
}

TEST(RoundTexts, TheCountdownStaysWholeOnTheScreenAsItTurnsAndGrowsInEveryLanguage) {
  constexpr float kFrame = 1 / 60.f;  // seconds
  constexpr int kFrames = 600;
  for (const Vec2& size : {Vec2(1024, 768), Vec2(1280, 720), Vec2(2048, 1536), Vec2(2520, 1080)}) {
    for (const std::string_view language : LanguagesArray) {
      Driver drive({.size = size});
      drive.Set("Language", std::string(language));
      LoadRound(drive, "Sumo");
      std::set<std::string> found;
      bool shown = false;
      for (int frame = 0; frame < kFrames; ++frame, drive.Wait(kFrame)) {
        Object* countdown = Scene::Current().Find("TimerAnimation");
        if (!countdown && shown) break;
        if (!countdown) continue;
        shown = true;
        for (const char* word : {"Ready", "Go"}) {
          for (const std::string& fault : Faults(countdown->Find(word)->Require<Text>())) found.insert(fault);
        }
      }
      EXPECT_TRUE(shown) << language;
      EXPECT_THAT(found, testing::IsEmpty()) << language << " at " << size.x << "x" << size.y;
    }
  }
}

std::vector<std::string> SceneNames() {
  std::vector<std::string> names;
  for (const SceneEntry& scene : MiniGameScenes()) names.push_back(scene.name);
  return names;
}

class EndScreen : public testing::TestWithParam<std::string> {};

// After a while of play, so that most rounds end with winners and some with a tie; and the offer to end it before.
TEST_P(EndScreen, IsWholeEvenLargeEnoughAndUncoveredInEveryLanguageOnTheNarrowestAndWidestScreens) {
  constexpr float kPlay = 15;  // seconds
  for (const Vec2& size : kScreens) {
    for (const MatchMode mode : {MatchMode::Quick, MatchMode::Tournament}) {
      SCOPED_TRACE(fmt::format("{}x{}, {}", size.x, size.y, mode == MatchMode::Quick ? "quick" : "series"));
      Driver drive({.seed = 5, .size = size});
      LoadRound(drive, GetParam(), {.mode = mode});
      drive.Monkey(MonkeyMode::Seats);
      // The offer to end the round stands clear of the seats' controls while play goes on under it.
      ASSERT_TRUE(EndRoundSoon(drive, kPlay, [&] {
        EXPECT_THAT(FaultsInEveryLanguage(drive, "EndGameCanvas"), testing::IsEmpty());
        EXPECT_THAT(OverlappingButtons(), testing::IsEmpty());
      }));
      drive.Monkey(MonkeyMode::Off);
      // A round that hands over to the next by itself has no panel of its own in a series.
      if (drive.Until("GameEndButtons", 10) != "GameEndButtons") {
        EXPECT_NE(Scenes::ActiveName(), GetParam());
        continue;
      }
      drive.Wait(1.2f);  // until it has all popped up, and the series panel's way on has come
      EXPECT_THAT(FaultsInEveryLanguage(drive), testing::IsEmpty());
      EXPECT_THAT(OverlappingButtons(kAlsoCovered), testing::IsEmpty());
    }
  }
}

INSTANTIATE_TEST_SUITE_P(, EndScreen, testing::ValuesIn(SceneNames()), [](const auto& info) { return info.param; });

// A series ends on its standings, with the winners crowned, and a board game on the board's own panel.
TEST(RoundTexts, TheEndsOfASeriesAndOfABoardGameAreWholeEvenLargeEnoughAndUncoveredInEveryLanguage) {
  constexpr int kWin = 3;  // points for a round
  const struct {
    MatchMode mode;
    int games;
  } series[] = {{MatchMode::Tournament, 3}, {MatchMode::Tournament, 9}, {MatchMode::Versus, 3}};
  for (const Vec2& size : kScreens) {
    for (const auto& [mode, games] : series) {
      Driver drive({.size = size});
      drive.Set(Keys::kPlayerNumers, 1);
      drive.Set(Keys::kIsCups, static_cast<int>(mode));
      drive.Set(Keys::kIsBigTournament, games > 3);
      drive.Set(Keys::kBigGamesCount, games);
      drive.Set(Keys::kTournamentLevelCount, games - 1);
      for (Seat seat : kSeats) drive.Set(Keys::PlayerCount(seat), Index(seat) * kWin);
      drive.Set(Keys::NewCount(Seat::Red), kWin);
      drive.Load("TournamentScene");
      ASSERT_TRUE(drive.Until("MainMenuButton", 13));
      drive.Wait(1);  // until it has all popped up
      EXPECT_THAT(FaultsInEveryLanguage(drive), testing::IsEmpty()) << size.x << ", " << games << " games";
      EXPECT_THAT(OverlappingButtons(kAlsoCovered), testing::IsEmpty()) << size.x << ", " << games << " games";
    }
    // Red wins the last cup at the chest's first place, from the tile before it, with Blue far out of the way.
    constexpr int kFarAway = 20;  // a tile
    const BoardLayout island = BoardLayout::Read("island");
    const Tile& chest = island.tiles[island.chests[0].tile];
    const Vec2 before = island.tiles[chest.neighbours.front()].position, away = island.tiles[kFarAway].position;
    Driver drive({.size = size});
    drive.Set(Keys::kPlayerNumers, 2);
    drive.Set(Keys::kIsCups, static_cast<int>(MatchMode::Board));
    drive.Set(Keys::kNeedCupCount, 2);
    drive.Set(Keys::CupCount(Seat::Red), 1);
    drive.Set(Keys::PositionX(Seat::Red), before.x);
    drive.Set(Keys::PositionY(Seat::Red), before.y);
    drive.Set(Keys::PositionX(Seat::Blue), away.x);
    drive.Set(Keys::PositionY(Seat::Blue), away.y);
    drive.Set(Keys::kBoardGame, 1);
    drive.Load("BoardGame");
    BoardHands hands(drive);
    ASSERT_TRUE(hands.UntilDie());
    Piece(Seat::Red).KeysCount = kCupPrice;
    Board().MoveBy(4);
    hands.Steer(Piece(Seat::Red).Self(), chest.position);
    ASSERT_TRUE(drive.Until("GameOverButtons", 8));
    drive.Wait(1);
    EXPECT_THAT(FaultsInEveryLanguage(drive), testing::IsEmpty()) << size.x << ", the board";
    EXPECT_THAT(OverlappingButtons(kAlsoCovered), testing::IsEmpty()) << size.x << ", the board";
  }
}

// The card that may follow a round names one of the games, each in its turn.
TEST(RoundTexts, TheHouseAdvertIsWholeEvenAndLargeEnoughForEveryGameInEveryLanguageOnTheNarrowestAndWidestScreens) {
  for (const Vec2& size : kScreens) {
    Driver drive({.size = size});
    drive.Load("MenuScene");
    HouseAdScreen& card = *Services::Find<HouseAdScreen>();
    std::vector<std::string> found;
    for (std::size_t game = 0; game < MiniGamesData::Instance().GameInfos().size(); ++game) {
      ASSERT_TRUE(card.Show(false, [] {}));
      drive.Wait(0.5f);  // until it has popped up
      std::ranges::move(FaultsInEveryLanguage(drive, "HouseAd"), std::back_inserter(found));
      drive.Tap("CloseAd");
      drive.Wait(0.3f);
    }
    EXPECT_THAT(found, testing::IsEmpty()) << size.x;
  }
}

}  // namespace
}  // namespace tumbrelin

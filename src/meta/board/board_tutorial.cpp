/*
 * Builds the hidden how-to-play panel and leafs through it. Each entry of `kLessons` pairs a
 * function that draws a page with the term of its caption; `AddBoardTutorial` turns each into a
 * page and a dot, then adds the buttons. `TutorialGroupScript` holds the current index and shows
 * the page that matches it. The start button hands control to `BoardGameController::StartGame`.
 */
#include "meta/board/board_tutorial.h"

#include "core/figure/figure_clips.h"
#include "core/widgets/widgets.h"
#include "meta/board/board_effects.h"
#include "minigames/kit/seat_figure.h"

namespace tumbrelin {
namespace {

constexpr TextStyle kCaption{.size = 36};

void AddRunner(Object& page, Vec2 feet) {
  AddDressedFigure(AddStage(page, "Stage", feet, 1.4f), Seat::Red).Anim().Play(FigureClips::kRun);
}

// Reads from left to right as a trade: keys, chest, cup. The price is taken from `kCupPrice`, so
// the picture follows a change of the rule.
void DrawGoal(Object& page) {
  AddImage(page, "Key", {{-470, 0}, Vec2(170)}, "board/key");
  AddText(page, "Price", {{-330, -30}, {170, 130}}, std::to_string(kCupPrice), {.size = 110, .color = Theme::kGold});
  AddImage(page, "Chest", {{10, 0}, Vec2(250)}, "board/chest");
  AddRays(page, {410, 0}, 380);
  AddImage(page, "Cup", {{410, 0}, Vec2(250)}, "ui/trophy");
  for (float x : {-185, 215}) AddImage(page, "Arrow", {{x, 0}, Vec2(80)}, "board/arrow");
}

void DrawMove(Object& page) {
  Object& die = AddImage(page, "Die", {{-450, 20}, Vec2(190)}, "board/die").Self().SetLocalRotation(10);
  // This 3 has to agree with the three numbered tiles drawn below. As a child of the die, the
  // number tilts with it.
  AddText(die, "Count", {{0, 10}, Vec2(140)}, "3", {.size = 120, .color = Theme::kRed});
  AddImage(page, "Hand", {{-370, -70}, Vec2(120)}, "ui/icon_hand");
  float x = -160;
  for (TileKind kind : {TileKind::Start, TileKind::Plain, TileKind::Keys, TileKind::Bonus}) {
    AddImage(page, "Tile", {{x, -80}, Vec2(170)}, PictureOf(kind));
    // Tiles stand at x = -160, 40, 240 and 440, so the formula gives 0, 1, 2 and 3; the start
    // tile's 0 is left out, as standing there costs no step.
    if (kind != TileKind::Start)
      AddText(page, "Step", {{x, 50}, Vec2(90)}, fmt::format("{:.0f}", (x + 160) / 200), {.size = 70});
    x += 200;
  }
  AddRunner(page, {-160, -90});
}

void DrawTiles(Object& page) {
  using enum TileKind;
  constexpr std::pair<TileKind, const char*> kShown[] = {{Keys, "board.tile-keys"},
                                                         {Bonus, "board.tile-bonus"},
                                                         {Health, "board.tile-health"},
                                                         {Hazard, "board.tile-hazard"},
                                                         {Trap, "board.tile-trap"}};
  // Five tiles, 240 apart, run from -480 to 480 and so are centred. Another tile needs a new start
  // and spacing.
  float x = -480;
  for (const auto& [kind, term] : kShown) {
    AddImage(page, "Tile", {{x, 30}, Vec2(200)}, PictureOf(kind));
    AddLabel(page, "Name", {{x, -100}, {224, 56}}, term, kCaption);
    x += 240;
  }
}

void DrawBonuses(Object& page) {
  for (int kind = 0; kind < Keys::kBoardBonusKinds; ++kind) {
    const BonusLook look = LookOf(static_cast<BonusKind>(kind));
    // Kind 3 stands in the middle, and kind 0 at x = -510. Odd kinds sit 100 lower than even ones,
    // which gives names wider than the spacing of 170 room: neighbours in the same row are 340
    // apart.
    const Vec2 at{170 * (kind - 3), kind % 2 ? -20 : 80};
    AddImage(page, "Icon", {at, Vec2(146)}, look.icon);
    AddLabel(page, "Name", {at + Vec2(0, -100), {kind % 2 ? 250 : 190, 48}}, look.name, {.size = 32});
  }
}

struct Lesson {
  void (*draw)(Object&);
  const char* term;
};

constexpr Lesson kLessons[] = {{DrawGoal, "board.lesson-goal"},
                               {DrawMove, "board.lesson-move"},
                               {DrawTiles, "board.lesson-tiles"},
                               {DrawBonuses, "board.lesson-bonuses"}};

}  // namespace

void TutorialGroupScript::Turn(int by, std::string_view sound) {
  // A step past either end does nothing, not even a sound. `std::ssize` is signed, which keeps the
  // comparison with a negative index correct.
  if (i + by < 0 || i + by >= std::ssize(gallery)) return;
  i += by;
  PlaySound(sound);
  UpdateGroup();
}

void TutorialGroupScript::UpdateGroup() {
  // Uses one index for both lists, so `gallery` and `Dots` must be equally long and in the same
  // order.
  for (int page = 0; page < std::ssize(gallery); ++page) {
    gallery[page]->SetActive(page == i);
    Dots[page]->Tint = page == i ? Theme::kGold : Theme::kNight;
  }
  Previous->Interactable = i > 0;
  // Enter leafs on, and starts the game from the last page.
  Next->IsDefault = Next->Interactable = i + 1 < std::ssize(gallery);
  Start->IsDefault = !Next->IsDefault;
}

void AddBoardTutorial(Object& canvas, BoardGameController& game) {
  game.TutorialCanvas = AddBackdrop(canvas, "TutorialCanvas", 0.35f).SetActive(false);
  Object& panel = AddPanel(*game.TutorialCanvas, "Panel", {{0, -50}, {1360, 840}}).With<PopIn>();
  AddRibbon(panel, "Ribbon", {0, 400}, 900, "round.how-to-play");
  TutorialGroupScript& book = panel.Add<TutorialGroupScript>();

  // A stored count below 1 reads as 1, so the captions never ask for zero cups.
  const std::string cups = std::to_string(std::max(Prefs::Get(Keys::kNeedCupCount), 1));
  // Four dots, 40 apart, run from -60 to 60. A fifth lesson would need a start of -80 to stay
  // centred.
  float dot = -60;
  for (const Lesson& lesson : kLessons) {
    // The pages share one place and start hidden; `UpdateGroup` reveals the one whose turn it is.
    Object& page = AddRect(panel, "Page", {{0, 150}}).SetActive(false).With<FadeIn>();
    lesson.draw(page);
    AddLabel(page, "Lesson", {{0, -250}, {1200, 140}}, lesson.term, {.size = 46, .wrap = true}).SetArguments({cups});
    book.gallery.push_back(page);
    book.Dots.push_back(AddImage(panel, "Dot", {{dot, -196}, Vec2(24)}, "ui/disc"));
    dot += 40;
  }

  constexpr float kRow = -300;
  book.Previous = AddButton(panel, "BtnPrev", {{-520, kRow}, {180, 136}}, {Theme::kBlue, "ui/icon_back"});
  book.Previous->Clicked.Subscribe(book, &TutorialGroupScript::BtnPrev);
  book.Next = AddButton(panel, "BtnNext", {{520, kRow}, {180, 136}}, {Theme::kBlue, "ui/icon_next"});
  book.Next->Clicked.Subscribe(book, &TutorialGroupScript::BtnNext);
  book.Start = AddButton(panel, "StartGame", {{0, kRow}, {480, 136}}, {Theme::kGreen, "ui/icon_play", "board.start"});
  book.Start->IsBack = true;
  book.Start->Clicked.Subscribe(game, &BoardGameController::StartGame);
}

}  // namespace tumbrelin

/*
 * Builds the parts of the board's HUD under the parent that the caller gives. A seat card is never
 * told of a change: each late frame it reads its piece and the game's current player, and moves
 * its texts, bar and plate towards what it finds. The prompt line works the other way and changes
 * only when Show or Hide is called. The prompt, the trays and the turn banner are created
 * inactive, so nothing of them is seen until they are activated.
 */
#include "meta/board/board_hud.h"

#include "core/session/palette.h"
#include "core/widgets/widgets.h"
#include "economy/customization/worn_hats.h"

namespace tumbrelin {
namespace {

// Pixels.
constexpr Vec2 kCardSize{306, 146};
constexpr float kCardGap = 12;
constexpr Vec2 kPromptSize{1240, 92};

/// Shows a piece's keys, cups and health, and jumps when they change.
class SeatCard : public Component {
 public:
  explicit SeatCard(BoardPlayer& piece) : piece_(piece) {}

 private:
  void OnAttached() override {
    const Seat seat = piece_->Owner;
    plate_ = AddStretched(Self(), "Plate").Add<Image>("ui/button", Theme::kNight);
    AddPortrait(Self(), seat, {-108, 16}, 0.82f);
    AddText(Self(), "Name", {{34, 46}, {200, 34}}, DisplayNameOf(seat), {.size = 28});
    AddImage(Self(), "Key", {{-52, 6}, Vec2(42)}, "board/key");
    KeysText = AddText(Self(), "KeysText", {{-2, 6}, {56, 48}}, "", {.size = 40});
    AddImage(Self(), "Cup", {{56, 6}, Vec2(40)}, "ui/trophy");
    CupsText = AddText(Self(), "CupsText", {{106, 6}, {56, 48}}, "", {.size = 34});
    HealthBar = AddBar(Self(), "HealthBar", {{14, -36}, {236, 26}});
    AddImage(Self(), "Heart", {{-112, -36}, Vec2(40)}, "ui/heart");
  }

  void OnLateFrame() override {
    constexpr float kBarSpeed = 1.2f;  // of its length a second
    Count(*KeysText, std::to_string(piece_->KeysCount));
    // Gold tells that the keys in hand are enough for a cup.
    KeysText->Style.color = piece_->KeysCount >= kCupPrice ? Theme::kGold : kWhite;
    // The goal is held to at least 1, so a stored 0 reads as "0/1" and not as "0/0".
    Count(*CupsText, fmt::format("{}/{}", piece_->CupCount, std::max(Prefs::Get(Keys::kNeedCupCount), 1)));

    const float health = Clamp01(piece_->Health / kFullHealth);
    // In the first 0.1 seconds of the scene the bar jumps to the stored health, so that coming
    // back to the board does not look like a change. Later it slides: a loss of half the health
    // takes 0.5 / 1.2, or about 0.42 seconds.
    HealthBar->Fill =
        Time::SinceSceneStart() < 0.1f ? health : MoveTowards(HealthBar->Fill, health, kBarSpeed * Time::Delta());
    // The colour follows the real health and not the sliding bar, so it changes at once. Both
    // limits are exclusive: exactly 0.4 is already red.
    HealthBar->Tint = health > 0.7f ? Theme::kGreen : health > 0.4f ? Theme::kOrange : Theme::kRed;

    const bool hasTurn = piece_->Game->CurentPlayer == piece_->Owner;
    plate_->Tint = Mix(plate_->Tint, hasTurn ? Mix(ColorOf(piece_->Owner), Theme::kNight, 0.2f) : Theme::kNight, 0.15f);
    // Each frame covers 15% of what is left, so the card eases in. From 0.96 towards 1.06 the
    // first frame gives 0.975.
    Self().SetScale(Lerp(Self().Scale().x, hasTurn ? 1.06f : 0.96f, 0.15f));
  }

  // Runs every frame, so an unchanged value must return early or the punch would start again each
  // time. An empty text is being filled for the first time and gets no punch.
  static void Count(Text& text, std::string value) {
    if (text.Value() == value) return;
    if (!text.Value().empty()) Tween::Punch(text.Self(), 0.7f, 0.5f);
    text.Set(std::move(value));
  }

  Ref<BoardPlayer> piece_;
  Ref<Image> plate_, HealthBar;
  Ref<Text> KeysText, CupsText;
};

}  // namespace

void AddPortrait(Object& parent, Seat seat, Vec2 at, float zoom) {
  WearHat(AddHead(AddStage(parent, "Portrait", at, zoom), ColorOf(seat)).At("Hat"), seat);
}

void PromptLine::OnAttached() {
  Self().Add<Image>("ui/pill", Theme::kNight);
  plate_ = AddImage(Self(), "Who", {{150, 0}, {300, kPromptSize.y}, Anchor::kLeft}, "ui/pill");
  // A child of the plate, so hiding the plate hides the name too.
  name_ = AddText(plate_->Self(), "Name", {{0, 2}, {240, 60}}, "", {.size = 42});
  line_ = AddLabel(Self(), "Line", {{}, {kPromptSize.x - 370, 64}}, "board.chest", {.size = 42});
}

void PromptLine::Show(std::optional<Seat> seat, std::string term) {
  // Must come before the two calls below, since it compares the old state with the new. A line
  // that was hidden, or that repeats its term, is not punched.
  if (Self().IsActiveSelf() && line_->Id != term) Tween::Punch(line_->Self(), 0.1f);
  Self().SetActive(true);
  line_->SetTermId(std::move(term));
  line_->Self().SetLocalPosition({seat ? 140 : 0, 2});
  plate_->Self().SetActive(seat.has_value());
  // Without a seat the line is centred, and the hidden plate keeps its old name and colour until a
  // seat is next shown.
  if (!seat) return;
  plate_->Tint = ColorOf(*seat);
  name_->Set(DisplayNameOf(*seat));
}

PromptLine& AddPromptLine(Object& hud) {
  return AddRect(hud, "Prompt", {{0, 176}, kPromptSize, Anchor::kBottom})
      .SetActive(false)
      .With<PopIn>()
      .Add<PromptLine>();
}

void AddSeatCards(Object& hud, BoardGameController& game) {
  // Centres the row whatever the number of pieces. Four cards, 306 + 12 = 318 apart, stand at
  // -477, -159, 159 and 477; a single one stands at 0.
  float x = -(kCardSize.x + kCardGap) * static_cast<float>(std::ssize(game.ActivePlayers) - 1) / 2;
  for (const Ref<BoardPlayer>& piece : game.ActivePlayers) {
    AddRect(hud, "Card" + NameOf(piece->Owner), {{x, -88}, kCardSize, Anchor::kTop}).With<SeatCard>(*piece);
    x += kCardSize.x + kCardGap;
  }
}

std::array<Ref<Object>, 2> AddControlTrays(Object& hud) {
  std::array<Ref<Object>, 2> trays;
  for (bool right : {false, true}) {
    Object& tray = AddStretched(hud, right ? "TrayRight" : "TrayLeft");
    UiRect& rect = tray.Require<UiRect>();
    // Both anchors lie on the same side edge, one at its bottom and one at its top, so the strip
    // takes the full height and the offsets alone give its width.
    rect.AnchorMin = right ? Anchor::kBottomRight : Anchor::kBottomLeft;
    rect.AnchorMax = right ? Anchor::kTopRight : Anchor::kTopLeft;
    rect.SetOffsets({right ? -kControlTrayWidth : 0, 0}, {right ? 0 : kControlTrayWidth, 0});
    tray.Add<Image>("ui/button", Theme::kNight);
    // The bool is the index: false puts the left tray at 0, true the right one at 1.
    trays[right] = tray.SetActive(false);
  }
  return trays;
}

Object& AddTurnBanner(Object& hud, Seat seat) {
  Object& banner = AddRect(hud, "Turn" + NameOf(seat), {{0, 270}}).SetActive(false).With<PopIn>();
  // The ribbon's first term is replaced at once, because the one that is shown takes the seat's
  // name as an argument.
  AddRibbon(banner, "Ribbon", {}, 960, "board.ready", ColorOf(seat)).SetTermId("board.turn", {DisplayNameOf(seat)});
  return banner;
}

}  // namespace tumbrelin

#include "meta/board/board_player.h"

#include "meta/board/board_game_controller.h"
#include "minigames/kit/effects.h"

namespace tumbrelin {
namespace {

constexpr float kElbowRoom = 0.75f;  // units between two pieces

}  // namespace

BoardTiles& BoardPlayer::Tiles() const { return *Game->Tiles; }

void BoardPlayer::OnCreated() {
  CupCount = Prefs::Get(Keys::CupCount(Owner));
  KeysCount = Prefs::Get(Keys::KeysCount(Owner), kStartKeys);
  Health = Prefs::Get(Keys::Health(Owner), kFullHealth);
  Self().SetPosition({Prefs::Get(Keys::PositionX(Owner), StartPos.x), Prefs::Get(Keys::PositionY(Owner), StartPos.y)});
  BotNeedTime = Random().Float(1, 2);
}

void BoardPlayer::OnEnabled() {
  // It may have woken in the cemetery, on top of another.
  if (std::exchange(IsDamage, false)) Settle();
}

void BoardPlayer::SetMyKeys() const {
  Prefs::Set(Keys::CupCount(Owner), CupCount);
  Prefs::Set(Keys::KeysCount(Owner), KeysCount);
  Prefs::Set(Keys::PositionX(Owner), Self().Position().x);
  Prefs::Set(Keys::PositionY(Owner), Self().Position().y);
  Prefs::Set(Keys::Health(Owner), Health);
}

void BoardPlayer::SetOff() {
  NextPosition = Tiles().Layout.Nearest(Self().Position());
  IsNewMove = false;
  Staytimer = BotMoveTime = 0;
  stick_.Reset();
}

void BoardPlayer::AddSteps(int value) {
  SetOff();
  Tiles()[NextPosition].MarkFor(Owner);
  Look->ShowSteps(Steps = value);
  IsCanMove = true;
  Game->Advise("board.walk");
}

void BoardPlayer::StandPlayer() {
  constexpr float kPause = 2;  // seconds
  IsCanMove = false;
  Look->Halt();
  Settle();
  Game->DeactivateJoystick();
  CallAfter(kPause, [this] { Game->PlayerMove(); });
}

void BoardPlayer::OnFrame() {
  if (Time::Delta() == 0) return;
  if (mode_ == Mode::Rocket) return RocketFrame();
  if (mode_ == Mode::Launcher) return LauncherFrame();
  if (IsCanMove) WalkFrame();
}

void BoardPlayer::WalkFrame() {
  const StickGesture::Reading stick = stick_.Read(Owner);
  if (stick.tapped) return PlayHitAnimation();
  const Vec2 from = Self().Position();
  const std::optional<Vec2> to = IsAIPlayer ? BotStride() : HumanStride(stick.tilt);
  if (!to) return Look->Halt();

  Look->Stride();
  if (BoardPlayer* other = InTheWay(*to)) return Meet(*other);
  if (std::exchange(pushed_for_, 0) > 0) Game->Advise("board.walk");
  Look->Face(IsAIPlayer ? *to - from : stick.tilt);
  Self().SetPosition(*to);
}

std::optional<Vec2> BoardPlayer::HumanStride(Vec2 tilt) const {
  if (tilt == Vec2(0)) return std::nullopt;
  return Tiles().Layout.Walk(Self().Position(), tilt * MoveSpeed * Time::Delta());
}

// A bot goes through the middle of every tile: one that cut a corner would be off the tile before it counts.
std::optional<Vec2> BoardPlayer::BotStride() {
  if ((BotMoveTime += Time::Delta()) < BotNeedTime) return std::nullopt;
  const std::vector<Tile>& tiles = Tiles().Layout.tiles;
  const float stride = MoveSpeed * Time::Delta();
  if (Distance(Self().Position(), tiles[NextPosition].position) < stride) NextPosition = BotWayOn(NextPosition);
  return MoveTowards(Self().Position(), tiles[NextPosition].position, stride);
}

int BoardPlayer::BotWayOn(int tile) const {
  const BoardLayout& layout = Tiles().Layout;
  // With the price of a cup in hand it makes for the chest, either way round, as a person would. From the chest's own
  // tile it steps off first, since the tile on which a move begins does not count.
  const auto chest =
      std::ranges::find_if(layout.chests, [&](const ChestPlace& place) { return Tiles()[place.tile].IsReady; });
  if (chest != layout.chests.end() && CanBuyCup(Tiles()[chest->tile]) && chest->tile != tile) {
    if (const std::optional<int> step = layout.StepTowards(tile, chest->tile)) return *step;
  }
  return Random().Pick(layout.tiles[tile].next);
}

BoardPlayer* BoardPlayer::InTheWay(Vec2 to) const {
  for (const Ref<BoardPlayer>& other : Game->ActivePlayers) {
    if (!other->MyCollider->IsLive()) continue;
    // Those that it already stands among let it go, as it does itself.
    const Vec2 there = other->Self().Position();
    if (Distance(to, there) < kElbowRoom && Distance(Self().Position(), there) >= kElbowRoom) return other.Get();
  }
  return nullptr;
}

void BoardPlayer::Meet(BoardPlayer& other) {
  // A shield cannot be punched away, so a human too must be able to squeeze past.
  constexpr float kSqueeze = 1;  // seconds
  Look->Face(other.Self().Position() - Self().Position());
  if (!IsAIPlayer) {
    Game->Advise("board.blocked");
    if ((pushed_for_ += Time::Delta()) >= kSqueeze) other.RemoveCircleCollider();
  } else if (!other.IsShield && Random().Chance(0.5f)) {
    PlayHitAnimation();
  } else {
    other.RemoveCircleCollider();
  }
}

void BoardPlayer::RemoveCircleCollider() {
  constexpr float kPassable = 2;  // seconds
  MyCollider->SetEnabled(false);
  Tween::Punch(Look->Self(), {-0.3f, 0.15f}, 0.5f);
  PlaySound("fx/bump2", 0.5f);
  CallAfter(kPassable, [this] { MyCollider->SetEnabled(true); });
}

void BoardPlayer::PlayHitAnimation() {
  constexpr float kLands = 0.15f, kSpent = 0.65f, kOver = 0.8f;  // seconds
  IsCanMove = false;
  Look->Play(PieceLook::kHit);
  PlaySound("fx/swing");
  HitCollider->SetLocalPosition(Look->Heading() * kElbowRoom);
  CallAfter(kLands, [this] { HitCollider->SetActive(true); });
  CallAfter(kSpent, [this] { HitCollider->SetActive(false); });
  CallAfter(kOver, [this] { IsCanMove = true; });
}

void BoardPlayer::Settle() {
  const Vec2 centre = Tiles()[Tiles().Layout.Nearest(Self().Position())].Self().Position();
  const auto room = [&](Vec2 spot) {
    float least = kElbowRoom;
    for (const Ref<BoardPlayer>& other : Game->ActivePlayers) {
      if (other.Get() != this) least = std::min(least, Distance(other->Self().Position(), centre + spot));
    }
    return least;
  };
  const Vec2 spot = room(Vec2(0)) == kElbowRoom ? Vec2(0) : std::ranges::max(kSharedSpots, {}, room);
  Tween::Move(Self(), centre + spot, 0.2f);
}

}  // namespace tumbrelin

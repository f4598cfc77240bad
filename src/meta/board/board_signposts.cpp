/*
 * Draws two hints from the controller's state, worked out afresh in each late frame: marks on the
 * tiles next to a walking human, and a sign on the HUD that points to a chest out of view. Both
 * components build their objects once, when attached, and afterwards just place, tint, show or
 * hide them. Nothing here changes the game, so a hint is right again one frame after the state
 * changes.
 */
#include "meta/board/board_signposts.h"

#include "core/session/palette.h"
#include "core/widgets/widgets.h"
#include "meta/board/board_chest.h"

namespace tumbrelin {
namespace {

class WayMarks : public Component {
 public:
  explicit WayMarks(BoardGameController& game) : game_(game) {}

 private:
  // Marks are made in advance. A tile with more open neighbours than this gets marks for the first
  // four.
  static constexpr int kMostWays = 4;

  void OnAttached() override {
    constexpr float kPulse = 0.7f;  // seconds
    for (int way = 0; way < kMostWays; ++way) {
      Object& mark = Self().AddChild("Way").SetActive(false);
      mark.AddChild("Ring").Sprite("board/tile_ring", Order::kShadows);
      mark.AddChild("Arrow").Sprite("board/arrow", Order::kItems);
      mark.With<Animator>(Clip("Pulse", kPulse).Looping().Scale("Ring", Swing(0.96f, 1.08f, kPulse)));
    }
  }

  void OnLateFrame() override {
    const std::vector<Object*>& marks = Self().Children();
    std::size_t used = 0;
    // No current player gives null here, which leaves `used` at 0 and so hides the marks.
    const BoardPlayer* piece = game_->CurentPlayer ? game_->Seats[*game_->CurentPlayer].piece.Get() : nullptr;
    if (piece && !piece->IsAIPlayer && piece->Steps > 0) {
      const BoardTiles& tiles = *game_->Tiles;
      // From the counted tile nearest to the piece, not the nearest tile: one halfway to the next tile has not counted
      // it yet, and its next step still ends there.
      const Tile& here = tiles.Layout.tiles[NearestCounted(tiles, *piece)];
      for (int way : here.neighbours) {
        // A neighbour that already bears this piece's name offers no next step, so it takes up no
        // mark.
        if (tiles[way].IsCountedBy(piece->Owner) || used == marks.size()) continue;
        Point(*marks[used++], here.position, tiles.Layout.tiles[way].position, ColorOf(piece->Owner));
      }
    }
    // With two open ways, marks 0 and 1 show while 2 and 3 hide, which also clears those left from
    // the previous tile.
    for (std::size_t i = 0; i < marks.size(); ++i) marks[i]->SetActive(i < used);
  }

  // Falls back to the plain nearest tile while no tile bears the piece's name, so the result is a
  // tile either way.
  static int NearestCounted(const BoardTiles& tiles, const BoardPlayer& piece) {
    const std::vector<Tile>& all = tiles.Layout.tiles;
    int nearest = tiles.Layout.Nearest(piece.Self().Position());
    float least = std::numeric_limits<float>::max();
    for (int tile = 0; tile < static_cast<int>(all.size()); ++tile) {
      const float distance = Distance(all[tile].position, piece.Self().Position());
      if (tiles[tile].IsCountedBy(piece.Owner) && distance < least)
        std::tie(nearest, least) = std::pair(tile, distance);
    }
    return nearest;
  }

  static void Point(Object& mark, Vec2 from, Vec2 to, Color color) {
    // The mark moves before its arrow, because the arrow is a child and would be carried along if
    // it were placed first.
    mark.SetPosition(to).At("Arrow").SetPosition(Lerp(from, to, 0.48f)).SetRotation(AngleOf(to - from));
    for (SpriteRenderer* part : mark.GetAllInChildren<SpriteRenderer>()) part->Tint = color;
  }

  Ref<BoardGameController> game_;
};

class ChestPointer : public Component {
 public:
  explicit ChestPointer(BoardGameController& game) : game_(game) {}

 private:
  void OnAttached() override {
    sign_ = AddImage(Self(), "Sign", {{}, Vec2(116)}, "ui/button", Theme::kPurple).Self().SetActive(false);
    AddImage(*sign_, "Chest", {{0, 6}, Vec2(78)}, "board/chest");
    AddImage(*sign_, "Arrow", {{}, Vec2(60)}, "board/arrow", Theme::kGold);
  }

  void OnLateFrame() override {
    // Pixels from the edges that keep it clear of the cards, the prompt and the controls.
    constexpr Vec2 kInset{390, 300};
    const Camera& camera = *Camera::Main();
    const Object* chest = game_->ActiveChest ? &game_->ActiveChest->Self() : nullptr;
    // The sign is a child, so hiding it leaves this component running to show it again.
    sign_->SetActive(chest && game_->CurentPlayer && !camera.View().Contains(chest->Position()));
    if (!sign_->IsActiveSelf()) return;

    const Vec2 way = Normalized(chest->Position() - camera.View().Centre());
    const Vec2 room = Screen::CanvasSize() / 2.f - kInset;
    // Stretches the direction until it meets the edge of the inset rectangle. On a canvas of 1920
    // by 1080 `room` is (570, 240); a way of (0.8, 0.6) is divided by 0.6 / 240, which puts the
    // sign at (320, 240), on the upper edge.
    sign_->SetLocalPosition(way / std::max(std::abs(way.x) / room.x, std::abs(way.y) / room.y));
    sign_->At("Arrow").SetLocalPosition(way * 92.f).SetLocalRotation(AngleOf(way));
  }

  Ref<BoardGameController> game_;
  Ref<Object> sign_;
};

}  // namespace

void AddWayMarks(Scene& scene, BoardGameController& game) { scene.Add("WayMarks").With<WayMarks>(game); }

void AddChestPointer(Object& hud, BoardGameController& game) {
  AddRect(hud, "ChestPointer", {}).With<ChestPointer>(game);
}

}  // namespace tumbrelin

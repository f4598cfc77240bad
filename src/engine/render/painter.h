#pragma once

#include <functional>
#include <map>
#include <span>

#include "engine/render/glyph_textures.h"
#include "engine/render/picture_textures.h"

namespace tumbrelin {

/// The upright rectangle around a placed one.
Bounds BoundsOf(const Affine& placement, const Bounds& box);

/// What a `Drawable` draws with. It applies the drawable's tint, opacity and clipping, drops what is out of sight, and
/// gathers the rest into as few batches as the order allows: what overlaps nothing drawn since a batch of its kind
/// joins that batch, so that a row of buttons, each a picture and a label, is two batches rather than two a button.
/// Every placement that it takes leads to window pixels.
class Painter {
 public:
  /// What holds for one drawable.
  struct Setting {
    Affine view;
    Affine placement;
    Color tint;
    std::optional<Bounds> clip;
    bool additive = false;
    Blend blend = Blend::Over;
  };

  Painter(GraphicsDevice& device, PictureTextures& pictures, GlyphTextures& glyphs)
      : device_(device), pictures_(pictures), glyphs_(glyphs) {}

  void BeginFrame(Vec2 windowSize, Color background);
  void Begin(const Setting& setting);
  /// What has been drawn so far, from back to front.
  const DrawList& List();

  /// From the world, or the canvas, to pixels.
  const Affine& View() const { return setting_.view; }
  /// From the object's own space to pixels.
  const Affine& Placement() const { return setting_.placement; }
  /// The pixels that can be drawn on.
  const Bounds& Visible() const { return visible_; }
  bool Shows(const Affine& placement, const Bounds& box) const;

  /// A whole picture, in a space of design pixels around its pivot.
  void DrawPicture(Picture picture, const Affine& placement, Color color, bool additive = false);
  /// The `source` part of a picture's box, stretched over `target`.
  void DrawPart(Picture picture, const Bounds& source, const Affine& placement, const Bounds& target, Color color);
  /// Announces that the next parts of a picture leave no gap in `area`, so that what they hide need not be drawn.
  void WillCover(Picture picture, const Affine& placement, const Bounds& area, Color color);
  void DrawBox(const Affine& placement, const Bounds& box, Color color);
  /// One of a character's two shapes, in a space of ems around the pen.
  void DrawGlyph(Glyph glyph, TextureRegion LoadedGlyph::*part, const Affine& pen, Color color);

  /// Fills the window with a picture of what has been drawn so far. It is taken, and put through `develop`, only once,
  /// and kept for as long as `owner` lives.
  void DrawSnapshot(const std::shared_ptr<void>& owner, const std::function<Bitmap(Bitmap)>& develop);
  /// Draws what `draw` draws, within `area` of the drawable's own space, through a picture of it: made the first time,
  /// again only when it is seen larger than it was made, and kept for as long as `owner` lives. For large still
  /// drawings that cost more to draw than to show. `draw` is given the placement to draw with; where the device cannot
  /// make such pictures, or the picture would be too large, it draws directly.
  void DrawCached(const std::shared_ptr<void>& owner, const Bounds& area,
                  const std::function<void(const Affine&)>& draw);
  /// Whatever else this drawable draws adds light to what is under it.
  void AddLight() { setting_.additive = true; }
  /// Whatever else this drawable draws blends so, even where it is opaque.
  void SetBlend(Blend blend) { setting_.blend = blend; }

  /// A colour as `DrawTriangles` wants it.
  Pixel Shade(Color color) const;
  void DrawTriangles(std::span<const Vertex> corners, std::span<const int> indices);

 private:
  void AddInkedParts(Picture picture, const Affine& placement, Pixel color);
  void AddPart(Picture picture, const Bounds& source, const Affine& placement, const Bounds& target, Pixel color);
  void AddQuad(const TextureRegion& region, const Affine& placement, const Bounds& box, Pixel color, bool blends);
  /// Room for more vertices that cover `area` of the window, in a batch of the same kind if the order allows.
  Vertex* Extend(const Texture* texture, bool blends, int count, const Bounds& area);
  bool FillsWindow(const Affine& placement, const Bounds& box) const;
  void DropAllBelow();

  GraphicsDevice& device_;
  PictureTextures& pictures_;
  GlyphTextures& glyphs_;
  /// A batch being gathered, and where its vertices fall: one box for each drawable that added to it.
  struct Run {
    Batch batch;
    std::vector<Vertex> vertices;
    std::vector<Bounds> areas;
    int lastDrawable = -1;
  };
  /// The runs in drawing order; those past `runs_used_` are kept for their memory.
  std::vector<Run> runs_;
  std::size_t runs_used_ = 0;
  int drawable_ = 0;  ///< Counts the calls of `Begin`.
  DrawList list_;     ///< The runs, put together.
  Setting setting_;
  Bounds window_;
  Bounds visible_;
  std::map<std::weak_ptr<void>, std::unique_ptr<Texture>, std::owner_less<>> snapshots_;
  struct Cached {
    std::unique_ptr<Texture> texture;
    float zoom = 0;  ///< Its pixels to the drawable's unit.
    Bounds area;     ///< What it shows,
    Vec2 drawn{1};   ///< from the top left corner of the texture to this share of it.
  };
  std::map<std::weak_ptr<void>, Cached, std::owner_less<>> cached_;
};

}  // namespace tumbrelin

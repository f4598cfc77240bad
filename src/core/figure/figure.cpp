/*
 * Builds a jointed figure as a tree of sprite objects, then colours, turns and animates it.
 * OnAttached makes the tree, whose names have to match the Rig paths because clips and Joint find
 * the parts by them. Look mirrors Facing while the clips move Body and what hangs on it, so
 * turning and animation do not overwrite each other.
 */
#include "core/figure/figure.h"

#include "core/figure/figure_clips.h"
#include "core/minigame/seat_painters.h"

namespace tumbrelin {
namespace {

constexpr Vec2 Pixels(float x, float y) { return {x / kPixelsPerUnit, y / kPixelsPerUnit}; }

// Offsets are from the parent joint, in pixels: the hips are 48 above the feet, the neck 38 above
// the hips and the head's centre 32 above that, so 118 up. With leg segments of 20, the knee rests
// at 28.
constexpr Vec2 kHips = Pixels(0, 48);
constexpr Vec2 kNeck = Pixels(0, 38);
constexpr Vec2 kHeadCentre = Pixels(0, 32);
constexpr Vec2 kLegSegment = Pixels(0, -20);
constexpr Vec2 kArmSegment = Pixels(0, -19);

}  // namespace

// A part's outline is drawn before the parts that hang on it and its fill after them, so the joints show no seam.
void Figure::OnAttached() {
  // Hangs outside Facing, so a hop or a fall in a clip does not carry the shadow along.
  Self().AddChild("Shadow").Sprite("fx/shadow").SetScale(0.8f);
  facing_ = Self().AddChild("Facing");
  Object& hips = facing_->AddChild("Body").AddChild("Hips", kHips);
  hips.AddChild("Outline").Sprite("figure/trunk_ink");
  AddLimb(hips, "BackArm", Pixels(-5, 27), false);
  AddLimb(hips, "BackLeg", Pixels(-4, 0), true);
  AddLimb(hips, "FrontLeg", Pixels(4, 0), true);
  AddLimb(hips, "FrontArm", Pixels(5, 27), false);
  AddSkin(hips, "figure/trunk");
  hips.AddChild("Costume");

  Object& head = hips.AddChild("Head", kNeck);
  Skin.push_back(head.AddChild("Skull", kHeadCentre).Add<SpriteRenderer>("figure/head"));
  face_ = head.AddChild("Face", kHeadCentre).Add<SpriteRenderer>("figure/face_smile");
  head.AddChild("Hat", kHeadCentre);

  animator_ = Self().Add<Animator>();
  for (const Clip& clip : FigureClips::All()) animator_->Add(clip);
  animator_->Play(FigureClips::kIdle);
}

void Figure::AddLimb(Object& hips, std::string name, Vec2 root, bool isLeg) {
  const std::string picture = isLeg ? "figure/leg" : "figure/arm";
  const Vec2 segment = isLeg ? kLegSegment : kArmSegment;
  Object& upper = hips.AddChild(std::move(name), root).Sprite(picture + "_ink");
  Object& lower = upper.AddChild("Lower", segment).Sprite(picture + "_ink");
  AddSkin(lower, picture);
  lower.AddChild("End", segment);
  AddSkin(upper, picture);
}

void Figure::AddSkin(Object& parent, std::string_view picture) {
  Skin.push_back(parent.AddChild("Skin").Add<SpriteRenderer>(picture));
}

void Figure::SetColor(Color color) {
  // Reaches what is in Skin now; a part that a costume adds later waits for the next call.
  for (const Ref<Drawable>& part : Skin) PaintDrawable(*part, color);
}

void Figure::SetFace(Face face) {
  constexpr std::string_view kPictures[] = {"figure/face_smile", "figure/face_joy",    "figure/face_sad",
                                            "figure/face_dizzy", "figure/face_fierce", "figure/face_shock"};
  // The enum value is the index, so the pictures must stand in the order of Face.
  face_->SetPicture(kPictures[static_cast<int>(face)]);
}

void Figure::Look(Vec2 direction) {
  constexpr float kLeastSideways = 0.15f;
  const float sideways = Normalized(direction).x;
  // (-1, 1) gives about -0.71 and turns the figure left; (0.1, 1) gives about 0.1, under the
  // limit, and leaves it as it was.
  if (std::abs(sideways) > kLeastSideways) facing_->SetScale({sideways < 0 ? -1 : 1, 1});
}

void Figure::OnLateFrame() {
  // Once a heading is set, this overrides an earlier direct call of Look.
  if (heading_) Look(heading_->World().x);
}

Figure& AddFigure(Object& parent, Color color, Vec2 feet) {
  Figure& figure = parent.AddChild("Figure", feet).SetUpright().Add<Figure>();
  figure.SetColor(color);
  return figure;
}

Object& AddHead(Object& parent, Color color, Vec2 position) {
  // Here `position` is the head's centre, whereas a Figure's Head object sits at the neck.
  Object& head = parent.AddChild("Head", position);
  head.Add<SpriteRenderer>("figure/head").Paint = color;
  head.AddChild("Face").Sprite("figure/face_smile");
  head.AddChild("Hat");
  return head;
}

}  // namespace tumbrelin

#pragma once

#include <string_view>

/// The tags and pools of the dinosaur run, besides `kPlayerTag`.
namespace tumbrelin::DinoTags {

/// The dinosaur's side of the screen: a runner that reaches it is out, and a box that reaches it is smashed.
inline constexpr std::string_view kFinish = "Finish";
/// A box that slides at the runners.
inline constexpr std::string_view kBall = "Ball";
// The pools of the two kinds of box, and of the smoke a smashed one leaves.
inline constexpr std::string_view kBox1 = "Box1", kBox2 = "Box2";
inline constexpr std::string_view kBoxSmoke = "BoxSmoke";

}  // namespace tumbrelin::DinoTags

/*
 * Reads the art index once for each asset folder and turns names into handles that point into it.
 * Nothing is erased from an index, so those pointers, and the ones from a picture to its paint,
 * stay good.
 */
#include "engine/render/picture.h"

#include <map>

#include "engine/base/assets.h"
#include "engine/base/json.h"
#include "engine/base/log.h"
#include "engine/base/services.h"

namespace tumbrelin {
namespace {

constexpr std::string_view kIndexFile = "art/index.json";

using Index = std::map<std::string, Picture::Facts, std::less<>>;

Picture::Facts ReadFacts(const std::string& name, const Json& entry) {
  // The index counts y downwards, as SVG does.
  const auto [x, y, width, height] = entry.at("box").get<std::array<float, 4>>();
  // With y turned over, the bottom edge is -y - height: a y of 10 and a height of 20 give -30 to
  // -10.
  Picture::Facts facts{name, {{x, -y - height}, {x + width, -y}}};
  if (entry.contains("slice")) {
    const auto [left, top, right, bottom] = entry["slice"].get<std::array<float, 4>>();
    facts.middle = Bounds{facts.box.min + Vec2(left, bottom), facts.box.max - Vec2(right, top)};
  }
  return facts;
}

/// An asset folder's index is read once and kept for the process, so that a handle stays good from run to run.
const Index& LoadIndex() {
  static std::map<std::filesystem::path, Index> by_folder;
  Index& index = by_folder[Assets::Path(kIndexFile)];
  if (!index.empty()) return index;
  const Json entries = ReadJsonAsset(kIndexFile);
  for (const auto& [name, entry] : entries.items()) index.emplace(name, ReadFacts(name, entry));
  // This needs a pass of its own, since a picture can be read before its paint. A map's entries do
  // not move, so their addresses can be kept.
  for (auto& [name, facts] : index) {
    if (const auto paint = index.find(name + "_paint"); paint != index.end()) facts.paint = &paint->second;
  }
  return index;
}

struct ArtIndex {
  const Index& pictures = LoadIndex();
};

const Picture::Facts* FindFacts(std::string_view name) {
  const Index& pictures = Services::Get<ArtIndex>().pictures;
  const auto found = pictures.find(name);
  return found == pictures.end() ? nullptr : &found->second;
}

}  // namespace

Picture::Picture(std::string_view name) {
  if (name.empty()) return;
  facts_ = FindFacts(name);
  if (!facts_) Log::Error("There is no picture \"{}\"", name);
}

bool Picture::Exists(std::string_view name) { return FindFacts(name) != nullptr; }

const std::string& Picture::Name() const {
  // Gives the returned reference something that outlives the call when the handle is empty.
  static const std::string kNone;
  return facts_ ? facts_->name : kNone;
}

Picture Picture::Paint() const {
  Picture paint;
  if (facts_) paint.facts_ = facts_->paint;
  return paint;
}

std::filesystem::path Picture::File() const { return Assets::Path("art/" + Name() + ".png"); }

}  // namespace tumbrelin

#include "engine/render/picture_textures.h"

#include "engine/time/time.h"

namespace tumbrelin {
namespace {

constexpr int kLargestInAtlas = 400;  // pixels, on either side
constexpr int kSmallestLevel = 8;     // pixels, on the longer side
/// Read ahead for a screen that has not drawn it since: it will not.
constexpr double kUnclaimedSeconds = 10;
/// Linear filtering reads two texels each way: at more than about this many to a pixel, edges begin to crawl.
constexpr float kMostTexelsPerPixel = 1.8f;

bool HasInk(const Bitmap& bitmap, glm::ivec2 from, glm::ivec2 to) {
  from = glm::max(from, 0);
  to = glm::min(to, {bitmap.width, bitmap.height});
  for (int y = from.y; y < to.y; ++y) {
    for (int x = from.x; x < to.x; ++x) {
      if (bitmap.At(x, y).a > 0) return true;
    }
  }
  return false;
}

/// Runs of grid cells that hold ink, as parts of `box`; none where that would save little.
std::vector<Bounds> FindInkedParts(const Bitmap& bitmap, const Bounds& box) {
  constexpr int kCell = 48, kBleed = 8;  // pixels; the smaller levels spread ink beyond where it was
  constexpr float kMostInked = 0.85f;
  const Vec2 size(bitmap.width, bitmap.height);
  const auto inBox = [&](Vec2 pixel) {
    return Vec2(box.min.x, box.max.y) + glm::min(pixel, size) / size * box.Size() * Vec2(1, -1);
  };
  std::vector<Bounds> parts;
  float inked = 0;
  for (int y = 0; y < bitmap.height; y += kCell) {
    bool inRun = false;
    for (int x = 0; x < bitmap.width; x += kCell) {
      const bool continues =
          std::exchange(inRun, HasInk(bitmap, glm::ivec2(x, y) - kBleed, glm::ivec2(x, y) + kCell + kBleed));
      if (!inRun) continue;
      const Bounds cell{inBox({x, y + kCell}), inBox({x + kCell, y})};
      (continues ? parts.back() : parts.emplace_back(cell)).max = cell.max;
      inked += cell.Size().x * cell.Size().y;
    }
  }
  return inked <= kMostInked * box.Size().x * box.Size().y ? parts : std::vector<Bounds>();
}

}  // namespace

const TextureRegion& LoadedPicture::LevelFor(float zoom) const {
  std::size_t level = 0;
  for (float texels = density; texels > kMostTexelsPerPixel * zoom && level + 1 < levels.size(); texels /= 2) ++level;
  return levels[level];
}

PictureTextures::~PictureTextures() {
  {
    const std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_all();
  if (reader_.joinable()) reader_.join();
}

const LoadedPicture& PictureTextures::Get(Picture picture) {
  auto found = entries_.find(picture.facts_);
  if (found == entries_.end()) {
    Prepared prepared;
    if (const auto reading = readings_.extract(picture.facts_)) {
      // Read it here unless the reader has begun, in which case it will be done soon.
      Reading& ahead = *reading.mapped();
      prepared = ahead.taken.exchange(true) ? ahead.result.get_future().get() : Prepare(device_, ahead.file, ahead.box);
    } else {
      prepared = Prepare(device_, picture.File(), picture.Box());
    }
    found = entries_.emplace(picture.facts_, Upload(std::move(prepared))).first;
    own_bytes_ += found->second.ownBytes;
  }
  found->second.scenesUnused = 0;
  found->second.lastShown = now_;
  return found->second.picture;
}

void PictureTextures::Prefetch(Picture picture) {
  if (!picture || entries_.contains(picture.facts_) || readings_.contains(picture.facts_)) return;
  auto reading = std::make_shared<Reading>();
  reading->file = picture.File();
  reading->box = picture.Box();
  reading->asked = now_;
  readings_.emplace(picture.facts_, reading);
  {
    const std::lock_guard lock(mutex_);
    queue_.push_back(std::move(reading));
  }
  wake_.notify_one();
  if (!reader_.joinable()) reader_ = std::thread(&PictureTextures::ReadAhead, this);
}

void PictureTextures::ReadAhead() {
  for (;;) {
    std::shared_ptr<Reading> reading;
    {
      std::unique_lock lock(mutex_);
      wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
      if (stopping_) return;
      reading = std::move(queue_.front());
      queue_.pop_front();
    }
    if (!reading->taken.exchange(true)) reading->result.set_value(Prepare(device_, reading->file, reading->box));
  }
}

void PictureTextures::BeginFrame() {
  now_ = Time::UnscaledNow();
  if (std::exchange(scene_changed_, false)) scene_shown_since_ = now_;
  std::erase_if(readings_, [this](auto& entry) {
    const bool unclaimed = now_ - entry.second->asked > kUnclaimedSeconds;
    if (unclaimed) entry.second->taken = true;
    return unclaimed;
  });
  if (Bytes() > kBudget) KeepToBudget(/*squeeze=*/false);
}

void PictureTextures::EndFrame() {
  if (Bytes() > kBudget) KeepToBudget(/*squeeze=*/true);
}

void PictureTextures::SceneChanged() {
  scene_changed_ = true;
  // What was read ahead for the last scene and never drawn is let go, and what is still to read is dropped.
  for (auto& [facts, reading] : readings_) reading->taken = true;
  readings_.clear();
  for (auto at = entries_.begin(); at != entries_.end();) {
    const bool release = !at->second.ownTextures.empty() && ++at->second.scenesUnused > 1;
    at = release ? Release(at) : std::next(at);
  }
}

std::size_t PictureTextures::AtlasBytes() const {
  return std::size_t{kPageSide} * kPageSide * sizeof(Pixel) * atlas_.PageCount();
}

void PictureTextures::KeepToBudget(bool squeeze) {
  // The candidates are pictures with textures of their own, and whole pages of the atlas, whose pictures go with them.
  struct Candidate {
    double lastShown = 0;
    const Picture::Facts* own = nullptr;
    const Texture* page = nullptr;
  };
  struct PageUse {
    double lastShown = 0;
    std::size_t shownBytes = 0;  ///< Of pictures still being shown.
  };
  const auto isShown = [this](double lastShown) {
    return lastShown >= scene_shown_since_ && now_ - lastShown <= kRecentSeconds;
  };
  std::unordered_map<const Texture*, PageUse> pages;
  std::vector<Candidate> candidates;
  std::size_t shownBytes = 0;
  for (const auto& [facts, entry] : entries_) {
    const bool shown = isShown(entry.lastShown);
    if (!entry.ownTextures.empty()) {
      candidates.push_back({entry.lastShown, facts});
      shownBytes += shown ? entry.ownBytes : 0;
      continue;
    }
    for (const TextureRegion& level : entry.picture.levels) {
      PageUse& use = pages[level.texture];
      use.lastShown = std::max(use.lastShown, entry.lastShown);
      const Vec2 texels = level.size * float(kPageSide);
      const std::size_t bytes = shown ? static_cast<std::size_t>(texels.x * texels.y) * sizeof(Pixel) : 0;
      use.shownBytes += bytes;
      shownBytes += bytes;
    }
  }
  for (const Texture* page : atlas_.Pages()) candidates.push_back({pages[page].lastShown, nullptr, page});
  std::ranges::sort(candidates, std::less(), &Candidate::lastShown);

  for (const Candidate& candidate : candidates) {
    if (Bytes() <= kBudget) return;
    if (isShown(candidate.lastShown)) break;
    if (candidate.own) {
      Release(entries_.find(candidate.own));
    } else {
      ReleasePage(candidate.page);
    }
  }
  // New pictures fill gaps on old pages, so a page that holds little of what is shown can still hold it up. One such
  // page a frame goes, and what it showed is read again as it is drawn: a few small pictures. Only while what is shown
  // fits well within the budget, or this would go round and round.
  if (!squeeze || Bytes() <= kBudget || shownBytes > kBudget / 2 || atlas_.PageCount() == 0) return;
  const std::vector<const Texture*> all = atlas_.Pages();
  ReleasePage(*std::ranges::min_element(all, std::less(), [&](const Texture* page) { return pages[page].shownBytes; }));
}

void PictureTextures::ReleasePage(const Texture* page) {
  const auto onPage = [&](const TextureRegion& level) { return level.texture == page; };
  for (auto at = entries_.begin(); at != entries_.end();) {
    at = std::ranges::any_of(at->second.picture.levels, onPage) ? Release(at) : std::next(at);
  }
  atlas_.Remove(page);
}

PictureTextures::Entries::iterator PictureTextures::Release(Entries::iterator entry) {
  own_bytes_ -= entry->second.ownBytes;
  return entries_.erase(entry);
}

PictureTextures::Prepared PictureTextures::Prepare(GraphicsDevice& device, const std::filesystem::path& file,
                                                   const Bounds& box) {
  Prepared prepared;
  Bitmap bitmap = device.ReadImage(file);
  if (bitmap.IsEmpty()) return prepared;
  prepared.density = bitmap.width / box.Size().x;
  prepared.opaque = bitmap.IsOpaque();
  prepared.small = std::max(bitmap.width, bitmap.height) <= kLargestInAtlas;
  if (!prepared.small) prepared.inkedParts = FindInkedParts(bitmap, box);

  // Halving rounds up, so the picture may end part of the way through a level's last texel.
  for (Vec2 extent(bitmap.width, bitmap.height);; extent /= 2) {
    const bool last = std::max(bitmap.width, bitmap.height) < 2 * kSmallestLevel;
    Bitmap next = last ? Bitmap() : bitmap.Halved();
    prepared.extents.push_back(extent);
    prepared.levels.push_back(std::move(bitmap));
    if (last) return prepared;
    bitmap = std::move(next);
  }
}

PictureTextures::Entry PictureTextures::Upload(Prepared prepared) {
  Entry entry;
  entry.picture.density = prepared.density;
  entry.picture.opaque = prepared.opaque;
  entry.picture.inkedParts = std::move(prepared.inkedParts);
  for (std::size_t i = 0; i < prepared.levels.size(); ++i) {
    const Bitmap& bitmap = prepared.levels[i];
    TextureRegion region{.size = Vec2(1)};
    if (prepared.small) {
      region = atlas_.Add(bitmap);
    } else {
      Texture& texture = *entry.ownTextures.emplace_back(device_.MakeTexture(bitmap.width, bitmap.height));
      texture.Write(0, 0, bitmap);
      region.texture = &texture;
      entry.ownBytes += bitmap.pixels.size() * sizeof(Pixel);
    }
    region.size *= prepared.extents[i] / Vec2(bitmap.width, bitmap.height);
    entry.picture.levels.push_back(region);
  }
  return entry;
}

}  // namespace tumbrelin

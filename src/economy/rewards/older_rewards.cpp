/*
 * Keeps the start times of timed rewards and counts up on screen the coins they paid, with the
 * sounds, coin showers and prize window around them. A screen reads its timer's text, parses it,
 * and only then may store it, since storing writes whatever start is in memory. PlayCount
 * schedules the ticks and lets Follow begin, which the screen calls every frame. The shower, the
 * whooshes and the cheer start each time their object is enabled.
 */
#include "economy/rewards/older_rewards.h"

#include <charconv>

#include <fmt/core.h>

#include "core/save/payment.h"
#include "economy/wallet/coin_counter.h"
#include "engine/audio/audio.h"
#include "engine/base/random.h"
#include "engine/objects/scene.h"
#include "engine/physics/body.h"
#include "engine/render/particles.h"
#include "engine/time/time.h"
#include "foundation/time/world_time_api.h"

namespace tumbrelin {
namespace {

constexpr std::uint64_t kTicksPerMs = 10'000;

/// Whole milliseconds since the start, as an unsigned difference: a clock set back before it gives a huge number.
std::uint64_t Elapsed(const TickTimer& timer, LocalTime now) {
  return (WorldTimeAPI::TicksOf(now) - timer.lastCheastopen) / kTicksPerMs;
}

}  // namespace

void TickTimer::Read(const StringKey& key) { str = Prefs::Get(key); }

void TickTimer::Parse() {
  std::uint64_t start = 0;
  // The whole text must be one number that fits: "12x" stops before the end and too large a value
  // gives an error, so both become 0, a start so long ago that the timer is due.
  const auto [end, error] = std::from_chars(str.data(), str.data() + str.size(), start);
  lastCheastopen = !str.empty() && error == std::errc() && end == str.data() + str.size() ? start : 0;
}

void TickTimer::Start(const StringKey& key, LocalTime now) {
  lastCheastopen = WorldTimeAPI::TicksOf(now);
  Store(key);
}

void TickTimer::Store(const StringKey& key) const {
  const std::string text = std::to_string(lastCheastopen);
  // Makes the call cheap enough for every frame: a payment is opened only when the key differs
  // from the start in memory, which then replaces it.
  if (Prefs::Get(key) == text) return;
  // A reward's timer guards its payment.
  const Payment payment;
  Prefs::Set(key, text);
}

bool TickTimer::IsCheastReddy(LocalTime now) const {
  // Strictly more than the wait: for 1,500,000 ms the timer isn't ready at exactly that, but is 1
  // ms later. SecondsLeft already gives 0 during the last second before.
  return (WaitTime - static_cast<float>(Elapsed(*this, now))) / 1000 < 0;
}

std::int64_t TickTimer::SecondsLeft(LocalTime now) const {
  // Counted in whole numbers: a timer long due, or one whose start lies far ahead, shows 0 rather than a wrapped or
  // negative count.
  const std::uint64_t elapsed = Elapsed(*this, now);
  // A negative wait counts as none, since converting a negative float to an unsigned type is
  // undefined.
  const auto wait = static_cast<std::uint64_t>(std::max(WaitTime, 0.f));
  return elapsed >= wait ? 0 : static_cast<std::int64_t>((wait - elapsed) / 1000);
}

std::string TickTimer::CountdownText(LocalTime now) const {
  const std::int64_t seconds = SecondsLeft(now);
  // With 1439 seconds left this gives "0H 23M 59Sec". Full days are dropped, so 90,000 seconds
  // show as "1H 00M 00Sec".
  const std::int64_t hours = seconds / 3600 - (seconds / 86400) * 24, minutes = seconds / 60 - (seconds / 3600) * 60;
  return fmt::format("{}H {:02}M {:02}Sec", hours, minutes, seconds % 60);
}

void CoinCountUp::PlayCount(Component& owner) {
  CheckCoins = true;
  for (int step = 0; step < Style.steps; ++step) {
    // All steps are scheduled at once and hold `this`, so the count-up must live as long as its
    // owner's calls. With 18 steps the flourish comes at 1.36 s.
    owner.CallAfter(kInterval * static_cast<float>(step), [this, step] {
      if (step + 1 < Style.steps) {
        CoinPitch += Style.pitchStep;
        PlaySound("ui/coin", 0.5f, CoinPitch);
      } else {
        PlaySound("ui/reward");
      }
    });
  }
}

void CoinCountUp::Follow(int target, Text* text, std::string_view prefix) {
  if (!CheckCoins) return;
  // Starts from the value last shown, not from 0, and runs on unscaled time, so slowed game time
  // doesn't hold it up.
  m_smoothScore = SmoothDamp(m_smoothScore, static_cast<float>(target) + Style.beyond, m_smoothScoreVelocity,
                             Style.smoothTime, Time::UnscaledDelta());
  // The spring nears its aim from below: 499.9 rounds to 500 but truncates to 499, which is where
  // `beyond` makes a difference.
  MyCoins = static_cast<int>(Style.truncated ? std::trunc(m_smoothScore) : std::nearbyint(m_smoothScore));
  if (text) text->Set(fmt::format("{}{}", prefix, GroupDigits(MyCoins)));
}

OlderPrizeScreen AddOlderPrizeScreen(Object& screen, std::string name, std::string title, Color ribbon,
                                     Callback<> close, Callback<> bonus) {
  Object& canvas = AddBackdrop(screen, std::move(name), 0.75f);
  Object& panel = AddPanel(canvas, "Panel", {{0, 0}, {920, 840}}, Theme::kPurple);
  AddRibbon(panel, "Title", {0, 370}, 740, std::move(title), ribbon);
  AddRays(panel, OlderPrizeScreen::kPictureAt, 640, Theme::kGold.WithAlpha(0.5f));
  Text& coins = AddPrizeAmount(panel, {0, -165}, 100);
  const PrizeButtons buttons = AddPrizeButtons(panel, -310);
  buttons.collect.Self().SetName("CloseGiftCanvas");
  buttons.doubling.Self().SetName("BonusButton");
  buttons.collect.Clicked.Subscribe(std::move(close));
  buttons.doubling.Clicked.Subscribe(std::move(bonus));
  // Each showing offers the doubling as the adverts stand then.
  struct Offer : Component {
    PrizeButtons buttons;
    explicit Offer(PrizeButtons offer) : buttons(offer) {}
    void OnEnabled() override { buttons.Refresh(); }
  };
  canvas.Add<Offer>(buttons);
  // Hidden at the end, so that the next showing enables Offer, and also whatever a caller has
  // added to the canvas since.
  canvas.SetActive(false);
  return {canvas, panel, coins, buttons};
}

// Each part is optional; a screen that refreshes its own buttons can leave Buttons unset.
void PrizeCheer::OnEnabled() {
  if (Buttons) Buttons->Refresh();
  if (Fountain) Fountain->Play();
  if (Confetti) Confetti->Emit(80);
  PlaySound("ui/reward");
}

void GiftCoinsSpawner::OnEnabled() { StartRoutine(Shower()); }

Routine GiftCoinsSpawner::Shower() {
  co_await Wait(kWait);
  // Coins come closer together than frames: each frame throws those that are due by then.
  float since = 0;
  for (int coin = 0; coin < kCoins;) {
    // Coin n is due at n times 0.02 s: if the first frame takes 0.05 s, coins 1 and 2 leave
    // together and coin 3 waits for 0.06 s.
    for (; coin < kCoins && static_cast<float>(coin) * kApart <= since; ++coin) {
      if (CoinPrefab) Scene::Current().Spawn(CoinPrefab, Self().Position(), Self().Rotation());
      PlaySound(CoinsSound, 0.3f);
    }
    co_await NextFrame();
    since += Time::Delta();
  }
}

void GiftCoinsBody::OnCreated() {
  // Turned first, because the impulse below follows the new up.
  Self().SetRotation(Random().Float(-AngleRot, AngleRot));
  if (Body* body = Self().Get<Body>()) body->AddImpulse(Self().Up() * Random().Float(ManForcePower, MaxForcePower));
}

void OpenGiftSound::OnEnabled() { StartRoutine(Play()); }

Routine OpenGiftSound::Play() {
  co_await Wait(WaitTime1);
  PlaySound(WooshSound);
  // Counted from the first whoosh, so the second comes 0.45 s after enabling.
  co_await Wait(WaitTime2);
  PlaySound(WooshSound);
}

}  // namespace tumbrelin

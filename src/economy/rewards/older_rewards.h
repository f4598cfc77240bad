#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/widgets/widgets.h"
#include "economy/rewards/reward_effects.h"
#include "engine/objects/component.h"
#include "engine/prefs/prefs.h"
#include "engine/render/text.h"
#include "foundation/time/local_time.h"

/// What the older reward screens share: their timers, kept as ticks in a string key, and the coin count-up that shows
/// what they paid.
namespace tumbrelin {

/// A reward's timer: its start in ticks (100 ns since the first day of the year 1, on the device's clock), stored as
/// unsigned decimal text.
struct TickTimer {
  float WaitTime = 0;  ///< milliseconds
  /// The key's text when the screen was made.
  std::string str;
  std::uint64_t lastCheastopen = 0;

  /// When the screen is made.
  void Read(const StringKey& key);
  /// When the screen starts: text that is no number is no start, and the timer is ready.
  void Parse();
  /// Starts now, and stores the start.
  void Start(const StringKey& key, LocalTime now);
  /// Stores the start, as a payment, if the key holds anything else.
  void Store(const StringKey& key) const;
  /// More than `WaitTime` has passed; so too, at once, when the clock has gone back before the start.
  bool IsCheastReddy(LocalTime now) const;
  /// Whole seconds left, never below 0.
  std::int64_t SecondsLeft(LocalTime now) const;
  /// "1H 02M 03Sec", the hours within the day.
  std::string CountdownText(LocalTime now) const;
};

/// How a screen counts its coins up.
struct CountUpStyle {
  int steps = 18;           ///< the ticks, the last of them the flourish
  float pitchStep = 0.05f;  ///< each tick higher than the last by this
  float smoothTime = 0.2f;  // seconds
  bool truncated = false;   ///< shown truncated rather than rounded
  float beyond = 0;         ///< the display aims this far past the amount
};

/// The older count-up: after the payment, rising coin ticks 0.08 s apart and a flourish, while the text follows the
/// amount by a critically damped spring. The pitch keeps rising from one count-up to the next in the same scene.
class CoinCountUp {
 public:
  static constexpr float kDelay = 0.65f;     // seconds from the payment
  static constexpr float kInterval = 0.08f;  // seconds

  bool CheckCoins = false;
  float m_smoothScore = 0, m_smoothScoreVelocity = 0;
  int MyCoins = 0;
  float CoinPitch = 1;
  CountUpStyle Style;

  /// Starts the ticks, each on `owner`'s time; the text follows from now on.
  void PlayCount(Component& owner);
  /// Each frame: moves the shown value towards `target` and puts it in `text`.
  void Follow(int target, Text* text, std::string_view prefix = "");
};

/// The prize screen of an older reward over all of `screen`: a panel with its ribbon and rays, room for a picture at
/// `kPictureAt`, the coins counted up, and "Collect" (named `CloseGiftCanvas`) beside the doubling (`BonusButton`),
/// which shows only while an advert is ready. It starts hidden.
struct OlderPrizeScreen {
  static constexpr Vec2 kPictureAt{0, 120}, kCaptionAt{0, -60};

  Object& canvas;
  Object& panel;
  Text& coins;
  PrizeButtons buttons;
};
OlderPrizeScreen AddOlderPrizeScreen(Object& screen, std::string name, std::string title, Color ribbon,
                                     Callback<> close, Callback<> bonus);

/// Cheers each time its object shows: the coins spring up, confetti bursts, the reward sounds, and the doubling is
/// offered as the adverts stand.
class PrizeCheer : public Component {
 public:
  Ref<CoinFountain> Fountain;
  Ref<Particles> Confetti;
  std::optional<PrizeButtons> Buttons;

 private:
  void OnEnabled() override;
};

/// Bursts of coins and two whooshes, for the older reward screens.
class GiftCoinsSpawner : public Component {
 public:
  static constexpr int kCoins = 30;
  static constexpr float kWait = 0.3f, kApart = 0.02f;  // seconds
  std::function<void(Object&)> CoinPrefab;
  std::string CoinsSound = "ui/coin";

 private:
  void OnEnabled() override;
  Routine Shower();
};

/// A coin of a shower: turned up to `AngleRot` either way, and thrown along its new up.
class GiftCoinsBody : public Component {
 public:
  float AngleRot = 35;                         // degrees
  float ManForcePower = 3, MaxForcePower = 6;  // the throw's impulse, unit-masses at a unit a second

 private:
  void OnCreated() override;
};

class OpenGiftSound : public Component {
 public:
  std::string WooshSound = "ui/whoosh";
  float WaitTime1 = 0.1f, WaitTime2 = 0.35f;  // seconds

 private:
  void OnEnabled() override;
  Routine Play();
};

}  // namespace tumbrelin

#pragma once

#include "foundation/net/pending.h"
#include "foundation/social/mobile_social_platform.h"

namespace tumbrelin {

struct SignInResult {
  std::optional<UserProfile> user;  ///< Nothing after a failure.
  std::string message;
};

/// The platform's games services, behind `MobileSocialPlatform`. Requests take effect in the order they are made. What
/// a platform does not override, it does not have.
class GamesService {
 public:
  virtual ~GamesService() = default;

  virtual Pending<SignInResult> SignIn() = 0;

  /// An empty text for a slot that was never written, and nothing if it cannot be opened or read.
  virtual Pending<std::optional<std::string>> ReadSlot(const std::string& slot) = 0;
  virtual Pending<bool> CommitSlot(const std::string& slot, std::string bytes, std::string description) = 0;
  virtual Pending<bool> DeleteSlot(const std::string& slot) = 0;

  using Friends = std::optional<std::vector<UserProfile>>;
  virtual Pending<Friends> LoadFriends() { return Answered(Friends()); }
  virtual Pending<bool> ReportProgress(const std::string& /*achievement*/, double) { return Answered(false); }
  virtual Pending<bool> ReportScore(std::int64_t, const std::string& /*board*/) { return Answered(false); }
  virtual void ShowAchievementsUI() {}
  virtual void ShowLeaderboardUI() {}
};

}  // namespace tumbrelin

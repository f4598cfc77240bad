#pragma once

#include <filesystem>

#include "foundation/social/games_service.h"
#include "platform/services/background_jobs.h"

namespace tumbrelin {

/// The desktop's games services: a folder that the player syncs, with a file for each slot and its description beside
/// it. The folder may be on a slow mount, so only background jobs touch it.
class CloudFolder : public GamesService {
 public:
  explicit CloudFolder(std::filesystem::path folder, BackgroundJobs::Mode mode = BackgroundJobs::Mode::InOrder)
      : folder_(std::move(folder)), jobs_(mode) {}

  Pending<SignInResult> SignIn() override;
  Pending<std::optional<std::string>> ReadSlot(const std::string& slot) override;
  Pending<bool> CommitSlot(const std::string& slot, std::string bytes, std::string description) override;
  Pending<bool> DeleteSlot(const std::string& slot) override;

 private:
  std::filesystem::path folder_;
  BackgroundJobs jobs_;
};

}  // namespace tumbrelin

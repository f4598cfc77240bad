#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/objects/event.h"

namespace tumbrelin {

struct UserProfile {
  std::string id;
  std::string name;
};

/// Signing in to the platform's games services, and the one cloud saved game. Results come on the main thread in a
/// later frame, in the order of the requests, and every failure is a `false`.
///
///     MobileSocialPlatform::LoadGame({*this, [this](bool ok, const std::string& text) { ... }});
namespace MobileSocialPlatform {

using Done = Callback<bool>;
using DoneWithText = Callback<bool, const std::string&>;

void Activate();
bool Activated();

void Authenticate(Done done = {});
void AuthenticateWithMessage(DoneWithText done);
bool Authenticated();
inline bool CloudSaveAvailable() { return Authenticated(); }
std::optional<UserProfile> LocalUser();

/// An empty slot gives (true, ""). False means that the slot was not read, so it must not be overwritten.
void LoadGame(DoneWithText done);
void SaveGame(std::string text, Done done = {});
void DeleteGame(Done done = {});

/// For quitting, when no more frames will come: delivers the outstanding results, and those of the requests that their
/// callbacks make. Gives up on a slow service after a fraction of a second.
void FinishRequests();

void LoadFriends(Callback<bool, const std::vector<UserProfile>&> done);
void ReportProgress(const std::string& achievementID, double progress, Done done = {});
void ReportScore(std::int64_t score, const std::string& board, Done done = {});
void ShowAchievementsUI();
void ShowLeaderboardUI();

}  // namespace MobileSocialPlatform
}  // namespace tumbrelin

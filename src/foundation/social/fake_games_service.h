/*
 * Answers from the `Slots` map before the call returns, unless a flag set by the test makes it
 * fail or hang.
 */
#pragma once

#include <map>

#include "foundation/social/games_service.h"

namespace tumbrelin {

/// Games services in memory. Nobody can sign in until `HasAccount` is set.
class FakeGamesService : public GamesService {
 public:
  bool HasAccount = false;
  bool ReadsFail = false;
  bool WritesFail = false;
  bool ReadsHang = false;
  std::map<std::string, std::string> Slots;
  std::string LastDescription;

  Pending<SignInResult> SignIn() override {
    if (!HasAccount) return Answered(SignInResult{.message = "No account"});
    return Answered(SignInResult{.user = UserProfile{"player", "Player"}});
  }
  Pending<std::optional<std::string>> ReadSlot(const std::string& slot) override {
    // Tested before `ReadsFail`, so a hang wins if both are set; this answer is never given.
    if (ReadsHang) return Unanswered<std::optional<std::string>>();
    // A slot never written reads as an empty string and gains an entry in `Slots`; nullopt means a
    // failed read.
    return Answered(ReadsFail ? std::nullopt : std::optional(Slots[slot]));
  }
  Pending<bool> CommitSlot(const std::string& slot, std::string bytes, std::string description) override {
    if (WritesFail) return Answered(false);
    Slots[slot] = std::move(bytes);
    LastDescription = std::move(description);
    return Answered(true);
  }
  Pending<bool> DeleteSlot(const std::string& slot) override {
    // Deleting a slot that does not exist still counts as a success.
    if (!WritesFail) Slots.erase(slot);
    return Answered(!WritesFail);
  }
};

}  // namespace tumbrelin

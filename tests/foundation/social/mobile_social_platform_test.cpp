/*
 * Exercises signing in and saved games against a fake games service. Requests are queued and their
 * callbacks run in a later frame, or inside FinishRequests when the game quits. The fixture's two
 * callbacks write each outcome into results, so one list shows both the order and the success of
 * the requests.
 */
#include <gmock/gmock.h>

#include "engine/base/services.h"
#include "engine/runtime.h"
#include "foundation/social/fake_games_service.h"

namespace tumbrelin {
namespace {

using namespace MobileSocialPlatform;
using testing::ElementsAre;

class SocialTest : public testing::Test {
 protected:
  void SignIn() {
    service.HasAccount = true;
    Authenticate();
    runtime.RunFrame();
  }

  Runtime runtime;
  Referable owner;
  FakeGamesService& service = Services::Get<FakeGamesService>();
  std::vector<std::string> results;
  Done done{owner, [this](bool ok) { results.push_back(ok ? "done" : "failed"); }};
  DoneWithText read{owner, [this](bool ok, const std::string& text) { results.push_back(ok ? text : "unread"); }};
};

TEST_F(SocialTest, ResultsComeLaterAndInOrder) {
  SaveGame("before signing in", done);
  SignIn();
  LoadGame(read);
  SaveGame("one");
  LoadGame(read);
  // The three requests made above still succeed, so a request's outcome is settled when it is
  // made, not when its callback runs.
  service.ReadsFail = service.WritesFail = true;
  SaveGame("two", done);
  LoadGame(read);
  EXPECT_THAT(results, ElementsAre("failed"));
  runtime.RunFrame();
  // An empty slot reads as a success with empty text, which is different from unread. The failed
  // save leaves one in the slot.
  EXPECT_THAT(results, ElementsAre("failed", "", "one", "failed", "unread"));
  EXPECT_EQ(service.Slots["savedGame"], "one");
  EXPECT_EQ(service.LastDescription, "Saved game at 2026-06-01 12:00:00");
}

TEST_F(SocialTest, QuittingFinishesChainedRequestsAndGivesUpOnAHungOne) {
  SignIn();
  // The save is requested from inside the load's callback, so FinishRequests must also complete
  // work that is added while it runs.
  LoadGame({owner, [&](bool, const std::string&) { SaveGame("last", done); }});
  FinishRequests();
  EXPECT_THAT(results, ElementsAre("done"));

  service.ReadsHang = true;
  LoadGame(read);
  const auto start = std::chrono::steady_clock::now();
  // The limit is measured in real time: 20 calls within three seconds leave each an average of
  // less than 150 ms to wait for the hung read.
  for (int i = 0; i < 20; ++i) FinishRequests();
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(3));
}

}  // namespace
}  // namespace tumbrelin

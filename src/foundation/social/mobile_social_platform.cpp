/*
 * Queues requests to the games service and hands each result to its callback, in the order of the
 * requests. A request is made through `AsPlayer` or `SignIn`, and `Session::Await` puts the coming
 * answer at the back of the queue, which `BeginFrame` and `Finish` empty from the front. The
 * signed-in user lives in the same `Session` and changes only when a sign-in's result is
 * delivered, so whatever needs a player has to be requested after that.
 */
#include "foundation/social/mobile_social_platform.h"

#include <deque>
#include <thread>

#include "foundation/platform_service.h"
#include "foundation/social/fake_games_service.h"
#include "foundation/time/local_time.h"

namespace tumbrelin::MobileSocialPlatform {
namespace {

using namespace std::chrono_literals;

constexpr const char* kSlot = "savedGame";
constexpr auto kPatienceAtQuit = 300ms;

/// Who is signed in, and the requests whose results are still to be delivered.
class Session : public System {
 public:
  bool activated = false;
  std::optional<UserProfile> user;

  template <class T, class Deliver>
  void Await(Pending<T> pending, Deliver deliver) {
    requests_.push_back({[pending] { return pending->IsGiven(); }, [pending, deliver] { deliver(pending->Value()); }});
  }

  // One deadline covers the whole queue, not each request. Answered requests are still delivered
  // after it has passed; the first unanswered one then ends the loop and stays in the queue.
  void Finish() {
    const auto deadline = std::chrono::steady_clock::now() + kPatienceAtQuit;
    while (!requests_.empty()) {
      if (DeliverNext()) continue;
      // Remembered, so that a service that hangs costs the wait only once.
      requests_.front().givenUp |= std::chrono::steady_clock::now() > deadline;
      if (requests_.front().givenUp) return;
      std::this_thread::sleep_for(1ms);
    }
  }

 private:
  struct Request {
    std::function<bool()> isAnswered;
    std::function<void()> deliver;
    bool givenUp = false;
  };

  void BeginFrame() override {
    // What the callbacks request waits for the next frame.
    for (std::size_t count = requests_.size(); count > 0; --count) DeliverNext();
  }

  // Looks at the front alone: a later request that is already answered waits until those before it
  // are delivered. False means that nothing was delivered.
  bool DeliverNext() {
    if (requests_.empty() || !requests_.front().isAnswered()) return false;
    // Taken out of the queue before it is called, as the callback may call `FinishRequests`, which
    // would otherwise find this request still at the front.
    const auto deliver = std::move(requests_.front().deliver);
    requests_.pop_front();
    deliver();
    return true;
  }

  std::deque<Request> requests_;
};

Session& CurrentSession() { return Services::Get<Session>(); }
GamesService& Service() { return ProvidedOr<GamesService, FakeGamesService>(); }

/// Makes a request that needs a signed-in player. Without one it fails, with the empty value of its result.
template <class T, class... Params, class... Args>
Pending<T> AsPlayer(Pending<T> (GamesService::*request)(Params...), Args&&... args) {
  // The player is checked when the request is made. A refusal is still an answer for the queue, so
  // the callback runs in its turn and not inside the call.
  return Authenticated() ? (Service().*request)(std::forward<Args>(args)...) : Answered(T{});
}

template <class Done>
void SignIn(Done done) {
  CurrentSession().Await(Service().SignIn(), [done](const SignInResult& result) {
    // Set before the callback, which can therefore load the game at once. A failed sign-in clears
    // the user of an earlier one.
    CurrentSession().user = result.user;
    done(result.user.has_value(), result.message);
  });
}

}  // namespace

void Activate() { CurrentSession().activated = true; }
bool Activated() { return CurrentSession().activated; }

void Authenticate(Done done) {
  SignIn([done](bool ok, const std::string&) { done(ok); });
}
void AuthenticateWithMessage(DoneWithText done) { SignIn(done); }
bool Authenticated() { return CurrentSession().user.has_value(); }
std::optional<UserProfile> LocalUser() { return CurrentSession().user; }

void LoadGame(DoneWithText done) {
  CurrentSession().Await(AsPlayer(&GamesService::ReadSlot, kSlot),
                         [done](const std::optional<std::string>& text) { done(text.has_value(), text.value_or("")); });
}

void SaveGame(std::string text, Done done) {
  const std::string description = "Saved game at " + ToString(DeviceNow());
  CurrentSession().Await(AsPlayer(&GamesService::CommitSlot, kSlot, std::move(text), description), done);
}

void DeleteGame(Done done) { CurrentSession().Await(AsPlayer(&GamesService::DeleteSlot, kSlot), done); }

void FinishRequests() { CurrentSession().Finish(); }

void LoadFriends(Callback<bool, const std::vector<UserProfile>&> done) {
  CurrentSession().Await(AsPlayer(&GamesService::LoadFriends), [done](const GamesService::Friends& friends) {
    done(friends.has_value(), friends.value_or(std::vector<UserProfile>()));
  });
}

void ReportProgress(const std::string& achievementID, double progress, Done done) {
  CurrentSession().Await(AsPlayer(&GamesService::ReportProgress, achievementID, progress), done);
}

void ReportScore(std::int64_t score, const std::string& board, Done done) {
  CurrentSession().Await(AsPlayer(&GamesService::ReportScore, score, board), done);
}

// Goes straight to the service: nothing is queued, and no sign-in is checked here.
void ShowAchievementsUI() { Service().ShowAchievementsUI(); }
void ShowLeaderboardUI() { Service().ShowLeaderboardUI(); }

}  // namespace tumbrelin::MobileSocialPlatform

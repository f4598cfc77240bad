#include <thread>

#include <gmock/gmock.h>

#include "engine/runtime.h"
#include "foundation/dialogs/dialog_manager.h"
#include "foundation/notifications/kept_notifications.h"
#include "foundation/tools/int_range.h"
#include "foundation/tools/links.h"
#include "foundation/tools/mobile_event_executor.h"
#include "foundation/tools/review_service.h"
#include "foundation/tools/tools_manager.h"
#include "foundation/tools/tools_settings.h"
#include "support/log_watch.h"

namespace tumbrelin {
namespace {

using testing::ElementsAre;

class ToolsTest : public testing::Test {
 protected:
  template <class T>
  T& Start() {
    T& service = Scene::Current().Add("Service").Add<T>();
    runtime.RunFrame();
    return service;
  }

  Runtime runtime;
  Referable owner;
};

TEST_F(ToolsTest, PostedActionsRunInOrderInTheNextFrameUnlessTheirOwnerIsGone) {
  using namespace MobileEventExecutor;
  Initialize();
  std::vector<int> run;
  const auto post = Posting(owner, [&](int number) { run.push_back(number); });
  // The join makes sure both actions are queued before the next line, so their order is fixed and
  // the empty check below does not depend on thread timing.
  std::thread([&] { post(1), post(2); }).join();
  // This action posts another while the queue is being run. The new one has to wait for the
  // following frame, which is why 3 appears a frame after 1 and 2.
  ExecuteInUpdate({owner, [&] { post(3); }});
  // The temporary owner is gone by the end of the statement, so the action must be dropped instead
  // of run.
  ExecuteInUpdate({Referable(), [] { FAIL(); }});
  EXPECT_THAT(run, ElementsAre());
  runtime.RunFrame();
  EXPECT_THAT(run, ElementsAre(1, 2));
  runtime.RunFrame();
  EXPECT_THAT(run, ElementsAre(1, 2, 3));
}

TEST_F(ToolsTest, NotificationsAndReviewsFollowTheSettings) {
  const auto& scheduled = Services::Get<KeptNotifications>().Scheduled;
  auto& store = Services::Get<FakeReviewService>();
  const LocalTime due = DeviceNow() + std::chrono::hours(5);
  const auto use = [&] {
    ToolsManager& tools = Start<ToolsManager>();
    tools.SendNotification("spin", "", "Spin!", due);
    tools.RequestReview();
    // Each use ends its manager, and the frame lets the removal take effect before the next one
    // starts with other settings.
    tools.Self().Destroy();
    runtime.RunFrame();
  };

  use();
  ASSERT_EQ(scheduled.size(), 1);
  // An empty title is replaced by the game's name in the notification, but intentData keeps the
  // title as it was passed: nothing, a line break, then the text.
  EXPECT_EQ(scheduled.at(1).title, "Tumbrelin");
  EXPECT_EQ(scheduled.at(1).intentData, "\nSpin!");
  EXPECT_EQ(scheduled.at(1).fireTime, due);
  EXPECT_EQ(store.Launches, 1);

  // Default settings have both features off, so the counts from the first use must not change.
  ToolsSettings::Instance() = {};
  use();
  EXPECT_EQ(scheduled.size(), 1);
  EXPECT_EQ(store.Launches, 1);

  ToolsSettings::Instance() = ToolsSettings::Parse(R"({"debugMode": "Full", "reviewEnabled": true})");
  store.RequestError = "NoStore";
  use();
  // Reviews are on again, but the request fails, so no launch follows and the error is logged
  // instead.
  EXPECT_EQ(store.Launches, 1);
  EXPECT_TRUE(TakeError("[ToolsManager] Android review error: NoStore"));
}

TEST_F(ToolsTest, EachDialogIsAnsweredOnce) {
  DialogManager& manager = Start<DialogManager>();
  std::vector<bool> answers;
  const Callback<bool> note(owner, [&](bool answer) { answers.push_back(answer); });
  // Without a button text or a title no dialog is opened: the id is -1 and the callback is not
  // run.
  EXPECT_EQ(DialogManager::ShowSubmit("Done", "", note), -1);
  EXPECT_EQ(DialogManager::ShowSelect("", "Sure?", "No", "Yes", note), -1);

  DialogManager::Close(DialogManager::ShowSubmit("Done", "OK", note));
  const int id = DialogManager::ShowSelect("Sure?", "No", "Yes", note);
  runtime.RunFor(1.1f);
  manager.OnCancel(std::to_string(id));
  manager.OnSubmit("no number");
  // Two dialogs were opened and two answers arrived, although Close, the wait, OnCancel and
  // OnSubmit were four chances to answer. Text that is no id is ignored.
  EXPECT_THAT(answers, ElementsAre(false, true));
}

TEST_F(ToolsTest, OnlyWebAddressesAreOpened) {
  struct Opener : LinkOpener {
    std::vector<std::string> opened;
    void Open(const std::string& url) override { opened.push_back(url); }
  };
  const auto opener = std::make_shared<Opener>();
  Services::Provide<LinkOpener>(opener);
  OpenUrl("file:///etc/passwd");
  for (Link link : {Link::PrivacyPolicy, Link::Store, Link::Facebook, Link::VK}) OpenLink(link);
  // Four addresses for four links: the file address never reached the opener.
  EXPECT_THAT(opener->opened, testing::AllOf(testing::SizeIs(4), testing::Each(testing::StartsWith("https://"))));
}

TEST(IntRange, HoldsBothEndsAndNothingWhenItsStartIsPastItsEnd) {
  constexpr IntRange kThreeToFive{3, 5};
  EXPECT_FALSE(kThreeToFive.Inside(2));
  EXPECT_TRUE(kThreeToFive.Inside(3));
  EXPECT_TRUE(kThreeToFive.Inside(5));
  EXPECT_FALSE(kThreeToFive.Inside(6));
  // A range from 6 to 4 is empty, so even its own ends are outside. The extra parentheses keep the
  // macro from splitting its argument at the comma in the braces.
  for (int value : {4, 5, 6}) EXPECT_FALSE((IntRange{6, 4}.Inside(value))) << value;
  EXPECT_EQ(kThreeToFive, (IntRange{3, 5}));
  EXPECT_NE(kThreeToFive, (IntRange{3, 6}));
}

}  // namespace
}  // namespace tumbrelin

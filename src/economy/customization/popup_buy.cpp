/*
 * Popups that show a price, with the item tried on where a preview is possible, and report a
 * confirmed purchase. Each OnShowing unpacks its own order of arguments and passes them to the
 * shared Offer; OnBuy counts the purchase and closes with the result.
 */
#include "economy/customization/popup_buy.h"

#include "core/save/payment.h"
#include "core/session/achievement_gate.h"
#include "core/session/keys.h"
#include "core/session/menu_manager.h"
#include "core/widgets/frames.h"
#include "economy/wallet/coin_counter.h"

namespace tumbrelin {
namespace {

constexpr int kFirstPurchaseAchievement = 3;
constexpr int kFifthPurchaseAchievement = 25;

}  // namespace

void PopupBuy::Initialize() {
  Object& panel = AddPopupFrame(*this, {.size = {900, 900}, .title = "shop.buy-question"}).panel;
  showroom_ = AddShowroom(panel, {0, 72});

  Object& price = AddImage(panel, "Price", {{-215, -318}, {340, 116}}, "ui/pill", Theme::kNight).Self();
  AddImage(price, "Coin", {{-108, 0}, Vec2(80)}, "ui/coin");
  coins_count_ = AddText(price, "Amount", {{40, 0}, {200, 80}}, "", {.size = 64, .color = Theme::kGold});

  Button& buy = AddButton(panel, "OnBuy", {{185, -322}, {400, 140}}, {Theme::kGreen, {}, "shop.buy", 64});
  buy.IsDefault = true;
  buy.Clicked.Subscribe(*this, &PopupBuy::OnBuy);
}

void PopupBuy::OnShowing(const ScreenData& inData) {
  Offer(inData.Get<int>(0), inData.Get<Seat>(1), inData.Get<std::string>(2));
}

void PopupIconBuy::OnShowing(const ScreenData& inData) {
  // It shows only what a seat drives or wears on its head.
  const std::optional<CustomizeType> kind = inData.Get<CustomizeType>(0);
  const bool shown = kind == CustomizeType::Car || kind == CustomizeType::Tank || kind == CustomizeType::Hat;
  // The price comes last here, at 3, not first. Withholding the seat for other kinds makes Offer
  // hide the showroom.
  Offer(inData.Get<int>(3), shown ? inData.Get<Seat>(1) : std::nullopt, inData.Get<std::string>(2));
}

void PopupBuy::Offer(std::optional<int> price, std::optional<Seat> seat, const std::optional<std::string>& id) {
  // Without a price there is nothing to ask, so the popup closes at once.
  if (!price) return Hide(true);
  coins_count_->Set(GroupDigits(*price));
  // A preview needs a seat, an id and a catalogue entry; if one is lacking, the popup still asks,
  // showing the price alone.
  const CustomInfo* item = seat && id ? CustomizeData::Instance().Find(*id) : nullptr;
  showroom_->Self().SetActive(item != nullptr);
  if (item) showroom_->Show(item->type, Outfit::Of(*seat).With(*item));
}

void PopupBuy::OnBuy() {
  const Payment payment;
  // Read before the addition, so 0 stands for the first purchase and 4 for the fifth.
  const int before = Prefs::Get(Keys::kAchiveBuyNum);
  if (before == 0) Achievements::Unlock(kFirstPurchaseAchievement);
  if (before == 4) Achievements::Unlock(kFifthPurchaseAchievement);
  Prefs::Add(Keys::kAchiveBuyNum, 1);
  MenuManager::PlaySound("buy");
  Hide(false, {true});
}

}  // namespace tumbrelin

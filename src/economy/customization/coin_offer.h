#pragma once

#include "economy/customization/showroom.h"

namespace tumbrelin {

/// The shop's coin group: free coins for an advert, beside the item that the player could not afford.
class CoinOffer : public Component {
 public:
  /// `wanted` may be null.
  void ShowFor(Seat seat, const CustomInfo* wanted);

 private:
  void OnAttached() override;
  void OnLateFrame() override { Refresh(); }
  void AddWishCard();
  void AddFreeCoinsCard();
  void Refresh();
  void OnShopBuyCoins();
  Routine Jingle();

  Ref<Object> wish_card_, free_card_;
  Ref<Showroom> showroom_;
  Ref<Image> saved_bar_;
  Ref<Text> saved_text_;
  Ref<Object> free_button_, free_waiting_;
  Ref<InTextLanguageBase> waiting_text_;
  Ref<Particles> sparkles_;
  const CustomInfo* wanted_ = nullptr;
};

}  // namespace tumbrelin

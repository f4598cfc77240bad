#pragma once

#include "core/widgets/widgets.h"
#include "foundation/ui/effects/tween_animation.h"
#include "foundation/ui/screens/view.h"

namespace tumbrelin {

/// "menu-request": one question of the set-up, answered by a row of cards. It is shown with the `Type` to ask.
class ViewRequest : public View {
 public:
  enum class Type { BotsEnable, PlayersCount, PlayersAdventureCount, GamesCount };

  static constexpr int kMaxCup = 5;

  /// The question that asks for the players of the kind of match being set up.
  static Type PlayersQuestion();

 private:
  void Initialize() override;
  void OnShowing(const ScreenData& inData) override;

  void AddCupPanel();
  void ApplyType(Type type);
  void ShowCups();
  void OnClicked(int index);
  void OnLineupKnown();
  void OnCupClick(int value);
  void OnBack();

  Type current_type_ = Type::PlayersCount;
  Ref<InTextLanguageBase> header_;
  Ref<Object> body_;
  Ref<Object> grid_;
  Ref<Object> cup_panel_;
  Ref<Text> cup_text_;
  Ref<TweenAnimation> cup_tween_;  ///< Swells the count as it changes.
  Ref<Button> fewer_cups_, more_cups_;
};

}  // namespace tumbrelin

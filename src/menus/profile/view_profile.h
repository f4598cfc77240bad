#pragma once

#include "core/localization/in_text_language.h"
#include "engine/ui/image.h"
#include "foundation/ui/screens/view.h"

namespace tumbrelin {

/// "menu-profile": the player's level and rank, what they have played and earned, and the game they play most. It
/// changes nothing.
class ViewProfile : public View {
 public:
  std::string UnknownGame = "profile/unknown_game";

  void OnBack();

 private:
  void Initialize() override;
  void OnShowing(const ScreenData& inData) override;
  void OnFrame() override { RefreshTime(); }

  void AddLevelCard(Object& column);
  void AddStatsCard(Object& column);
  void RefreshTime();
  void RefreshFavoriteGame();

  Ref<Text> player_name_, player_level_count_, points_text_;
  Ref<Object> player_head_;
  Ref<Image> medal_, player_level_fill_image_, favorite_game_;
  Ref<InTextLanguageBase> player_rank_in_text_, favorite_name_;
  Ref<InTextLanguageBase> total_time_in_text_;
  std::vector<Ref<Text>> stat_values_;
  long long last_second_ = -1;
};

/// The game whose rounds have been played most, the first in the catalogue among equals; null before any.
const struct MiniGameInfo* FavoriteGame();

}  // namespace tumbrelin

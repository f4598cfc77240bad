/*
 * Asks one question at a time with a row of cards and writes the answer into the MenuManager,
 * which carries the set-up from screen to screen. OnShowing takes the question from the screen
 * data and ApplyType builds its cards. A tap reaches OnClicked, which moves on to the next screen,
 * sometimes this same view with another type, or hands over to OnLineupKnown. That step chooses
 * the next screen by the kind of match, or starts the match at once. The cup panel is built once
 * and shown only with the players question of an adventure.
 */
#include "menus/setup/view_request.h"

#include "core/catalogue/mini_games_data.h"
#include "core/session/menu_manager.h"
#include "core/session/palette.h"
#include "core/widgets/frames.h"
#include "engine/base/log.h"
#include "menus/decor/backgrounds.h"
#include "menus/decor/card.h"
#include "menus/decor/card_scenes.h"
#include "menus/navigation.h"

namespace tumbrelin {
namespace {

// AskGames makes one card per entry in this order, and OnClicked reads the entry back by the
// card's index: the second card sets Games to 7.
constexpr int kChampionshipGames[] = {5, 7, 9};

/// One answer. It shows its term, or else its number.
struct GridData {
  Color color;
  std::string term;
  int number = 0;
  Builder scene;
};

struct RequestSetting {
  std::string headerTerm;
  float cardWidth;
  std::vector<GridData> data;
};

RequestSetting AskPlayers() {
  RequestSetting setting{"setup.players", 420};
  for (const Seat seat : kSeats) {
    // OnClicked stores the card's place plus one, which agrees with the number shown as long as
    // kSeats lists the seats in the order of their index.
    const int humans = Index(seat) + 1;
    // Paler than the seat's own figure, which stands on it.
    setting.data.push_back({Mix(ColorOf(seat), kWhite, 0.25f), "", humans,
                            [humans](Object& stage) { CardScenes::Lineup(stage, humans, 0); }});
  }
  return setting;
}

// The order of the cards matters, since OnClicked reads card 0 as a yes to bots. Players must be
// set by now: the first picture fills the seats the people leave free, the second shows them
// alone.
RequestSetting AskBots() {
  const int humans = MenuManager::Instance()->Players;
  const auto lineup = [humans](int bots) { return [=](Object& stage) { CardScenes::Lineup(stage, humans, bots); }; };
  return {"setup.bots",
          560,
          {{Theme::kGreen, "setup.with-bots", 0, lineup(kSeatCount - humans)},
           {Theme::kBlue, "setup.no-bots", 0, lineup(0)}}};
}

RequestSetting AskGames() {
  // The number of cards made so far picks the colour, so there must be at least as many colours
  // here as entries in kChampionshipGames.
  constexpr Color kColors[] = {Theme::kGreen, Theme::kBlue, Theme::kCoral};
  RequestSetting setting{"setup.games", 460};
  for (const int games : kChampionshipGames) {
    setting.data.push_back(
        {kColors[setting.data.size()], "", games, [games](Object& stage) { CardScenes::Games(stage, games); }});
  }
  return setting;
}

}  // namespace

// Views that lead back to the players question ask here for its type, so that an adventure gets
// its cup panel again.
ViewRequest::Type ViewRequest::PlayersQuestion() {
  return MenuManager::Instance()->Game == GameState::Adventure ? Type::PlayersAdventureCount : Type::PlayersCount;
}

void ViewRequest::Initialize() {
  AddFairground(Self());
  const ViewFrame frame = AddViewFrame(*this, "setup.players", {*this, &ViewRequest::OnBack});
  View::Initialize();
  header_ = frame.title;
  body_ = frame.body;
  AddCupPanel();
}

void ViewRequest::AddCupPanel() {
  cup_panel_ = AddPanel(*body_, "CupPanel", {{0, 295}, {1180, 210}}, Theme::kNight).With<PopIn>();
  AddImage(*cup_panel_, "Cup", {{-470, 12}, Vec2(140)}, "ui/trophy");
  AddLabel(*cup_panel_, "Label", {{-140, 12}, {480, 130}}, "setup.cups", {.size = 56, .align = Align::Left});
  cup_text_ = AddText(*cup_panel_, "CupText", {{335, 14}, {130, 130}}, "", {.size = 110, .color = Theme::kGold});
  constexpr float kSwell = 1.4f, kSwellTime = 0.3f;  // times its size; seconds
  cup_tween_ = cup_text_->Self().Add<TweenAnimation>();
  cup_tween_->Duration = kSwellTime;
  cup_tween_->Steps = {
      {.type = TweenAnimation::Type::Scale, .start = Vec2(kSwell), .end = Vec2(1), .ease = Ease::OutBack}};
  const auto addStep = [this](std::string name, int step, std::string icon) -> Button& {
    // The step also sets the side: minus stands at x 190 and plus at 480, with the count between
    // them at 335.
    Button& button = AddButton(*cup_panel_, std::move(name), {{335 + step * 145, 12}, Vec2(130)}, {.icon = icon});
    button.Clicked.Subscribe(*this, [this, step] { OnCupClick(step); });
    return button;
  };
  fewer_cups_ = addStep("FewerCups", -1, "menu/minus");
  more_cups_ = addStep("MoreCups", 1, "ui/icon_plus");
}

void ViewRequest::OnShowing(const ScreenData& inData) {
  const std::optional<Type> type = inData.Get<Type>();
  if (!type) return Log::Error("ViewRequest required idData with Type");
  ApplyType(*type);
}

void ViewRequest::ApplyType(Type type) {
  constexpr float kGap = 30, kCardHeight = 540, kStagger = 0.05f;
  current_type_ = type;
  // The final branch takes both players questions; they differ only in the cup panel and in where
  // the cards stand.
  const RequestSetting setting = type == Type::BotsEnable   ? AskBots()
                                 : type == Type::GamesCount ? AskGames()
                                                            : AskPlayers();
  const bool cup = type == Type::PlayersAdventureCount;
  header_->SetTermId(setting.headerTerm);
  cup_panel_->SetActive(cup);
  ShowCups();

  if (grid_) grid_->SetActive(false).Destroy();
  // With the cup panel the row moves down: cards 540 high around -115 reach up to 155, clear of
  // the panel, whose lower edge is at 190. The row is switched on only when all its cards are in.
  grid_ = AddRect(*body_, "Grid", {.at = {0, cup ? -115 : 40}}).SetActive(false);
  for (int index = 0; const GridData& answer : setting.data) {
    const float x = InRow(index, std::ssize(setting.data), setting.cardWidth + kGap);
    const Card card = AddCard(*grid_, fmt::format("Answer{}", index), {{x, 0}, {setting.cardWidth, kCardHeight}},
                              {.color = answer.color,
                               .term = answer.term,
                               .textSize = answer.term.empty() ? 104.f : 66.f,
                               .delay = index * kStagger});
    if (answer.term.empty()) card.label.SetText(std::to_string(answer.number));
    answer.scene(card.stage);
    card.button.Clicked.Subscribe(*this, [this, index] { OnClicked(index); });
    ++index;
  }
  grid_->SetActive(true);
}

void ViewRequest::ShowCups() {
  const int cups = MenuManager::Instance()->Cups;
  cup_text_->Set(cups);
  fewer_cups_->Interactable = cups > 1;
  more_cups_->Interactable = cups < kMaxCup;
}

void ViewRequest::OnClicked(int index) {
  MenuManager& menu = *MenuManager::Instance();
  if (current_type_ == Type::GamesCount) {
    menu.Games = kChampionshipGames[index];
    return GoForward("menu-tournament");
  }
  if (current_type_ == Type::BotsEnable) {
    menu.Bots = index == 0;
  } else {
    menu.Players = index + 1;
    // Bots are asked about only if at least two people play and a seat is still free. One person
    // alone, or a full set of seats, goes straight on.
    if (menu.Players > 1 && menu.Players < kSeatCount) return GoForward("menu-request", {Type::BotsEnable});
  }
  OnLineupKnown();
}

// Runs once people and bots are settled. A tournament still has to choose its kind. A quick game
// comes with its level set by the game grid, while an adventure gets its level here, so that the
// lookup below finds one; at(0) throws on an empty list.
void ViewRequest::OnLineupKnown() {
  MenuManager& menu = *MenuManager::Instance();
  if (menu.Game == GameState::None) return;
  if (menu.Game == GameState::Tournament) return GoForward("menu-tournament-pick");
  if (menu.Game == GameState::Adventure) menu.Levels = {"adventure"};

  const std::vector<SceneInfo>* scenes = MiniGamesData::Instance().GameScenes(menu.Levels.at(0));
  // Exactly one scene leaves nothing to choose, so the match starts at once. No list, an empty one
  // or several scenes lead to the scene screen.
  if (!scenes || scenes->size() != 1) return GoForward("menu-scene-pick");
  menu.Maps = {scenes->front().scene};
  menu.StartGame();
  MenuManager::PlaySound("button-next");
}

void ViewRequest::OnCupClick(int value) {
  int& cups = MenuManager::Instance()->Cups;
  // The count stays within 1 to kMaxCup even if a click comes through at the limit: 5 plus 1 is
  // clamped to 5, and the method returns before the swell and the sound.
  const int changed = std::clamp(cups + value, 1, kMaxCup);
  if (changed == cups) return;
  cups = changed;
  ShowCups();
  cup_tween_->Tween();
  MenuManager::PlaySound(value > 0 ? "button-next" : "button-prev");
}

void ViewRequest::OnBack() {
  // The bots question goes back to this same view, with the players question that suits the match.
  if (current_type_ == Type::BotsEnable) return GoBack("menu-request", {PlayersQuestion()});
  if (current_type_ == Type::GamesCount) return GoBack("menu-tournament-pick");
  GoBack(MenuManager::Instance()->Game == GameState::Quick ? "menu-quick" : "menu-main");
}

}  // namespace tumbrelin

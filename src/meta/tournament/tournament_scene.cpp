/*
 * Builds the theatre around a `Standings`: camera, music, crowd, a stand for each seat, the signs
 * and the curtain. The stands are stored in `Standings::Stands`, through which the reveal later
 * switches their parts on and off, so they must be in place before the standings start. The signs
 * work the other way and wait for the `Revealed` and `Crowned` events. Parts that have their
 * moment later are built inactive.
 */
#include "meta/tournament/tournament_scene.h"

#include "core/catalogue/mini_games_data.h"
#include "core/minigame/game_camera.h"
#include "core/session/palette.h"
#include "core/widgets/widgets.h"
#include "economy/customization/worn_effect.h"
#include "meta/tournament/dances.h"
#include "meta/tournament/tournament_script.h"
#include "minigames/kit/effects.h"
#include "minigames/kit/round_banners.h"
#include "minigames/kit/scenery.h"
#include "minigames/kit/seat_figure.h"

namespace tumbrelin {
namespace {

// Units.
constexpr float kPodiumTop = -1.15f;
constexpr float kSeatSpacing = 3.5f;
constexpr float kTeamMateSpacing = 3.1f;
constexpr float kTeamSpacing = 4.7f;
constexpr float kFigureScale = 2;

/// While it is on, a seat stands in the dark; when it goes off, its spotlight comes on.
class BlackLight : public Component {
 public:
  Ref<Object> Lit, Spotlight;

 private:
  void OnEnabled() override { Shade(true); }
  void OnDisabled() override { Shade(false); }

  void Shade(bool dark) {
    constexpr Color kGloom = Color::Hex(0x5d55a0);
    // `AddStand` sets `Lit` after adding the component, so being enabled before that has nothing
    // to shade.
    if (!Lit) return;
    for (SpriteRenderer* sprite : Lit->GetAllInChildren<SpriteRenderer>()) {
      // The tint a sprite had when first met is kept, and both states are worked out from it.
      // Darkening twice therefore doesn't darken further, and lighting up restores the exact
      // colour.
      const auto [lit, isNew] = tints_.try_emplace(sprite, sprite->Tint);
      sprite->Tint = dark ? lit->second * kGloom : lit->second;
    }
    Spotlight->SetActive(!dark);
  }

  std::map<const SpriteRenderer*, Color> tints_;
};

SeatStand AddStand(Scene& scene, Seat seat, float x) {
  SeatStand stand;
  // Stays hidden until `Standings::OnStart` turns on the panels of the seats it shows.
  Object& panel = scene.Add("Stand" + NameOf(seat), {x, kPodiumTop}).SetActive(false).SetOrder(Order::kItems);
  stand.Panel = panel;
  Object& spotlight = panel.AddChild("Spotlight").Sprite("tournament/spotlight").With<FadeIn>();

  // Holds what the gloom tints, the podium and the figure. The total and the name are added to the
  // panel instead, so they stay readable in the dark.
  Object& lit = panel.AddChild("Lit");
  lit.AddChild("Podium").Add<SpriteRenderer>("tournament/podium").Paint = ColorOf(seat);
  Figure& figure = AddDressedFigure(lit, seat);
  figure.Self().SetScale(kFigureScale);
  // Faces the middle of the stage: a stand at -5.25 looks right, one at 5.25 looks left.
  figure.Look({-x, 0});
  // The standings play clips by name, so the figure has to know them before the first reveal.
  Dances::Teach(figure);
  stand.Anim = figure.Anim();

  Object& front = AddPixelSpace(panel, "Front");
  stand.CountText = AddText(front, "CountText", {{0, -122}, {170, 110}}, "0", {.size = 104});
  AddText(front, "Name", {{0, -214}, {250, 54}}, DisplayNameOf(seat), {.size = 42});

  // clang-format off
  stand.Stars = panel.AddChild("Stars", {0, 1.6f}).SetActive(false).With<Particles>(ParticleStyle{
      .picture = "fx/spark", .colors = {Theme::kGold, kWhite}, .rate = 7, .life = {0.6f, 1}, .speed = {0.3f},
      .area = {2.8f, 3}, .size = {0.4f, 0.8f}, .endSize = 0.2f, .spin = {-120, 120}, .fadeIn = 0.2f});
  stand.PlusObj = panel.AddChild("PlusObj", {0, -1.1f}).SetActive(false).With<Particles>(ParticleStyle{
      .picture = "fx/star", .colors = {Theme::kGold}, .burst = 14, .life = {0.5f, 0.8f}, .speed = {3, 6},
      .size = {0.5f, 0.9f}, .endSize = 0.3f, .spin = {-300, 300}, .drag = 3});
  // clang-format on
  stand.Stars->AddChild("Effect", {0, -0.6f}).Add<PlayerParticlesEffect>(seat).IsStandParts = true;
  ParticleStyle confetti = Effects::ConfettiRain();
  // Narrowed because the rain belongs to a single stand, and team mates are only 3.1 units apart.
  confetti.area.x = 2;
  confetti.spread = 25;
  stand.Confetti = panel.AddChild("Confetti", {0, 7}).SetActive(false).With<Particles>(confetti);

  stand.BlackLight = panel.AddChild("BlackLight");
  BlackLight& gloom = stand.BlackLight->Add<BlackLight>();
  // The component sits on a child of its own, so switching that child off lights the stand without
  // hiding it.
  gloom.Lit = lit;
  gloom.Spotlight = spotlight;
  return stand;
}

void AddStands(Scene& scene, Standings& standings) {
  const std::vector<Side>& sides = standings.Sides();
  // The first side decides the layout for all of them.
  const bool areTeams = !sides.empty() && sides.front().size() > 1;
  for (int i = 0; i < std::ssize(sides); ++i) {
    // Centres the row on 0. Four single seats get -1.5, -0.5, 0.5 and 1.5, which at 3.5 units
    // apart puts them at -5.25, -1.75, 1.75 and 5.25.
    const float fromMiddle = i - (sides.size() - 1) / 2.f;
    float x = fromMiddle * (areTeams ? kTeamSpacing : kSeatSpacing);
    for (Seat seat : sides[i]) {
      standings.Stands[seat] = AddStand(scene, seat, x);
      // Team mates line up outwards from the middle: two teams start at -2.35 and 2.35, and their
      // second seats stand at -5.45 and 5.45.
      x += std::copysign(kTeamMateSpacing, fromMiddle);
    }
  }
  if (areTeams) Animate(scene.Add("Versus", {0, 0.4f}).Sprite("tournament/versus", Order::kItems), Motion::Float);
}

void AddHouse(Scene& scene) {
  constexpr int kCrowdGroups = 7;
  constexpr float kGroupWidth = 3.6f;
  scene.Add("Stage").Sprite("tournament/stage", Order::kBackdrop);
  for (int i = 0; i < kCrowdGroups; ++i) {
    // `i * 3 % 4` runs 0, 3, 2, 1, 0, 3, 2, so neighbouring groups bob at different speeds, from
    // 0.5 to 0.71 seconds.
    const float beat = 0.5f + 0.07f * (i * 3 % 4);
    // Seven groups stand from -10.8 to 10.8, with every second one mirrored so that the shared
    // picture repeats less plainly.
    Object& group = scene.Add("Crowd", {(i - kCrowdGroups / 2) * kGroupWidth, -5.05f}).SetScale({i % 2 ? -1 : 1, 1});
    group.Sprite("tournament/crowd", Order::kCanopy)
        .With<Animator>(Clip("Bob", beat).Looping().Y("", Swing(0, 0.08f, beat)));
  }
}

// Null when no game lists the scene, in which case no card is added.
const MiniGameInfo* GameOfScene(std::string_view scene) {
  for (const MiniGameInfo& game : MiniGamesData::Instance().GameInfos()) {
    if (std::ranges::count(game.scenes, scene, &SceneInfo::scene) > 0) return &game;
  }
  return nullptr;
}

void AddNextGameCard(Object& canvas, Standings& standings) {
  const MiniGameInfo* game = GameOfScene(standings.NextScene());
  if (!game) return;
  Object& card = AddImage(canvas, "NextGame", {{0, 80}, {640, 116}, Anchor::kBottom}, "ui/pill", Theme::kPurple).Self();
  AddImage(card.SetActive(false).With<PopIn>(0.8f), "Icon", {{-245, 8}, Vec2(140)}, game->icon);
  AddLabel(card, "Label", {{60, 2}, {440, 84}}, "tournament.next").SetArguments({Translate(game->term)});
  // The card waits until the last side has been revealed, and shows during the pause before the
  // next game loads.
  standings.Revealed.Subscribe(card, [&card] { card.SetActive(true); });
}

void AddSigns(Scene& scene, Standings& standings) {
  Object& canvas = AddCanvas(scene, "Signs");
  InTextLanguageBase& title = AddRibbon(canvas, "Ribbon", {0, 440}, 900, "tournament.game", Theme::kBlue);
  title.SetArguments({std::to_string(standings.GameNumber()), std::to_string(standings.GameCount())});
  // The ribbon that gave the game number is reused to announce the winner, so its arguments are
  // cleared.
  standings.Crowned.Subscribe(title, [&title] {
    title.SetTermId("round.winner", {});
    Tween::Punch(*title.Self().Parent(), 0.3f, 0.6f);
  });
  AddNextGameCard(canvas, standings);

  Button& menu = AddButton(canvas, "MainMenuButton", {{0, 86}, {440, 136}, Anchor::kBottom},
                           {Theme::kGreen, "ui/icon_home", "round.menu"});
  menu.IsBack = menu.IsDefault = true;
  menu.Clicked.Subscribe(standings, &Standings::MainMenuButton);
  // `Standings::GetButtons` turns this on, some time after the crowning.
  standings.ButtonMenu = menu.Self().SetActive(false).With<PopIn>();
}

}  // namespace

void BuildTheatre(Scene& scene, Standings& standings) {
  AddGameCamera(scene);
  AddMusic(scene.Add("BGMusic"), "podium");
  AddHouse(scene);
  AddStands(scene, standings);
  AddSigns(scene, standings);
  AddCurtain(scene);
}

void BuildTournamentScene(Scene& scene) { BuildTheatre(scene, scene.Add("Standings").Add<TournamentScript>()); }

}  // namespace tumbrelin

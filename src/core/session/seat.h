#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace tumbrelin {

/// The four places at the screen. A seat keeps its name whatever colour it wears.
enum class Seat { Red, Blue, Green, Yellow };

inline constexpr int kSeatCount = 4;
inline constexpr std::array<Seat, kSeatCount> kSeats{Seat::Red, Seat::Blue, Seat::Green, Seat::Yellow};

constexpr int Index(Seat seat) { return static_cast<int>(seat); }

/// One value for each seat.
template <class T>
struct PerSeat : std::array<T, kSeatCount> {
  constexpr T& operator[](Seat seat) { return this->data()[Index(seat)]; }
  constexpr const T& operator[](Seat seat) const { return this->data()[Index(seat)]; }
};

/// The seat names from which keys and object names are composed.
namespace Player {
inline constexpr std::string_view Red = "Red", Blue = "Blue", Green = "Green", Yellow = "Yellow";
}

/// "Red".
inline std::string NameOf(Seat seat) {
  constexpr PerSeat<std::string_view> kNames{{Player::Red, Player::Blue, Player::Green, Player::Yellow}};
  return std::string(kNames[seat]);
}

/// "PlayerRed": the name of whatever plays the seat in a scene.
inline std::string ObjectNameOf(Seat seat) { return "Player" + NameOf(seat); }

inline std::optional<Seat> SeatNamed(std::string_view objectName) {
  for (Seat seat : kSeats) {
    if (objectName == ObjectNameOf(seat)) return seat;
  }
  return std::nullopt;
}

/// In team games Red and Yellow play against Blue and Green.
enum class Team { Red, Blue };

inline constexpr std::array<Team, 2> kTeams{Team::Red, Team::Blue};

constexpr int Index(Team team) { return static_cast<int>(team); }
constexpr Team TeamOf(Seat seat) { return seat == Seat::Red || seat == Seat::Yellow ? Team::Red : Team::Blue; }
constexpr Team Other(Team team) { return team == Team::Red ? Team::Blue : Team::Red; }
/// A team's number where the rules count them from 1; 0 stands for nobody's.
constexpr int TeamIdOf(Team team) { return Index(team) + 1; }

/// One value for each team, in place of a pair of fields or an array read by team number.
template <class T>
struct PerTeam : std::array<T, kTeams.size()> {
  constexpr T& operator[](Team team) { return this->data()[Index(team)]; }
  constexpr const T& operator[](Team team) const { return this->data()[Index(team)]; }
};

}  // namespace tumbrelin

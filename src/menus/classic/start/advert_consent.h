#pragma once

// The older screens' advert question, and how their answers reach the advert manager.

#include <chrono>

namespace tumbrelin {

/// Whether players in a time zone of this standard offset are asked about personalised adverts: those one and two hours
/// east of UTC.
bool AsksAboutAdverts(std::chrono::seconds standardOffset);
/// For the device's own time zone.
bool AsksAboutAdverts();

/// Gives the advert manager the stored age and the stored "AdsRequest" answer.
void TellAdvertManager();

}  // namespace tumbrelin

#pragma once

#include <string>
#include <string_view>

namespace tumbrelin {

/// A logged error fails the running test, unless the test has claimed it with this. Returns whether there was one that
/// contains `part`; every such error is claimed.
bool TakeError(std::string_view part);

/// How many lines of any level that contain `part` the running test has logged.
int CountLogLines(std::string_view part);

}  // namespace tumbrelin

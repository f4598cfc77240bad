#pragma once

#include <string>
#include <string_view>

namespace tumbrelin {

class Driver;

/// Carries out one command and returns its reply, a line of JSON. A bad command changes nothing.
std::string RunScriptLine(Driver& driver, std::string_view line);

}  // namespace tumbrelin

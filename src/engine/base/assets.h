#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

/// The baked assets, by their path below the asset folder ("data/cars.json").
namespace tumbrelin::Assets {

std::filesystem::path Path(std::string_view name);

/// The whole file; empty, with a logged error, when it is missing.
std::string Read(std::string_view name);

/// The names of the files in a folder ("text/menu.json" for "text"), sorted.
std::vector<std::string> List(std::string_view folder);

}  // namespace tumbrelin::Assets

/*
 * Carries out one line of the script on a `Driver` and describes the outcome as one line of JSON.
 * `RunScriptLine` trims the line, `Dispatch` finds its command in `kCommands`, and
 * `SplitArguments` cuts the rest as that command's usage text asks. The command then works through
 * a `Call`, adding its own fields to the shared reply. Failures travel as `DriveError` and become
 * the reply's "error", after which scene, time and error count are filled in either way.
 */
#include "drive/script.h"

#include <charconv>
#include <ctime>

#include "drive/driver.h"
#include "drive/scene_search.h"
#include "engine/base/json.h"
#include "engine/objects/scene.h"
#include "engine/objects/scenes.h"
#include "engine/render/camera.h"
#include "engine/render/text.h"
#include "engine/time/time.h"
#include "engine/ui/widget.h"

namespace tumbrelin {
namespace {

using Reply = nlohmann::ordered_json;
using Words = std::vector<std::string>;

constexpr std::string_view kBlanks = " \t\r";
constexpr float kLongestWait = 1e6;  // seconds

std::string_view Trimmed(std::string_view text) {
  // Text of blanks alone gives npos, which `min` turns into the full length; in the next line npos
  // + 1 is 0, so the result is empty.
  text.remove_prefix(std::min(text.size(), text.find_first_not_of(kBlanks)));
  return text.substr(0, text.find_last_not_of(kBlanks) + 1);
}

// Expects trimmed text, since a leading blank would yield an empty word, and leaves trimmed text
// behind: "set  A 1" gives "set" and leaves "A 1".
std::string TakeWord(std::string_view& text) {
  const std::string word(text.substr(0, text.find_first_of(kBlanks)));
  text = Trimmed(text.substr(word.size()));
  return word;
}

template <class T>
T Number(std::string_view word) {
  T number{};
  const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), number);
  // The number must fill the whole word, so "12x" is refused. `from_chars` also reads "inf" and
  // "nan", which `isfinite` turns away.
  if (error != std::errc() || end != word.data() + word.size() || !std::isfinite(number)) {
    throw DriveError(fmt::format("\"{}\" is not a {}number", word, std::is_integral_v<T> ? "whole " : ""));
  }
  return number;
}

float Seconds(std::string_view word) {
  const float seconds = Number<float>(word);
  if (seconds < 0 || seconds > kLongestWait) throw DriveError(fmt::format("cannot wait {} seconds", word));
  return seconds;
}

Vec2 Point(std::string_view x, std::string_view y) { return {Number<float>(x), Number<float>(y)}; }

// `steps` is the number of steps to a unit: 12.34 with 10 becomes 12.3.
double Rounded(double number, double steps) { return std::round(number * steps) / steps; }

Prefs::Value ParseValue(std::string_view text) {
  if (text.starts_with('"')) {
    const Json string = ParseJson(text);
    if (!string.is_string()) throw DriveError(fmt::format("{} is not a JSON string", text));
    return string.get<std::string>();
  }
  // The spelling picks the type, and `Driver::Get` finds nothing under another type: 1 is stored
  // as an int, 1.0 and 1e3 as floats. Strings need their quotes.
  if (text.find_first_of(".eE") != text.npos) return Number<float>(text);
  return Number<int>(text);
}

Reply DescribeValue(const Prefs::Value* value) {
  if (!value) return nullptr;
  // By way of its shortest digits, or 0.1 would come back as 0.10000000149.
  if (const float* number = std::get_if<float>(value)) return std::stod(fmt::format("{}", *number));
  return std::visit([](const auto& held) { return Reply(held); }, *value);
}

Reply DescribeObject(const Object& object) {
  Words components;
  for (const auto& component : object.Components()) components.push_back(ClassNameOf(*component));
  const Vec2 pixel = CentrePixelOf(object);
  Reply entry{{"path", object.Path()},
              {"tag", object.Tag()},
              {"components", components},
              {"x", Rounded(pixel.x, 10)},
              {"y", Rounded(pixel.y, 10)}};
  if (const auto* text = object.Get<Text>()) entry["text"] = text->Value();
  // The key is left out when the object is not tappable, so a script should test for its presence.
  if (object.Get<Widget>() && IsTappable(object)) entry["tappable"] = true;
  return entry;
}

/// The median, the 99th percentile and the most of a figure of each frame.
Reply DescribeSpread(std::vector<double> figures, double step = 1e4) {
  std::ranges::sort(figures);
  // Takes the nearest figure, without interpolating. Of 10 sorted figures, p50 is at 4.5, rounded
  // to index 5, and p99 at 8.91, rounded to index 9, the same as the maximum.
  const auto at = [&](double share) { return Rounded(figures[std::lround(share * (figures.size() - 1))], step); };
  return {{"p50", at(0.5)}, {"p99", at(0.99)}, {"max", at(1)}};
}

Reply DescribeCounts(const std::vector<DrawCounts>& counts, auto figure) {
  std::vector<double> figures;
  for (const DrawCounts& frame : counts) figures.push_back(figure(frame));
  return DescribeSpread(std::move(figures), 100);
}

/// One command being carried out.
struct Call {
  Driver& driver;
  Words words;
  // A reference, so what a command has written stays in the reply even if it throws afterwards.
  Reply& reply;
};

void Until(Call& call) {
  const auto found = call.driver.Until(call.words[0], Seconds(call.words[1]));
  // Set before the throw, so that a time-out answers with "found": null as well as an error.
  call.reply["found"] = found ? Reply(*found) : Reply(nullptr);
  if (!found) throw DriveError(fmt::format("timed out waiting for {}", call.words[0]));
}

void Stick(Call& call) {
  const Vec2 tilt = Point(call.words[1], call.words[2]);
  // The axes are checked one by one, so 1 1 passes although its length is about 1.41.
  if (std::abs(tilt.x) > 1 || std::abs(tilt.y) > 1) throw DriveError("a stick's X and Y go from -1 to 1");
  call.driver.Stick(call.words[0].c_str(), tilt);
}

/// `pad N stick X Y`, `pad N press south|east|start` or `pad N unplug`.
void Pad(Call& call) {
  constexpr const char* kUsage = "usage: pad N stick X Y | pad N press south|east|start | pad N unplug";
  const int pad = Number<int>(call.words[0]);
  // `ACTION...` arrives as one string with its blanks, and is split here because the number of
  // arguments depends on the action. A wrong number falls through to the usage error at the end.
  std::string_view rest = call.words[1];
  const std::string action = TakeWord(rest);
  Words arguments;
  while (!rest.empty()) arguments.push_back(TakeWord(rest));
  if (action == "stick" && arguments.size() == 2) {
    const Vec2 tilt = Point(arguments[0], arguments[1]);
    if (std::abs(tilt.x) > 1 || std::abs(tilt.y) > 1) throw DriveError("a stick's X and Y go from -1 to 1");
    return call.driver.PadStick(pad, tilt);
  }
  if (action == "press" && arguments.size() == 1) {
    constexpr std::pair<std::string_view, PadButton> kButtons[] = {
        {"south", PadButton::South}, {"east", PadButton::East}, {"start", PadButton::Start}};
    const auto found = std::ranges::find(kButtons, arguments[0], &std::pair<std::string_view, PadButton>::first);
    if (found == std::end(kButtons)) throw DriveError(kUsage);
    return call.driver.PadPress(pad, found->second);
  }
  if (action == "unplug" && arguments.empty()) return call.driver.PadUnplug(pad);
  throw DriveError(kUsage);
}

void Monkey(Call& call) {
  if (call.words[0] == "seats") return call.driver.Monkey(MonkeyMode::Seats);
  if (call.words[0] == "all") return call.driver.Monkey(MonkeyMode::All);
  if (call.words[0] == "off") return call.driver.Monkey(MonkeyMode::Off);
  throw DriveError("usage: monkey seats|all|off");
}

void ListScenes(Call& call) {
  // Made an array at once, so that an empty list is written as [] and not null. Add no other key
  // to the reply while `names` is in use: an `ordered_json` object keeps its members in a vector,
  // which may move them.
  Reply& names = call.reply["scenes"] = Reply::array();
  for (const SceneEntry& entry : Scenes::All()) names.push_back(entry.name);
}

void ListObjects(Call& call) {
  Reply& objects = call.reply["objects"] = Reply::array();
  for (Object* root : Scene::Current().Roots()) {
    root->Visit([&](Object& object) {
      if (object.IsActive()) objects.push_back(DescribeObject(object));
    });
  }
}

/// What the process has spent on the processor so far, on every thread: unlike the wall clock, what other programs take
/// of a busy machine does not add to it.
void ProcessorTime(Call& call) {
  call.reply["cpu_ms"] = Rounded(1e3 * static_cast<double>(std::clock()) / CLOCKS_PER_SEC, 1e3);
}

void Bench(Call& call) {
  const FrameTimes times = call.driver.Bench(Seconds(call.words[0]));
  call.reply["step_ms"] = DescribeSpread(times.step);
  call.reply["draw_ms"] = DescribeSpread(times.draw);
  // What a frame asks of the device, which explains its time whatever else the machine is doing.
  const double window = Screen::Size().x * Screen::Size().y;
  call.reply["batches"] = DescribeCounts(times.counts, [](const DrawCounts& frame) { return frame.batches; });
  call.reply["shaded_screens"] =
      DescribeCounts(times.counts, [&](const DrawCounts& frame) { return frame.shadedPixels / window; });
  call.reply["blended_screens"] =
      DescribeCounts(times.counts, [&](const DrawCounts& frame) { return frame.blendedPixels / window; });
  call.reply["upload_kb"] =
      DescribeCounts(times.counts, [](const DrawCounts& frame) { return frame.uploadedBytes / 1024.0; });
}

struct Command {
  /// Its name and its arguments. One that ends in "..." may hold blanks, and is last or last but one.
  std::string_view usage;
  // A plain function pointer, so the lambdas in the table cannot capture; what they need comes
  // through `Call`.
  void (*run)(Call&);
};

// The usage text is both the help and the grammar. Its first word is the command's name and each
// further word is one entry of `words`, so an index used in a row must agree with its usage.
// Choices such as seats|all|off have no blanks and count as one word.
constexpr Command kCommands[] = {
    {"set KEY VALUE...", [](Call& c) { c.driver.Set(c.words[0], ParseValue(c.words[1])); }},
    {"get KEY", [](Call& c) { c.reply["value"] = DescribeValue(Prefs::Find(c.words[0])); }},
    {"boot", [](Call& c) { c.driver.Boot(); }},
    {"load SCENE...", [](Call& c) { c.reply.emplace("load_ms", Rounded(c.driver.Load(c.words[0]), 1e3)); }},
    {"floor", [](Call& c) { c.reply.emplace("load_ms", Rounded(c.driver.LoadFloor(), 1e3)); }},
    {"scenes", ListScenes},
    {"wait SECONDS", [](Call& c) { c.driver.Wait(Seconds(c.words[0])); }},
    {"until A|B... SECONDS", Until},
    {"tap PATH...", [](Call& c) { c.driver.Tap(c.words[0]); }},
    {"touch ID X Y", [](Call& c) { c.driver.Touch(Number<int>(c.words[0]), Point(c.words[1], c.words[2])); }},
    {"lift ID", [](Call& c) { c.driver.Lift(Number<int>(c.words[0])); }},
    {"stick SEAT X Y", Stick},
    {"hold SEAT", [](Call& c) { c.driver.Hold(c.words[0].c_str()); }},
    {"release SEAT", [](Call& c) { c.driver.Release(c.words[0].c_str()); }},
    {"type TEXT...", [](Call& c) { c.driver.Type(c.words[0]); }},
    {"pad N ACTION...", Pad},
    {"monkey seats|all|off", Monkey},
    {"tree", ListObjects},
    {"shot FILE.png...", [](Call& c) { c.driver.Shot(c.words[0]); }},
    {"record FILE.wav... SECONDS", [](Call& c) { c.driver.Record(c.words[0], Seconds(c.words[1])); }},
    {"bench SECONDS", Bench},
    {"cpu", ProcessorTime},
};

/// Splits `text` as `parameters` asks; nothing if there are too few or too many words.
std::optional<Words> SplitArguments(std::string_view parameters, std::string_view text) {
  Words words;
  while (!parameters.empty()) {
    if (text.empty()) return std::nullopt;
    if (!TakeWord(parameters).ends_with("...")) {
      words.push_back(TakeWord(text));
      continue;
    }
    // A last parameter takes all that is left. Otherwise the cut is at the last blank, which
    // leaves one word for the parameter after it: "my file.wav 5" gives "my file.wav" and "5".
    // With no blank there is a word too few.
    const std::size_t end = parameters.empty() ? text.size() : text.find_last_of(kBlanks);
    if (end == text.npos) return std::nullopt;
    words.emplace_back(Trimmed(text.substr(0, end)));
    text = Trimmed(text.substr(end));
  }
  // Anything left over means too many words.
  return text.empty() ? std::optional(words) : std::nullopt;
}

void Dispatch(Driver& driver, std::string_view line, Reply& reply) {
  const std::string name = TakeWord(line);
  for (const Command& command : kCommands) {
    // A copy, as `TakeWord` eats its way through the view; what remains after the name is the list
    // of parameters.
    std::string_view parameters = command.usage;
    if (TakeWord(parameters) != name) continue;
    const auto words = SplitArguments(parameters, line);
    if (!words) throw DriveError(fmt::format("usage: {}", command.usage));
    Call call{driver, *words, reply};
    return command.run(call);
  }
  throw DriveError(fmt::format("there is no command \"{}\"", name));
}

}  // namespace

std::string RunScriptLine(Driver& driver, std::string_view line) {
  // `ordered_json` keeps the order of insertion, so these four lead the reply, and a command's own
  // fields follow them.
  Reply reply{{"ok", true}, {"scene", ""}, {"time", 0}, {"errors", 0}};
  try {
    Dispatch(driver, Trimmed(line), reply);
  } catch (const DriveError& error) {
    reply["ok"] = false;
    reply["error"] = error.what();
  }
  // Read after the command has run, so after a load this is the scene that is active by then.
  reply["scene"] = Scenes::ActiveName();
  reply["time"] = Rounded(Time::UnscaledSinceSceneStart(), 1e3);
  reply["errors"] = driver.Errors();
  // An indent of -1 keeps the reply on one line, as a reader that takes a line per command needs.
  // Bytes that are not valid UTF-8, perhaps echoed from the script in an error, are replaced where
  // `dump` would otherwise throw.
  return reply.dump(-1, ' ', false, Reply::error_handler_t::replace);
}

}  // namespace tumbrelin

/*
 * Turns one line of text into an action on the running game and one line of JSON that tells how it
 * went. Execute splits and checks the line, lets Run pass it to the finger or the engine, and then
 * looks for faults the game has logged since it last looked. Problems are thrown as exceptions at
 * any depth and become an answer with ok set to false, so a failed command does not end the
 * session. The state kept between commands is the count of faults already told, the kill flag and
 * the monkey's random source.
 */
#include "driver/Driver.h"

#include <iomanip>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>

#include "platform/base/Maths.h"
#include "platform/base/Numbers.h"
#include "platform/base/Strings.h"
#include "platform/drawing/ImageSurface.h"
#include "scenes/Game.h"

namespace rv {
namespace {

using Json = nlohmann::ordered_json;

/// Each command with the number of its arguments.
const std::map<std::string, std::size_t> kCommands{
    {"wait", 1},    {"tap", 1},    {"slide", 2}, {"press", 2}, {"move", 2},
    {"release", 0}, {"expect", 2}, {"dump", 0},  {"shot", 1},  {"monkey", 1},
    {"pause", 0},   {"resume", 0}, {"quit", 0},  {"kill", 0}};

// Splits at blanks, with double quotes holding a word together, so a target with a blank in its
// name needs quotes. The number of words is checked here, which lets Run index them without
// looking.
std::vector<std::string> ReadCommand(std::string_view line) {
  std::vector<std::string> words;
  std::istringstream stream{std::string(line)};
  for (std::string word; stream >> std::quoted(word);) {
    // The text that is expected may hold blanks without quotes.
    if (words.size() == 3 && words[0] == "expect") {
      // For "expect Title Level 12 reached" the words are expect, Title and Level; then 12 and
      // reached are joined to the last, giving "Level 12 reached". A run of blanks shrinks to one
      // unless it is quoted.
      words.back() += " " + word;
    } else {
      words.push_back(word);
    }
  }
  const auto command = words.empty() ? kCommands.end() : kCommands.find(words[0]);
  if (command == kCommands.end()) throw std::runtime_error("unknown command: " + std::string(line));
  if (words.size() != command->second + 1) {
    throw std::runtime_error(Format("{} takes {} argument(s)", words[0], command->second));
  }
  return words;
}

double Number(const std::string& word) {
  const auto number = ParseDouble(word);
  if (!number) throw std::runtime_error(word + " is not a number");
  return *number;
}

// Four numbers in braces become a JSON array, x, y, width and height; the pairs used in Dump
// become objects. A width of 10.6 is written as 11.
Json ToJson(const Rect& rect) {
  const auto whole = [](double value) { return Saturate(std::round(value)); };
  return {whole(rect.x), whole(rect.y), whole(rect.w), whole(rect.h)};
}

// Lists what can be read and pressed now, with paths that serve as targets for later commands. A
// control may be reachable but not interactable, or the reverse; a tap needs both.
Json Dump(Engine& engine, const Finger& finger) {
  Json labels = Json::array();
  for (const Seen<Label>& seen : finger.Labels()) {
    labels.push_back({{"path", seen.path},
                      {"text", seen.widget->PlainText()},
                      {"rect", ToJson(seen.rect)},
                      {"overflows", seen.widget->Overflows()}});
  }
  Json controls = Json::array();
  for (const Seen<Control>& seen : finger.Controls()) {
    const Control& control = *seen.widget;
    const Label* label = control.Owner().GetInChildren<Label>();
    Json entry = {{"path", seen.path},
                  {"kind", control.Kind()},
                  {"text", label ? label->PlainText() : ""},
                  {"rect", ToJson(seen.rect)},
                  {"interactable", control.Usable()},
                  {"reachable", seen.spot.has_value()},
                  {"refusing", control.refusing}};
    // A control that the game colours itself may look unusable in its own way.
    if (control.dimsWhenUnusable || control.LooksUnusable()) {
      // Other controls have no such key at all, so a reader of the dump must expect it to be
      // absent.
      entry["faded"] = control.LooksUnusable();
    }
    controls.push_back(entry);
  }
  return {{"scene", engine.SceneName()},
          {"state", ScreenStateName()},
          {"labels", labels},
          {"controls", controls},
          {"missing", engine.resources.Missing()},
          {"objects", Scene::Current().ObjectCount()}};
}

}  // namespace

// The line is trimmed first, so a line of blanks or an indented # is passed over too.
bool Driver::IsCommand(std::string_view line) {
  return !Trim(line).empty() && !Trim(line).starts_with('#');
}

Driver::Answer Driver::Execute(std::string_view line) {
  Json answer{{"ok", true}};
  try {
    const Words words = ReadCommand(line);
    Run(words);
    if (words[0] == "dump") answer.update(Dump(engine_, finger));
    // The exchange marks all faults up to now as told and yields the old count. If two were told
    // and there are now four, faults[2] is reported and the fourth is not told again. When Run
    // throws, this step is skipped, and the next command that gets here reports the fault.
    const std::size_t first = std::exchange(faultsTold_, engine_.faults.size());
    if (first < faultsTold_) throw std::runtime_error("the game faulted: " + engine_.faults[first]);
  } catch (const std::exception& error) {
    answer = {{"ok", false}, {"error", error.what()}};
  }
  // This stands outside the try, so bytes that are not valid UTF-8 are replaced instead of
  // throwing. The indent of -1 keeps the answer on one line.
  return {answer["ok"], answer.dump(-1, ' ', false, Json::error_handler_t::replace)};
}

// A dump matches nothing here and falls through, as Execute adds its result afterwards. Numbers
// are parsed before the finger is called, so "press 10 x" fails without touching the screen.
void Driver::Run(const Words& words) {
  const std::string& command = words[0];
  if (command == "wait") return finger.Wait(Number(words[1]));
  if (command == "tap") return finger.Tap(words[1]);
  if (command == "slide") return finger.Slide(words[1], static_cast<float>(Number(words[2])));
  if (command == "press") return finger.Press({Number(words[1]), Number(words[2])});
  if (command == "move") return finger.Move({Number(words[1]), Number(words[2])});
  if (command == "release") return finger.Release();
  if (command == "expect") return Expect(words[1], words[2]);
  if (command == "shot") return Shoot(words[1]);
  // The monkey has its own random source, so its choices use up none of the game's random numbers.
  // The source runs on from one command to the next.
  if (command == "monkey") return finger.Monkey(Saturate(Number(words[1])), monkeyRandom_);
  if (command == "pause") return engine_.Pause();
  if (command == "resume") return engine_.Resume();
  if (command == "quit") {
    // As the window's close box does: the game may call it off, and the frame shows why.
    engine_.RequestQuit();
    return engine_.Advance(0);
  }
  // Only the flag is set; the caller has to ask Killed and stop.
  if (command == "kill") killed_ = true;
}

// A part of the label is enough: "Level 1" is also found in "Level 12".
void Driver::Expect(const std::string& target, const std::string& text) {
  const std::string shown = finger.Read(target);
  if (!Contains(shown, text)) {
    throw std::runtime_error(Format("{} reads '{}', not '{}'", target, shown, text));
  }
}

void Driver::Shoot(const std::string& file) {
  // The finger only advances the game, so the picture has to be drawn before it is written.
  engine_.Draw();
  auto* image = dynamic_cast<ImageSurface*>(engine_.host.surface.get());
  if (!image || !image->SavePng(file)) throw std::runtime_error("cannot write " + file);
}

}  // namespace rv

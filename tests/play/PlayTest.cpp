// Plays every script of this folder from the start scene on. Besides the driver's commands a
// script may hold these lines, which the driver itself takes for comments:
//
//   #! relaunch SECONDS    quit, stay away that long, and start again
//   #! save NAME [SECONDS] start again from tests/saves/NAME.json, saved that long ago
//   #! device NAME PLAYER  quit, and start on another device of the same game services

#include <gmock/gmock.h>

#include <filesystem>

#include "platform/base/Numbers.h"
#include "platform/base/Strings.h"
#include "support/Paths.h"
#include "support/TestGame.h"

namespace rv {
namespace {

std::vector<std::string> ScriptNames() {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(TestFile("play"))) {
    if (entry.path().extension() == ".play") names.push_back(entry.path().stem());
  }
  return names;
}

void Direct(TestGame& game, const std::vector<std::string>& words) {
  if (words.at(1) == "relaunch") {
    game.Quit();
    game.host.clock->Advance(ParseDouble(words.at(2)).value());
  } else if (words.at(1) == "save") {
    game.PutSave(words.at(2), words.size() > 3 ? ParseDouble(words[3]).value() : 0);
  } else if (words.at(1) == "device") {
    game.SwitchDevice(words.at(2));
    game.player = words.at(3);
  } else {
    throw std::runtime_error("unknown direction " + words.at(1));
  }
  game.Boot();
}

class Play : public testing::TestWithParam<std::string> {};

TEST_P(Play, Script) {
  TestGame game;
  game.Boot();
  const auto lines = Split(ReadWholeFile(TestFile("play/" + GetParam() + ".play")).value(), '\n');
  for (std::size_t i = 0; i < lines.size(); ++i) {
    SCOPED_TRACE(Format("{}.play:{}", GetParam(), i + 1));
    if (lines[i].starts_with("#! ")) Direct(game, Split(lines[i], ' '));
    ASSERT_NO_THROW(game.Do(lines[i]));
    ASSERT_THAT(game.Overflowing(), testing::IsEmpty());
  }
}

INSTANTIATE_TEST_SUITE_P(, Play, testing::ValuesIn(ScriptNames()),
                         [](const auto& script) { return script.param; });

}  // namespace
}  // namespace rv

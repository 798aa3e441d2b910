#pragma once

#include <nlohmann/json.hpp>

#include "support/TestGame.h"

// A device's save file as JSON, for tests that read one or start from an altered one.
namespace rv {

using Json = nlohmann::ordered_json;

/// One of tests/saves/.
Json StoredSave(const std::string& name);
/// The late game with no date, so that a start from it pays no time away.
Json UndatedLateGame();
/// The decrypted save file.
Json SaveFileOf(const TestGame& game);
/// Saves the running game, and gives the file.
Json SaveNow(TestGame& game);
/// Kills the game if it is running, and launches it from that snapshot.
void LaunchWith(TestGame& game, const Json& snapshot, double secondsAway = 0);
/// Without what every start makes anew: the date and the timed rewards.
Json Lasting(Json snapshot);
/// Changes a map or list that a snapshot holds as a text.
void EditEmbedded(Json& text, const std::function<void(Json&)>& edit);

}  // namespace rv

/*
 * Checks sign-in, saved games and leaderboards of the local services through clients that share
 * one database file in a temporary folder. Each client stands for one player on one device, and
 * whatever one writes the others can meet. Requests answer through callbacks, so the client
 * advances the services after each request and hands back a plain result.
 */
#include <gmock/gmock.h>

#include "platform/services/LocalGameServices.h"
#include "support/Paths.h"

namespace rv {
namespace {

using testing::ElementsAre;

/// Waits for each answer.
class Client {
 public:
  Client(const TemporaryFolder& folder, const std::string& player, const std::string& device = "a")
      : services(folder.path + "/services.db", player, device) {}

  Client& SignIn() {
    services.Authenticate([](ServiceStatus status) { EXPECT_EQ(status, ServiceStatus::Success); });
    services.Advance(1);
    return *this;
  }
  ServiceStatus Write(const std::string& bytes) {
    ServiceStatus result{};
    // The callback writes into a local, so the Advance below must bring the answer before this
    // method returns.
    services.Commit(Open(), bytes, [&](ServiceStatus status) { result = status; });
    services.Advance(1);
    return result;
  }
  std::optional<std::string> Read() {
    std::optional<std::string> result;
    services.Read(Open(), [&](ServiceStatus, const auto& bytes) { result = bytes; });
    services.Advance(1);
    return result;
  }
  void Report(std::int64_t value) {
    services.ReportScore("board", value);
    services.Advance(1);
  }
  std::vector<std::int64_t> Values(GameServices::ScoreRange range) {
    std::vector<std::int64_t> values;
    services.LoadScores("board", range, 3, [&](ServiceStatus, const LeaderboardData& data) {
      for (const Score& score : data.scores) values.push_back(score.value);
    });
    services.Advance(1);
    return values;
  }

  LocalGameServices services;
  int conflicts = 0;

 private:
  SavedGame Open() {
    // Stays as it is when opening fails, so the Commit or Read that follows is still made and its
    // own answer shows the refusal.
    SavedGame game{"game", 0};
    // Settles every conflict for the base version, so the other version is dropped, and counts it.
    const auto keepBase = [this](const SavedGameVersion& base, const SavedGameVersion&) {
      ++conflicts;
      return base.handle;
    };
    services.Open("game", keepBase, [&](ServiceStatus status, const SavedGame& opened) {
      if (status == ServiceStatus::Success) game = opened;
    });
    services.Advance(1);
    return game;
  }
};

TEST(GameServices, APlayerReachesOnlyTheirOwnSavedGame) {
  const TemporaryFolder folder;
  // The length is given because the text begins with a zero byte, at which a plain C string would
  // end.
  const std::string bytes("\0\xff save", 7);
  Client(folder, "Ada").SignIn().Write(bytes);
  EXPECT_EQ(Client(folder, "Ada").Write("not signed in"), ServiceStatus::AuthenticationError);
  EXPECT_EQ(Client(folder, "Ada").Read(), std::nullopt);
  // The quote must be taken as part of the name. Pasted into a query, it would match Ada's row.
  EXPECT_EQ(Client(folder, "x' OR name = 'Ada").SignIn().Read(), std::nullopt);
  EXPECT_EQ(Client(folder, "Ada", "b").SignIn().Read(), bytes);
}

TEST(GameServices, OnlyAWriteOverAnUnreadVersionConflicts) {
  const TemporaryFolder folder;
  Client first(folder, "Ada", "first");
  Client second(folder, "Ada", "second");
  first.SignIn().Write("1");
  first.Write("2");
  second.SignIn().Read();
  second.Write("3");
  EXPECT_EQ(second.Read(), "3");
  EXPECT_EQ(first.conflicts + second.conflicts, 0);

  // The first device has not read "3", so its "4" conflicts and loses to the base. The sum is
  // checked because either client's opening may be the one that settles it.
  first.Write("4");
  EXPECT_EQ(second.Read(), "3");
  EXPECT_EQ(first.Read(), "3");
  EXPECT_EQ(first.conflicts + second.conflicts, 1);
}

TEST(GameServices, TheBoardKeepsTheBestScoreOfEachSignedInPlayer) {
  const TemporaryFolder folder;
  for (const int value : {10, 20, 40, 50, 60}) {
    Client(folder, std::to_string(value)).SignIn().Report(value);
  }
  // Not signed in, so the 99 that would lead the board must not appear.
  Client(folder, "Nobody").Report(99);
  Client ada(folder, "Ada");
  ada.SignIn().Report(30);
  // Lower than the 30 before it, so it must not replace it.
  ada.Report(5);
  EXPECT_THAT(ada.Values(GameServices::ScoreRange::Top), ElementsAre(60, 50, 40));
  EXPECT_THAT(ada.Values(GameServices::ScoreRange::AroundPlayer), ElementsAre(40, 30, 20));
  // Nobody ranks below 10, so the three places reach further up instead of coming back with only
  // two.
  EXPECT_THAT(Client(folder, "10").SignIn().Values(GameServices::ScoreRange::AroundPlayer),
              ElementsAre(30, 20, 10));
}

}  // namespace
}  // namespace rv

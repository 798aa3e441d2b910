/*
 * Reports the company's value as a score and fills the two rank lists. A load runs in two steps,
 * first the scores and then the profiles of their users, because the rows show names that the
 * scores lack. LoadRanks serves both lists and does nothing before the sign-in.
 */
#include "core/gamemanager.h"
#include "platform/base/Log.h"
#include "platform/base/Maths.h"
#include "platform/storage/Settings.h"
#include "platform/widgets/Label.h"
#include "services/OnlineServicesScript.h"
#include "ui/UIManager.h"

namespace rv {
namespace {

constexpr int kCompanyScreenRanks = 7;
constexpr int kLeaderboardRanks = 50;

void AddRow(Object& parent, const Score& score, const UserProfile& user, bool own) {
  Object& row = *Object::Instantiate(OnlineServicesScript::kRankRowTemplate);
  row.name = "Rank_" + user.userName;
  row.SetParent(&parent);
  row.Find<Label>("rank")->text = std::to_string(score.rank);
  row.Find<Label>("name")->text = user.userName;
  row.Find<Label>("Value")->text = gamemanager::FormatNumber(static_cast<double>(score.value));
  row.Find("OwnMark")->SetActive(own);
  row.Find("Trophy")->SetActive(score.rank == 1);
}

// Replaces all rows of the list. A score whose user has no profile gets no row, so fewer rows than
// scores may appear.
void FillRanks(const OnlineServicesScript::RankList& list, const LeaderboardData& data,
               const std::vector<UserProfile>& users) {
  for (const Ref<Object>& old : list.rows->Children()) old->Destroy();
  for (const Score& score : data.scores) {
    // The player's own score can be absent, and then no row is marked.
    const bool own = data.playerScore && data.playerScore->userId == score.userId;
    if (const UserProfile* user = OnlineServicesScript::FindUser(users, score.userId)) {
      AddRow(*list.rows, score, *user, own);
    }
  }
  list.emptyHint->SetActive(users.empty());
}

}  // namespace

void OnlineServicesScript::AddScoreToLeaderboard(std::int64_t value) {
  GameServices::Current().ReportScore(Settings::Text("leaderboardId"), value);
  Log::Debug("submitting");
}

void OnlineServicesScript::LoadLeaderBoardsData() {
  LoadRanks(companyRanks, GameServices::ScoreRange::Top, kCompanyScreenRanks);
}

void OnlineServicesScript::LoadLeaderBoardsPlayer() {
  // The value is brought into the range of a 64-bit integer, as a plain cast of a larger number
  // would be undefined.
  AddScoreToLeaderboard(Saturate<std::int64_t>(gamemanager::CompanyValue));
  LoadRanks(companyRanks, GameServices::ScoreRange::AroundPlayer, kCompanyScreenRanks);
}

void OnlineServicesScript::ShowLeaderboardUI() {
  leaderboardPanel->SetActive(true);
  LoadRanks(allRanks, GameServices::ScoreRange::Top, kLeaderboardRanks);
}

// The result points into `users` and is valid only as long as that vector is unchanged; an unknown
// id gives null.
const UserProfile* OnlineServicesScript::FindUser(const std::vector<UserProfile>& users,
                                                  const std::string& id) {
  const auto found = std::ranges::find(users, id, &UserProfile::id);
  return found == users.end() ? nullptr : &*found;
}

void OnlineServicesScript::LoadRanks(RankList list, GameServices::ScoreRange range, int count) {
  if (!hasSignedIn) return;
  // The list is captured by value because the answer can come after this call has returned.
  const auto onScores = [list](ServiceStatus status, const LeaderboardData& data) {
    if (status != ServiceStatus::Success) return;
    if (data.playerScore) {
      gamemanager::uiManagerObj->UpdatePlayerRank(std::to_string(data.playerScore->rank));
    }
    std::vector<std::string> ids;
    for (const Score& score : data.scores) ids.push_back(score.userId);
    // Keeps a copy of the scores for the second answer, as `data` is only a reference here. If
    // either request fails, the old rows stay.
    GameServices::Current().LoadProfiles(ids, [list, data](ServiceStatus result, auto& users) {
      if (result == ServiceStatus::Success) FillRanks(list, data, users);
    });
  };
  GameServices::Current().LoadScores(Settings::Text("leaderboardId"), range, count, onScores);
}

}  // namespace rv

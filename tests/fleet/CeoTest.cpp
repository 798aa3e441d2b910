/*
 * Plays the meetings of the CEO with clients: a trip out, a comparison of skills in turns, a deal
 * won or lost, and the trip home. The fixture opens the CEO screen and offers each stage as a
 * helper, so a full round is PlayDeal followed by ComeHome. Trips are shortened through the
 * manager's own methods, while restarts with time away test that each stage survives.
 */
#include <gmock/gmock.h>

#include "core/gamemanager.h"
#include "fleet/CEOManager.h"
#include "fleet/CEOManagerUI.h"
#include "fleet/Character.h"
#include "support/TestGame.h"

namespace rv {
namespace {

class Ceo : public testing::Test {
 protected:
  Ceo() {
    game.LaunchPastTutorial();
    // The offer to sign in comes once, and would cover the screen.
    game.Do("wait 27\ntap ReminderCloseButton\nwait 1\ntap CeoButton");
  }

  // Looked up on each call, so the helpers still reach the current manager after a restart.
  static CEOManager& ceo() { return *CEOManager::Instance; }
  static Character& character() { return *gamemanager::GetCharacter(CharacterRankLevel::CEO); }
  static void SetSkills(double points) {
    for (auto& [skill, value] : character().characterSkillsList) value = points;
  }

  void ReachClient() {
    game.Tap("StartMeetingButton");
    // Takes 1,800 seconds, the full half hour of the trip, off the clock instead of waiting.
    ceo().ReduceIdleMeetingTime(1800);
  }
  /// Three turns settle it, since no stress bridges the gap to these skills.
  void PlayDeal(double skills) {
    SetSkills(skills);
    ReachClient();
    game.Do("tap StartComparisonButton\nwait 13");
  }
  void ComeHome() {
    game.Tap("ReturnButton");
    ceo().ReduceIdleReturningTime(3600);
  }
  void Restart(double away = 0) {
    game.Relaunch(away);
    game.Do("wait 0.2\ntap CeoButton");
  }

  TestGame game;
};

TEST_F(Ceo, AClientsSkillsShareOutAllTheirPoints) {
  for (const auto& [deals, total] : {std::pair{0, 100}, {3, 109}, {10, 200}}) {
    for (int draw = 0; draw < 200; ++draw) {
      ceo().CEOClient.SetClientSkill(deals);
      double sum = 0;
      for (const auto& [skill, value] : ceo().CEOClient.ClientSkills) {
        // The bound is an integer division: a total of 109 asks for at least 10 points in each
        // skill.
        ASSERT_GE(value, total / 10);
        sum += value;
      }
      ASSERT_EQ(sum, total);
    }
  }
}

TEST_F(Ceo, OnlyAWonDealRaisesTheIncomeButEveryFourthRaisesTheLevel) {
  // The second deal is lost. It still counts towards the level, which rises after four, but not
  // towards the clients or the income: three wins make 30 percent.
  for (const double skills : {1000, 1, 1000, 1000}) {
    EXPECT_EQ(game.Read("CEO_Level"), "1");
    PlayDeal(skills);
    EXPECT_TRUE(game.finger().Sees(skills > 1 ? "DealWonText" : "DealLostText"));
    ComeHome();
  }
  EXPECT_EQ(game.Read("CEO_Level"), "2");
  EXPECT_EQ(game.Read("CEO_NumOfClientsText"), "3");
  EXPECT_EQ(game.Read("CEO_IncomeBonusText"), "% 30");
  EXPECT_EQ(game.Read("CEOWallSkill-Barter/SkillValue"), "1,100");
  // The bonus is kept in float precision; this is the float just below 0.3.
  EXPECT_DOUBLE_EQ(ceo().ceoIncomeBonus, 0.29999998211860657);
  EXPECT_EQ(ceo().CeoLevelProgress, 0);

  character().AddItemBonuses();
  // The value is worked out anew from 10 points and the float 1.1 of the second level, so the
  // 1,000 set by the test is gone.
  EXPECT_DOUBLE_EQ(character().characterSkillsList.at(SkillType::Barter), 11.000000238418579);
}

TEST_F(Ceo, TheNewsOfAWonDealCheers) {
  PlayDeal(1000);
  const Object& news = *ceo().CEOManagerUI->DealSuccessTextGO;
  const double before = news.pose.scale.x;
  // The scale must differ after a moment, which shows that the text is being animated.
  game.Wait(0.2);
  EXPECT_NE(news.pose.scale.x, before);
}

TEST_F(Ceo, ATurnMovesAPointFromTheLoserAndATieGoesToTheClient) {
  ReachClient();
  for (auto& [skill, value] : ceo().CEOClient.ClientSkills) value = 0;
  game.Tap("StartComparisonButton");
  // The client has no skills, so 5 wins a turn and 0 ties it. The first tie turns 1:0 into 0:1;
  // the second adds to the client while the own score stays at 0.
  const std::tuple<double, int, int> turns[] = {{5, 1, 0}, {0, 0, 1}, {0, 0, 2}, {5, 1, 1}};
  for (const auto& [skills, own, clients] : turns) {
    SetSkills(skills);
    game.Wait(4.7);
    EXPECT_EQ(ceo().CeoScore(), own);
    EXPECT_EQ(ceo().CEOClient.ClientScore(), clients);
  }
}

TEST_F(Ceo, PressingTheControlsAgainPaysNoSecondDeal) {
  SetSkills(1000);
  ReachClient();
  for (int second = 0; second < 30; ++second) {
    ceo().StartComparison();
    ceo().StartComparisonMANUAL();
    ceo().StartMeeting();
    game.Wait(1);
    // The deal is settled once, in the thirteenth second, and the presses in the remaining seconds
    // must add nothing.
    ASSERT_EQ(ceo().NumOfClients, second < 12 ? 0 : 1) << second;
  }
  EXPECT_EQ(ceo().CeoLevelProgress, 0.25);
  EXPECT_EQ(ceo().MeetingTimeRemaining(), 0);
}

TEST_F(Ceo, TheTripsRunBehindTheScreenAndWhileAway) {
  game.Do("tap StartMeetingButton\ntap CEOPanel/Frame/CloseButton\nwait 54.5\ntap CeoButton");
  // About 55 of the 1,800 seconds have passed, though the panel was closed for most of them.
  EXPECT_EQ(game.Read("CEO_MeetingTimeRemainingText"), " 29M:05S");
  Restart(5000);
  SetSkills(1);
  game.Do("tap StartComparisonButton\nwait 13\ntap ReturnButton");
  Restart(3000);
  // The way home takes 3,600 seconds, so 3,000 away leave 600, less the moment it takes to reopen
  // the screen.
  EXPECT_EQ(game.Read("CEO_MeetingTimeRemainingText"), " 9M:59S");
  Restart(600);
  EXPECT_TRUE(game.finger().CanTap("StartMeetingButton"));
}

TEST_F(Ceo, AMeetingGoesOnAfterARestartInItsTurnsOrAtItsDeal) {
  ReachClient();
  game.Do("tap StartComparisonButton\nwait 2");
  // Resuming is offered only once a restart has interrupted the turns.
  EXPECT_FALSE(game.finger().CanTap("ResumeMeetingButton"));
  Restart();
  SetSkills(1000);
  game.Do("tap ResumeMeetingButton\nwait 13\ntap FleetButton\ntap CeoButton");
  EXPECT_TRUE(game.finger().Sees("DealWonText"));
  Restart();
  EXPECT_FALSE(game.finger().Sees("DealLostText"));
  ComeHome();
  EXPECT_EQ(ceo().NumOfClients, 1);
  EXPECT_EQ(ceo().CeoLevelProgress, 0.25);
}

}  // namespace
}  // namespace rv

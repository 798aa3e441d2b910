#pragma once

#include <array>
#include <memory>
#include <vector>

#include "core/Declarations.h"
#include "core/OrderedMap.h"
#include "platform/scene/Event.h"
#include "platform/scene/Object.h"
#include "platform/scene/PerScene.h"

namespace rv {

class CEOManagerUI;
enum class SkillType;

enum class CharacterType { CEO, Client };

/// The other side of the table. One record serves every meeting.
class Client {
 public:
  Client();

  /// Draws new skills, which grow with the number of deals won.
  void SetClientSkill(int _ceoClientCount);
  int ClientScore() const { return clientScore_; }
  void SetClientScore(int value) { clientScore_ = std::max(value, 0); }

  rv::CharacterType CharacterType = rv::CharacterType::Client;
  OrderedMap<SkillType, double> ClientSkills;
  SkillType ClientSelectedSkill{};
  /// Per cent.
  float ClientStressFactor = 0;
  double ClientStressedSkillValue = 0;
  bool HasWon = false;

 private:
  int clientScore_ = 0;
};

/// The CEO's meetings: the trip to a client, a comparison of skills in turns, and the way back.
class CEOManager : public Component {
 public:
  static constexpr int kWinningScore = 3;

  static inline auto& Instance = PerScene<Ref<CEOManager>>();
  static inline auto& MeetingEventHappened = PerScene<Event>();
  /// A timer has run out.
  static inline auto& MeetingEnded = PerScene<Event>();
  static inline auto& OnUpdateComparisonScore = PerScene<Event>();
  static inline auto& OnDealFinalized = PerScene<Event>();

  /// Seconds. Setting either to 0 or less ends its trip.
  float MeetingTimeRemaining() const { return static_cast<float>(meetingTimeRemaining_); }
  void SetMeetingTimeRemaining(double value);
  float ReturnTimeRemaining() const { return static_cast<float>(returnTimeRemaining_); }
  void SetReturnTimeRemaining(double value);
  bool HasReturned() const { return hasReturned_; }
  void SetHasReturned(bool value);
  int CeoScore() const { return ceoScore_; }
  void SetCeoScore(int value) { ceoScore_ = std::max(value, 0); }

  /// Only while the CEO is in the office.
  void StartMeeting();
  void StartComparison();
  /// Takes up a comparison whose turns a restart has cut off.
  void StartComparisonMANUAL();
  void ReturnFromMeeting();
  /// Shows fixButton exactly while a comparison waits to be taken up.
  void FixCeoButton();
  void SetSkillsInComparisonSlot();
  /// Each takes the seconds spent away.
  void ReduceIdleMeetingTime(float value);
  void ReduceIdleReturningTime(float value);
  /// A quarter of a level.
  void IncreaseCEOXP();
  /// What the level-ups so far make of a skill.
  double WithLevelGains(double skill) const;
  void ResetCEOMeetingStatus();
  /// Picks one of the two trip pictures.
  void ShowTripPicture();

  /// Five shares of the total, each at least a tenth of it.
  static std::array<int, 5> GenerateRandomNumbers(int TotalPoints);
  /// Per cent, -30 to 29.
  static float CalculateStressFactor();
  /// The first such place; 0 when there are no values.
  static int smallestValueIndex(const std::vector<int>& values);
  static int largestvalueIndex(const std::vector<int>& values);

  Ref<rv::CEOManagerUI> CEOManagerUI;
  float ceoLevel = 1;
  float CeoLevelProgress = 0;
  float ceoStatsMultiplier = 1.1f;
  /// Deals won.
  int NumOfClients = 0;
  float BaseMeetingTime = 1800;
  float BaseReturningTime = 3600;
  /// Cars earn 1 + this times their profit.
  double ceoIncomeBonus = 0;
  bool IsReturning = false;
  /// From leaving the office until the return.
  bool MeetingHasStarted = false;
  bool HasWon = false;
  bool RoundSuccess = false;
  /// The CEO has reached the client.
  bool MeetingHasFinished = false;
  bool ComparisonHasStarted = false;
  bool ComparisonHasEnded = false;
  rv::CharacterType CharacterType = rv::CharacterType::CEO;
  SkillType CeoSelectedSkill{};
  float CeoStressFactor = 0;
  double CeoStressedSkillValue = 0;
  std::shared_ptr<Character> CEOCharacter;
  Client CEOClient;
  Ref<Object> fixButton;

 private:
  void OnCreated() override;
  void OnStarted() override;
  void OnFrame() override;

  bool ComparisonCanBegin() const;
  void BeginTurns();
  Routine SelectRandomSkills();
  void DrawSkills();
  void ScoreTurn();
  void DecideDeal();

  // Single precision would lose a frame in the rounding.
  double meetingTimeRemaining_ = 0;
  double returnTimeRemaining_ = 0;
  bool hasReturned_ = false;
  int ceoScore_ = 0;
};

}  // namespace rv

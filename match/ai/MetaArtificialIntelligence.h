#pragma once
#include <array>
#include <string>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "match/ai/CharaDistribution.h"

class MatchBall;
class FieldManager;
class MainCharacterManager;

// The team-wide picture of a rally: each player's distance from the ball and from its predicted
// landing point with the players ranked by them, and the ball's place as fractions of each
// half. Owned by the team control and refreshed by it; only its dormant queries read it. The
// occupancy grid, its free-space search and the restricted areas come from another sport and
// are never filled.
class MetaArtificialIntelligence {
 public:
  static constexpr int DISTRIBUTION_SPLIT_NUM_X = CharaDistribution::SPLIT_NUM_X;
  static constexpr int DISTRIBUTION_SPLIT_NUM_Y = CharaDistribution::SPLIT_NUM_Y;
  static constexpr float UPDATA_INTERVAl = 0.1f;
  static constexpr int TABLE_SLOT_NUM = 11;
  static constexpr const char* LOG_TAG = "MetaArtificialIntelligence";

  enum class RestrictedAreaType { NONE = 0, THROW_IN = 1, ALLY_KEEP = 2 };
  struct InRestrictedArea {
    RestrictedAreaType type = RestrictedAreaType::NONE;
    engine::Vector3 pos, size;
  };
  struct CharacterData {
    int no = 0;
    float value = 0.0f;
    std::string name;
  };

  engine::Vector2 charaDistributionSplitPer{1.0f / DISTRIBUTION_SPLIT_NUM_X, 1.0f / DISTRIBUTION_SPLIT_NUM_Y};
  engine::Vector2 charaDistributionSplitSize;
  std::array<CharaDistribution, 2> charaDistribution{};
  float updataInterval = 0.0f;
  std::array<std::vector<CharacterData>, 2> distanceFromBallOrder, distanceFromBallDropPrediPosOrder;
  std::array<std::array<float, TABLE_SLOT_NUM>, 2> distanceFromBall{}, distanceFromBallDropPrediPos{};
  std::array<engine::Vector3, 2> ballPosPer{};
  std::array<float, 2> distanceFromGoalToBall{};
  std::array<InRestrictedArea, 2> restrictedArea{};

  explicit MetaArtificialIntelligence(MainCharacterManager* owner = nullptr) : owner(owner) {}

  void Init();
  void UpdateMethod();
  void UpdateData();
  void CalcDistanceFromBall();
  void CalcDistanceFromBallDropPrediPos();

  // The slot of the player ranked `order` (0 the nearest); -1 for a rank beyond the list.
  int GetDistanceFromBallOrder(int teamNo, int order) const;
  int GetDistanceFromBallDropPrediPosOrder(int teamNo, int order) const;
  float GetDistanceFromBall(int teamNo, int charaNo) const;
  float GetDistanceFromBallDropPrediPos(int teamNo, int charaNo) const;
  // The distance of rank `order` in this team's list (`my`) or the other team's; -1 beyond it.
  float GetDistanceFromBall(int teamNo, int order, bool my) const;
  engine::Vector3 GetBallPosPer(int teamNo) const { return ballPosPer[Team(teamNo)]; }
  const InRestrictedArea& GetRestrictedArea(int teamNo) const { return restrictedArea[Team(teamNo)]; }
  engine::Vector3 GetSpacePos(engine::Vector3 centerPos, int xRangeMin, int xRangeMax, int yRangeMin, int yRangeMax,
                              int teamNo);

  // ---- Operations nothing in the game calls ----
  void ResetUpdateInterval() { updataInterval = 0.0f; }
  void UpdateRestrictedAreaData() {}
  void DebugUpdate() {}
  void DrawCharaDistribution() {}
  void UpdateCharaDistribution();

 private:
  static std::size_t Team(int teamNo) { return teamNo == 1 ? 1 : 0; }
  static bool IsRefreshedMode();
  static void InsertByDistance(std::vector<CharacterData>& list, CharacterData data);
  static int SlotOfRank(const std::vector<CharacterData>& list, int order);
  FieldManager* FM() const;
  MatchBall* BM() const;

  MainCharacterManager* owner = nullptr;
  // The ranking of a refresh before the names are written in.
  std::vector<CharacterData> rankScratch_;
};

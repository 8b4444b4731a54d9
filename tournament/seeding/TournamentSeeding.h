#pragma once
#include <array>
#include <vector>

// The bracket's seeding and simulation rules, free of the screen: the same-prefecture marks,
// the placement of the eight seeding entries (a plain shuffle, or the regional rule that keeps
// the four schools of the first half on four prefectures), the generic shuffle and the
// best-of-three draw of a CPU match. Every draw comes from the one shared random source.
class TournamentSeeding {
 public:
  TournamentSeeding() = delete;

  static constexpr int SCHOOL_NUM = 8;
  static constexpr int NEED_SET_COUNT_WIN = 2;
  static constexpr float NO_GAME_PERCENTAGE_MAX = 0.8f;
  using Placement = std::array<int, SCHOOL_NUM>;
  using Prefectures = std::array<int, SCHOOL_NUM>;

  struct Marks {
    std::array<int, SCHOOL_NUM> rank{};  // 1 for an entry sharing its prefecture with an earlier one
    std::vector<int> freeList;
    std::vector<int> markList;
  };

  static Marks MarkPrefectures(const Prefectures& _prefectures);
  // May entry `_no` take the next free position of pair `_nowIndex` of `_list` (-1 = free)?
  static bool CheckCanSelectedSchool(int _no, const Placement& _list, int _nowIndex, const Prefectures& _prefectures);
  static std::vector<int> Shuffle(std::vector<int> _array);
  // The placement array: entry numbers by bracket position. The regional rule applies only
  // when asked and some entry is marked.
  static Placement Place(const Prefectures& _prefectures, bool _regional);
  // Sets won by the two sides of a simulated match, best of three.
  static std::array<int, 2> CalcResultPoints(float _winningPer0, float _winningPer1);
  // A winning percentage for play: a school without any game draws one from 0 to 0.8.
  static float PlayPercentage(float _winningPercentage);

 private:
  static Placement RegionalPlacement(const Marks& _marks, const Prefectures& _prefectures);
  static void FillPair(int _pair, Placement& _list, std::vector<int>& _free, std::vector<int>& _marked,
                       const Prefectures& _prefectures);
  static void FillLeftovers(Placement& _list, const std::vector<int>& _free, const std::vector<int>& _marked);
  static void Swaps(Placement& _list);
  static bool SwapDraw();
};

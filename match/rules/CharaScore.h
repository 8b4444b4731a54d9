#pragma once
#include <map>
#include <vector>

class MatchChara;

// The points credited to each player in one match, owned by the referee.
class CharaScore {
 public:
  void Init();
  // One more point to the player; logs its name and new count.
  void AddPoint(const MatchChara* chara);
  // The credited players, highest count first; equal counts keep the order of first credit.
  std::vector<const MatchChara*> GetPointRanking() const;
  // The player's count; 0 for a player never credited.
  int CharaGetPoint(const MatchChara* chara) const;

  std::map<const MatchChara*, int> histories;

 private:
  std::vector<const MatchChara*> creditOrder_;
};

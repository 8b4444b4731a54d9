/*
 * Composes the tournament screen's Japanese texts from plain values and keeps no state. Both
 * message builders hand the day count to Wait, which chooses between a running text, tomorrow's
 * text and a counted one; the next-level message does so only once that level is over.
 */
#include "tournament/screen/TournamentMessages.h"

#include "data/tables/GameDataParams.h"

namespace {
constexpr const char* kRunning = "次の大会が開催中です";
constexpr const char* kNewRunning = "新しい大会が開催中です";
constexpr const char* kTomorrow = "次の大会は明日開催されます\n今しばらくお待ち下さい";
}  // namespace

std::string TournamentMessages::CheckTournamentName(TournamentType _type, int _prefecture) {
  switch (_type) {
    case TournamentType::PREFECTURAL_COMPE:
      return std::string(GameDataParams::GetPrefecturalFullName(_prefecture)) + "大会";
    case TournamentType::REGIONAL_COMPE:
      if (_prefecture == 0) return "北海道東北大会";
      return std::string(GameDataParams::GetRegionalName(_prefecture)) + "大会";
    default:
      return "全国大会";
  }
}

// Zero and negative counts both give the caller's running text, 1 gives the fixed tomorrow text,
// and 3 gives "3日後" in the counted sentence.
std::string TournamentMessages::Wait(int _daysLeft, const char* _runningText) {
  if (_daysLeft <= 0) return _runningText;
  if (_daysLeft == 1) return kTomorrow;
  return "次の大会は" + std::to_string(_daysLeft) + "日後に\n開催されます\n今しばらくお待ち下さい";
}

std::string TournamentMessages::NewTournament(bool _alreadyFinish, const std::string& _shownName, int _daysLeft) {
  std::string wait = Wait(_daysLeft, kRunning);
  return _alreadyFinish ? _shownName + "は\n終了しました\n" + wait : wait;
}

std::string TournamentMessages::NextTournament(bool _alreadyFinish, TournamentType _shown, const std::string& _nextName,
                                               int _elapsedOverLevel, int _daysLeft) {
  if (_alreadyFinish) return _nextName + "は\n既に終了しています\n" + Wait(_daysLeft, kNewRunning);
  if (_elapsedOverLevel >= 1) return kRunning;
  // After the national level no further level follows, so the text leaves out _nextName.
  if (_shown == TournamentType::NATIONAL_COMPE) return kTomorrow;
  return _nextName + "は\n明日開催されます\n今しばらくお待ち下さい";
}

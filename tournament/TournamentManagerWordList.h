#pragma once
#include <string>
#include <vector>

#include "framework/audio/AudioManager.h"

// What the guide girl says during the tournament: per situation a list of lines, each with the
// girl voice that speaks it. A pick draws a line at random and keeps it as the current word
// data, from which the caller takes the bubble text and the voice.
class TournamentManagerWordList {
 public:
  using Voice = AudioManager::VOICE_GIRL_INDEX;
  struct WordData {
    WordData() = default;
    WordData(std::string _word, Voice _voice) : word(std::move(_word)), voice(_voice) {}
    std::string word;
    Voice voice = Voice::MAX_NUM;
  };

  TournamentManagerWordList() = delete;

  static const std::string& GetRandomTournamentStart();
  static const std::string& GetRandomMatchStart();
  static const std::string& GetRandomWin();
  static const std::string& GetRandomLoseRegret();
  static const std::string& GetRandomLoseEncourage();
  static const std::string& GetRandomVictory(bool nationalCompe);
  static const WordData& GetWordData() { return wordData; }

  static WordData wordData;
  static int wordIndex;

  static const std::vector<std::string> TOURNAMENT_START;
  static const std::vector<Voice> TOURNAMENT_START_VOICE;
  static const std::vector<std::string> MATCH_START;
  static const std::vector<Voice> MATCH_START_VOICE;
  static const std::vector<std::string> WIN;
  static const std::vector<Voice> WIN_VOICE;
  static const std::vector<std::string> LOSE_REGRET;
  static const std::vector<Voice> LOSE_REGRET_VOICE;
  static const std::vector<std::string> LOSE_ENCOURAGE;
  static const std::vector<Voice> LOSE_ENCOURAGE_VOICE;
  static const std::vector<std::string> VICTORY;
  static const std::vector<Voice> VICTORY_VOICE;
  static const std::vector<std::string> VICTORY_NATIONAL_COMPE;
  static const std::vector<Voice> VICTORY_NATIONAL_COMPE_VOICE;

 private:
  static const std::string& Pick(const std::vector<std::string>& words, const std::vector<Voice>& voices);
};

/*
 * Holds the guide's lines as pairs of parallel lists, text in one and voice in the other, matched
 * by index. The public getters pass their pair to one shared draw, which stores the index, text
 * and voice in static fields and returns the text. A caller therefore calls a getter first and
 * then reads the matching voice through GetWordData, before another draw replaces it.
 */
#include "tournament/TournamentManagerWordList.h"

#include "engine/core/Random.h"

using V = TournamentManagerWordList::Voice;

// Until the first draw the text is empty and the voice is MAX_NUM, the default given in WordData.
TournamentManagerWordList::WordData TournamentManagerWordList::wordData;
int TournamentManagerWordList::wordIndex = 0;

// The draw takes its range from the text list alone, so the voice list needs an entry for each
// text at the same position. Add, remove or reorder lines in both together.
const std::vector<std::string> TournamentManagerWordList::TOURNAMENT_START = {
    "大会が始まったね！\n目指せ優勝！", "大会が始まったよ！\n優勝目指して\nファイト、オー！",
    "緊張するね…実力を\n発揮できるよう頑張ろう！", "大会開始！\n全力でいこう！",
    "大会が始まったね！\n最初の相手はどこかな？"};
const std::vector<V> TournamentManagerWordList::TOURNAMENT_START_VOICE = {
    V::TOURNAMENT_OPEN_0, V::TOURNAMENT_OPEN_1, V::TOURNAMENT_OPEN_2, V::TOURNAMENT_OPEN_3, V::TOURNAMENT_OPEN_4};
const std::vector<std::string> TournamentManagerWordList::MATCH_START = {
    "強そうだけど\n気持ちで負けないで！", "勝てない相手じゃないよ\n集中していこう！",
    "いつも通りいけば大丈夫！\n頑張って！"};
const std::vector<V> TournamentManagerWordList::MATCH_START_VOICE = {V::TOURNAMENT_MATCH_0, V::TOURNAMENT_MATCH_1,
                                                                    V::TOURNAMENT_MATCH_2};
const std::vector<std::string> TournamentManagerWordList::WIN = {
    "ナイスプレー！\nいつもより調子いいかも！", "絶好調だね！\n優勝目指して頑張ろう！",
    "いい調子！\nこのまま目指せ優勝！"};
const std::vector<V> TournamentManagerWordList::WIN_VOICE = {V::TOURNAMENT_WIN_0, V::TOURNAMENT_WIN_1,
                                                            V::TOURNAMENT_WIN_2};
const std::vector<std::string> TournamentManagerWordList::LOSE_REGRET = {
    "負けちゃった・・・", "ここまでかぁ・・・\n悔しい・・・", "強敵だったね・・・", "うぅ、悔しい！",
    "あと少しだったのに・・・"};
const std::vector<V> TournamentManagerWordList::LOSE_REGRET_VOICE = {
    V::TOURNAMENT_LOSE_REGRET_0, V::TOURNAMENT_LOSE_REGRET_1, V::TOURNAMENT_LOSE_REGRET_2,
    V::TOURNAMENT_LOSE_REGRET_3, V::TOURNAMENT_LOSE_REGRET_4};
const std::vector<std::string> TournamentManagerWordList::LOSE_ENCOURAGE = {
    "次は勝てるように、\n練習練習！", "次は負けないように\n頑張ろう！", "もっと強くなって\n見返してやろう！",
    "次は絶対優勝しようね！", "お疲れ様！\n今日はゆっくり休んでね！"};
const std::vector<V> TournamentManagerWordList::LOSE_ENCOURAGE_VOICE = {
    V::TOURNAMENT_LOSE_ENCOURAGE_0, V::TOURNAMENT_LOSE_ENCOURAGE_1, V::TOURNAMENT_LOSE_ENCOURAGE_2,
    V::TOURNAMENT_LOSE_ENCOURAGE_3, V::TOURNAMENT_LOSE_ENCOURAGE_4};
const std::vector<std::string> TournamentManagerWordList::VICTORY = {
    "優勝おめでとう！\nこの調子で目指せ\n全国優勝！", "やったぁ！優勝だよ！\nおめでとう！"};
// The voice at index 1 is number 2, not 1: this list and the national one end with the same text
// and so share its voice.
const std::vector<V> TournamentManagerWordList::VICTORY_VOICE = {V::TOURNAMENT_VICTORY_0, V::TOURNAMENT_VICTORY_2};
const std::vector<std::string> TournamentManagerWordList::VICTORY_NATIONAL_COMPE = {
    "全国大会優勝\nおめでとう！", "やったぁ！優勝だよ！\nおめでとう！"};
const std::vector<V> TournamentManagerWordList::VICTORY_NATIONAL_COMPE_VOICE = {V::TOURNAMENT_VICTORY_1,
                                                                               V::TOURNAMENT_VICTORY_2};

// The returned reference points into the static `wordData`, so the next draw through any getter
// changes the text behind it. Copy the string to keep it longer.
const std::string& TournamentManagerWordList::Pick(const std::vector<std::string>& words,
                                                   const std::vector<Voice>& voices) {
  // The upper bound has to be exclusive and the list non-empty: five lines need an index from 0 to
  // 4, and neither lookup below checks its range.
  wordIndex = engine::Random::Range(0, static_cast<int>(words.size()));
  const auto i = static_cast<std::size_t>(wordIndex);
  wordData = WordData(words[i], voices[i]);
  return wordData.word;
}

const std::string& TournamentManagerWordList::GetRandomTournamentStart() {
  return Pick(TOURNAMENT_START, TOURNAMENT_START_VOICE);
}
const std::string& TournamentManagerWordList::GetRandomMatchStart() { return Pick(MATCH_START, MATCH_START_VOICE); }
const std::string& TournamentManagerWordList::GetRandomWin() { return Pick(WIN, WIN_VOICE); }
const std::string& TournamentManagerWordList::GetRandomLoseRegret() { return Pick(LOSE_REGRET, LOSE_REGRET_VOICE); }
const std::string& TournamentManagerWordList::GetRandomLoseEncourage() {
  return Pick(LOSE_ENCOURAGE, LOSE_ENCOURAGE_VOICE);
}
const std::string& TournamentManagerWordList::GetRandomVictory(bool nationalCompe) {
  return nationalCompe ? Pick(VICTORY_NATIONAL_COMPE, VICTORY_NATIONAL_COMPE_VOICE) : Pick(VICTORY, VICTORY_VOICE);
}

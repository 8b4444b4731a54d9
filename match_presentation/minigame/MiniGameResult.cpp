/*
 * Shows the mini-game's result and credits the points. The score picks a band, and the band
 * decides the guide's face, the comment with its voice, and whether confetti and crackers play.
 * The way out is the title button, which asks the scene manager for the title screen.
 */
#include "match_presentation/minigame/MiniGameResult.h"

#include <climits>

#include "data/save/GameSaveData.h"
#include "engine/core/Random.h"
#include "framework/audio/AudioManager.h"
#include "framework/core/CAC.h"
#include "framework/screens/SceneManager.h"

namespace {
using Face = CharacterManager::FaceType;
using Voice = MiniGameResult::VoiceType;

// Scores under `below`, from the lowest band up.
const std::array<MiniGameResult::Band, 7> kBands{{
    {100, 1, 1, 4, Voice::VOICE_BAD, Face::SP_3, false, false},
    {200, 1, 0, 4, Voice::VOICE_BAD, Face::SP_2, false, false},
    {300, 0, 0, 0, Voice::VOICE_GOOD, Face::NORMAL, false, true},
    {400, 0, 3, 7, Voice::VOICE_GOOD, Face::SP_0, false, false},
    {500, 0, 3, 7, Voice::VOICE_GOOD, Face::SP_1, true, false},
    {700, 0, 1, 2, Voice::VOICE_GOOD, Face::SP_1, true, false},
    {INT_MAX, 0, 0, 1, Voice::VOICE_GOOD, Face::SP_1, true, false},
}};

void PlayCracker() {
  if (auto audio = CAC::AM()) audio->SePlay(AudioManager::SE_INDEX::CRACKER);
}
}  // namespace

// A word's index is also its voice offset, so reordering either word list changes which voice goes
// with which word.
const std::array<std::string, 8> MiniGameResult::wordList_0{
    "パーフェクト！", "絶好調！", "余裕だな！", "狙いどおり！", "やったぜ！", "こんなもんかな", "よし！", "ラッキー！"};
const std::array<std::string, 5> MiniGameResult::wordList_1{"ドンマイ！", "意外と\n難しいな…", "次は外さない！",
                                                             "力みすぎた…", "こういう日\nもあるさ"};
const char* const MiniGameResult::FIXED_WORD = "まぁまぁだな";

const MiniGameResult::Band& MiniGameResult::GetBand(int points) {
  // Bands must stay in ascending order because the first match wins. The limit is exclusive: 99
  // takes the first band and 100 the second.
  for (const Band& band : kBands)
    if (points < band.below) return band;
  // Only INT_MAX itself gets here, as it is not below the last limit.
  return kBands.back();
}

std::string MiniGameResult::ScoreText(int points) {
  return "<color=#FFE648>" + std::to_string(points) + "<size=750>P</color> 獲得!";
}

void MiniGameResult::ShowResult(int getTotalPoint) {
  if (scoreText) scoreText->SetText(ScoreText(getTotalPoint));
  // Points are added on every call, so this should run once per game. It comes before the total is
  // read, so the total shown includes them.
  GameSaveData::AddHavePoint(getTotalPoint, true);
  if (pointText) pointText->SetText(std::to_string(GameSaveData::GetHavePoint()) + " P");
  const Band& band = GetBand(getTotalPoint);
  SayComment(band);
  if (band.winEffect) PlayWinEffect();
  if (auto guide = CharacterManager::Instance(); guide && charaAnchor)
    guide->Show(1, charaAnchor->transform().position(), band.face, CHARA_SCALE, false);
  if (resultObj) resultObj->SetActive(true);
}

void MiniGameResult::SayComment(const Band& band) {
  auto guide = CharacterManager::Instance();
  // A fixed band skips the random draw and pairs its one phrase with its own voice.
  if (band.fixed) {
    if (guide) guide->ShowWord(FIXED_WORD);
    if (auto audio = CAC::AM()) audio->VoicePlay(AudioManager::VOICE_BOY_INDEX::NORMAL_0);
    return;
  }
  // The upper bound is exclusive, hence the + 1: a band of 1 to 4 draws from Range(1, 5), giving
  // 1, 2, 3 or 4.
  int index = engine::Random::Range(band.first, band.last + 1);
  const std::string& word = band.list == 0 ? wordList_0[static_cast<std::size_t>(index)] : wordList_1[static_cast<std::size_t>(index)];
  if (guide) guide->ShowWord(word);
  PlayVoice(index, band.voice);
}

void MiniGameResult::HideResult() {
  if (resultObj) resultObj->SetActive(false);
}

void MiniGameResult::OnDisable() {
  // The word is shown by the shared guide rather than by the result panel, so it is hidden
  // separately when this component is disabled.
  if (auto guide = CharacterManager::Instance()) guide->HideWord();
}

void MiniGameResult::PlayVoice(int wordNo, VoiceType type) {
  if (auto audio = CAC::AM())
    audio->VoicePlay(static_cast<AudioManager::VOICE_BOY_INDEX>(static_cast<int>(type) + wordNo));
}

void MiniGameResult::PlayWinEffect() {
  if (confettiEffect) confettiEffect->Play();
  if (crackerEffect) crackerEffect->Play();
  PlayCracker();
  // The cracker sounds a second time after CRACKER_AGAIN.
  Invoke("PlayCracker", CRACKER_AGAIN, [] { PlayCracker(); });
}

void MiniGameResult::StopWinEffect() {
  if (confettiEffect) confettiEffect->Stop();
  if (crackerEffect) crackerEffect->Stop();
}

void MiniGameResult::ClickTitleButton() {
  auto manager = SceneManager::Instance();
  // Presses during a fade are ignored, so a double press cannot request the scene twice once the
  // fade has begun.
  if (!manager || manager->GetFadeFlg()) return;
  manager->NextScene(SceneManager::SceneType::TITLE);
  if (auto audio = CAC::AM()) audio->SePlay(AudioManager::SE_INDEX::BUTTON_COMMON);
}

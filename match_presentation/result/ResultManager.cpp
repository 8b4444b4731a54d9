/*
 * Runs the end-of-match screen: Open takes the result from the referee, fills the score table and
 * the scorer columns, adapts the buttons to the game mode and starts the effect, sound and voices.
 * In the online mode that production waits for the backend's answer, and a failure opens a dialog
 * from which the result can be sent again. Open also registers LayerEnd as the layer's close
 * callback, and the click handlers use that registration to tell whether this screen is the
 * current layer.
 */
#include "match_presentation/result/ResultManager.h"

#include <algorithm>

#include "data/save/GameSaveData.h"
#include "data/school/SchoolData.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/math/Quaternion.h"
#include "engine/prefs/PreferenceStore.h"
#include "framework/audio/AudioManager.h"
#include "framework/dialogs/DM.h"
#include "match/context/MatchChara.h"
#include "match/context/MatchContext.h"
#include "match/referee/MainGameManager.h"

namespace {

using Mode = GameSaveData::MainGameMode;
using Scene = SceneManager::SceneType;
using SE = AudioManager::SE_INDEX;
using Voice = AudioManager::VOICE_GIRL_INDEX;

bool IsMode(Mode mode) { return GameSaveData::CheckSelectMainGameMode(mode); }

// Without a scene manager the request is dropped; the audio helpers below treat a missing audio
// manager the same way.
void GoTo(Scene scene) {
  if (auto manager = SceneManager::Instance()) manager->NextScene(scene, SceneManager::FadeType::OUT);
}

void PlaySe(SE index) {
  if (auto audio = AudioManager::Instance()) audio->SePlay(index);
}

void PlayVoice(Voice index, float delay) {
  if (auto audio = AudioManager::Instance()) audio->VoicePlay(index, false, 0, 1, 1, delay);
}

void StopSchoolChime() {
  if (auto audio = AudioManager::Instance()) audio->BgmStop(AudioManager::BGM_INDEX::SCHOOL_CHIME, true);
}

void Append(engine::RichLabel* label, const std::string& text) {
  if (label) label->SetText(label->text() + text);
}

// Both sides' sets won: the score the tournament records and the online battle sends.
std::array<int, 2> SetsWon(const MainGameManager* referee) {
  if (!referee) return {0, 0};
  return {referee->GetGetSetNum(0), referee->GetGetSetNum(1)};
}

// The points each side scored over the match, as the battle report counts them (the server
// takes 0 to 99).
std::array<int, 2> TotalScores(const MainGameManager* referee) {
  // Nine sets are asked for whether or not they were played, so GetScore has to accept set numbers
  // 0 to 8. The cap applies to the sum, not to a single set: 40 + 38 + 35 = 113 is reported as 99.
  constexpr int kMaxSets = 9;
  constexpr int kReportMax = 99;
  std::array<int, 2> total{0, 0};
  if (!referee) return total;
  for (int team = 0; team < 2; ++team) {
    for (int set = 0; set < kMaxSets; ++set) total[team] += referee->GetScore(team, set);
    total[team] = std::min(total[team], kReportMax);
  }
  return total;
}

}  // namespace

const MainGameManager* ResultManager::Referee() const { return context ? context->referee : nullptr; }

// The order matters: SetUpByMode stores or sends resultData and ShowProduction picks the effect
// from it, so it is set before either runs.
void ResultManager::Open() {
  if (auto manager = SceneManager::Instance())
    manager->AddNowLayerCloseCallBack(SceneManager::LayerClose(this, &ResultManager::LayerEnd));
  const MainGameManager* referee = Referee();
  // The referee's number is cast straight to ResultData, so the two must keep the same values;
  // with no referee the 0 means WIN.
  resultData = static_cast<ResultData>(referee ? referee->GetResultData() : 0);
  if (scoreTable) {
    scoreTable->context = context;
    scoreTable->SettingScoreData(false);
  }
  SettingGoalData();
  SetUpByMode();
  ShowProduction();
  if (auto audio = AudioManager::Instance()) audio->BgmStop(AudioManager::BGM_INDEX::MAIN_GAME, true);
}

// Builds the scorer columns by appending in ranking order. A scorer adds a row to the columns of
// the scorer's own team, while the two shared columns get a line break between any two scorers: a
// ranking of team 0, 1, 0 gives team 0 two rows and team 1 one.
void ResultManager::SettingGoalData() {
  std::vector<engine::RichLabel*> lists{outMinutesList.get(), teamNameList.get(), getPointList[0].get(),
                                        getPointList[1].get(), charaNameList[0].get(), charaNameList[1].get()};
  // Append adds to what a label already holds, so earlier text has to be cleared first.
  for (auto* list : lists) {
    if (list) list->SetText("");
  }
  if (const MainGameManager* referee = Referee()) {
    const CharaScore& score = referee->GetPointHistory();
    std::vector<const MatchChara*> ranking = score.GetPointRanking();
    for (std::size_t i = 0; i < ranking.size(); ++i) {
      // Any team number other than 1 counts as 0, which keeps the index inside the two-element
      // arrays.
      int team = ranking[i]->GetTeamNo() == 1 ? 1 : 0;
      Append(getPointList[team].get(), std::to_string(score.CharaGetPoint(ranking[i])) + "点");
      Append(charaNameList[team].get(), ranking[i]->GetCharaName());
      // Line breaks go between scorers, so none follows the last one.
      if (i + 1 == ranking.size()) break;
      for (auto* list : {outMinutesList.get(), getPointList[team].get(), teamNameList.get(), charaNameList[team].get()})
        Append(list, "\n");
    }
  }
  for (int team = 0; team < 2; ++team) {
    if (schoolNameText[team]) schoolNameText[team]->SetText(SchoolData::GetCommonSchoolName(team, false));
  }
  // Done after the columns are filled, because the preferred height follows from the text.
  if (outCharaListScroll && getPointList[0]) {
    outCharaListScroll->SetEndAnchorPos(0.0f, getPointList[0]->preferredHeight() / 2, 0.0f);
  }
}

// Closes the gap the retry button leaves. The template puts the three buttons at -226, 0 and 226
// in the row, so moving the row to 113 sets the return and title buttons at -113 and 113, centred
// as a pair.
void ResultManager::HideRetryRow() {
  if (retryButton) retryButton->SetActive(false);
  if (btnAnchor) {
    engine::Vector3 p = btnAnchor->transform().localPosition();
    btnAnchor->transform().SetLocalPosition({BUTTON_ROW_X, p.y, p.z});
  }
  if (rtnButton) rtnButton->SetActive(true);
}

void ResultManager::SetUpByMode() {
  std::array<int, 2> sets = SetsWon(Referee());
  if (IsMode(Mode::TOURNAMENT)) {
    GameSaveData::SetTournamentBattleResult(sets[0], sets[1], -1, -1, GameSaveData::TournamentType::MAX, true, true);
    if (titleButton) titleButton->SetActive(false);
    HideRetryRow();
  } else if (IsMode(Mode::NETWORK)) {
    // Saved at once: the online screen reads it when it is shown again, even after a restart.
    engine::PreferenceStore& prefs = engine::PreferenceStore::Current();
    prefs.SetInt(DEFINE_BATTLE_RESULT, static_cast<int>(resultData));
    prefs.Save();
    HideRetryRow();
    StartOnlineResultNetwork();
  }
}

void ResultManager::ShowProduction() {
  // StartOnlineResultNetwork starts the online production once the answer is in; starting it here
  // too would play it before the result is accepted, and then again.
  if (IsMode(Mode::NETWORK)) return;
  if (IsMode(Mode::MULTI)) {
    ShowMultiProduction();
    return;
  }
  if (IsMode(Mode::SINGLE) && resultData == ResultData::WIN && showReview) showReview();
  ShowResultProduction();
}

// Gives null when there is no anchor or the index lies outside the name list, so a caller that
// uses the effect has to test it first.
engine::GameObject* ResultManager::BuildEffect(int index) {
  if (!effectAnchor || index < 0 || index >= static_cast<int>(resultEffectName.size())) return nullptr;
  return gameObject().engine().templates().Instantiate(resultEffectName[index], effectAnchor->transform().position(),
                                                       engine::Quaternion::identity(), effectAnchor.get());
}

void ResultManager::ShowMultiProduction() {
  int winner = resultData == ResultData::WIN ? 0 : 1;
  if (playerMarkBig) {
    playerMarkBig->gameObject().SetActive(true);
    std::string name = playerMarkBig->currentName();
    // The winner's mark is reached through the sprite's name: each '0' in it becomes the winner's
    // digit, so mark_player_0 turns into mark_player_1 for side 1 and stays unchanged for side 0.
    // A renamed sprite must keep exactly that one 0.
    for (char& c : name) {
      if (c == '0') c = static_cast<char>('0' + winner);
    }
    playerMarkBig->SetSprite(name);
  }
  if (effectAnchor) {
    // The shift is relative, taking the template's x of 0 to 111, and it has to precede
    // BuildEffect, which reads the anchor's position when it creates the effect.
    engine::Vector3 p = effectAnchor->transform().localPosition();
    effectAnchor->transform().SetLocalPosition({p.x + MULTI_EFFECT_SHIFT, p.y, p.z});
  }
  if (engine::GameObject* effect = BuildEffect(isPerfect ? PERFECT_EFFECT_INDEX : 0))
    effect->transform().SetLocalScale({0.85f, 0.85f, 1.0f});
  // The delays order the two voices: the player is named at 3.4, the verdict follows at 4.0.
  PlayVoice(winner == 0 ? Voice::ONE_PLAYER : Voice::TWO_PLAYER, 3.4f);
  PlayVoice(isPerfect ? Voice::PERFECT : Voice::RESULT_WIN, 4.0f);
  PlaySe(SE::MULTI_RESULT);
}

void ResultManager::ShowResultProduction() {
  if (resultData == ResultData::LOSE) {
    PlaySe(SE::LOSE);
    BuildEffect(1);
    PlayVoice(Voice::RESULT_LOSE, 3.5f);
    return;
  }
  PlaySe(SE::WIN);
  BuildEffect(isPerfect ? PERFECT_EFFECT_INDEX : 0);
  PlayVoice(isPerfect ? Voice::PERFECT_GAME : Voice::RESULT_WIN, 2.5f);
}

// Each send has its own failure flag: after a failure it ignores every later answer.
void ResultManager::StartOnlineResultNetwork() {
  // The flag sits behind a shared pointer because copying the callback into a std::function copies
  // its captures: all copies must see one failure, which a bool captured by value would not give
  // them.
  auto failed = std::make_shared<bool>(false);
  engine::Ref<ResultManager> self(*this);
  // Any code other than RESULT_FALSE counts as success and starts the production.
  auto answer = [self, failed](int result) {
    if (!self || *failed) return;
    if (result == RESULT_FALSE) {
      *failed = true;
      self->ShowNetworkFailure();
      return;
    }
    self->ShowResultProduction();
  };
  std::array<int, 2> scores = TotalScores(Referee());
  if (!callBattleResult) {
    // With no backend call installed the answer is given here as a failure, so the player still
    // gets the dialog and its way out.
    answer(RESULT_FALSE);
    return;
  }
  callBattleResult(static_cast<int>(resultData), scores[0], scores[1], answer);
}

// Callbacks and captions are listed in the same order: the first leads to the title, the second
// sends again with a new failure flag and newly summed scores.
void ResultManager::ShowNetworkFailure() {
  auto dialog = DM::Instance();
  if (!dialog) return;
  engine::Ref<ResultManager> self(*this);
  dialog->OpenDialog({DM::PARAM_LIST::DIALOG_TEXT, std::string("通信に失敗しました\n通信環境のよい場所\nでお試しください"),
                      DM::PARAM_LIST::SHOW_BACK_FADE, true, DM::PARAM_LIST::CALL_BACK,
                      DM::List({DM::CallBack([] { GoTo(Scene::TITLE); }), DM::CallBack([self] {
                                  if (self) self->StartOnlineResultNetwork();
                                })}),
                      DM::PARAM_LIST::BUTTON_TEXT, DM::List({"タイトル", "リトライ"})});
}

// The registered close callback doubles as the mark of the current layer: while another layer's
// callback is the current one, the comparison fails and clicks here do nothing.
bool ResultManager::IsActive() {
  auto manager = SceneManager::Instance();
  return manager && manager->GetNowLayerCloseCallBack() == SceneManager::LayerClose(this, &ResultManager::LayerEnd);
}

// Closing the layer leads to the same scene as the return button.
void ResultManager::LayerEnd(SceneManager::LayerCloseType) { ReturnScene(); }

void ResultManager::ReturnScene() {
  if (IsMode(Mode::NETWORK)) {
    GoTo(Scene::ONLINE_BATTLE);
  } else if (IsMode(Mode::TOURNAMENT)) {
    GoTo(Scene::TOURNAMENT);
  } else {
    GoTo(Scene::TITLE);
  }
  StopSchoolChime();
}

// btnClickInterval starts at 0.5 and Update takes the frame time off it, so early clicks are
// ignored; at 30 frames per second that lasts about 15 updates.
bool ResultManager::CanClick() { return IsActive() && btnClickInterval <= 0.0f; }

void ResultManager::ClickRtnButton() {
  if (!CanClick()) return;
  ReturnScene();
  PlaySe(SE::BUTTON_COMMON);
}

void ResultManager::ClickTitleButton() {
  if (!CanClick()) return;
  GoTo(Scene::TITLE);
  PlaySe(SE::BUTTON_COMMON);
  StopSchoolChime();
}

void ResultManager::ClickRetryButton() {
  if (!CanClick()) return;
  GoTo(Scene::MAIN_GAME);
  PlaySe(SE::BUTTON_COMMON);
  StopSchoolChime();
}

void ResultManager::ClickLineButton() {
  if (!CanClick()) return;
  if (shareToLine) shareToLine();
  PlaySe(SE::BUTTON_COMMON);
}

void ResultManager::ClickTwitterButton() {
  if (!CanClick()) return;
  if (shareToTwitter) shareToTwitter();
  PlaySe(SE::BUTTON_COMMON);
}

void ResultManager::Update() { btnClickInterval -= engine::Time::DeltaTime(); }

void ResultManager::OnDisable() { CancelInvoke(); }

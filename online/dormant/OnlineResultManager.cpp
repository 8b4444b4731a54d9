/*
 * Shows the outcome of an online match: the court, a win or lose picture with its animation and
 * effect, and both schools' names and titles. Enabling the layer registers LayerEnd with the scene
 * manager as the current close callback, and the buttons answer only while that callback is still
 * the current one. Open reads the court and the result from the game's save data and starts the
 * timed parts, most of which wait a second so that they begin together. Closing by either way
 * leads back to the online scene.
 */
#include "online/dormant/OnlineResultManager.h"

#include <cstdio>

#include "backend/CloudNetwork.h"
#include "data/save/GameSaveData.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/render/ParticleSystem.h"
#include "engine/sprite/RichText.h"
#include "engine/sprite/TextMesh.h"
#include "engine/tween/Tween.h"
#include "framework/audio/AudioManager.h"
#include "framework/widgets/ClippedSpriteController.h"
#include "framework/widgets/SpriteController.h"
#include "online/cards/ProfileCardText.h"
#include "online/profile/OnlineUserData.h"
#include "framework/widgets/TitleWidgets.h"
#include "title/share/PostShare.h"

void OnlineResultManager::OnEnable() { OpenLayer(); }

void OnlineResultManager::OpenLayer() {
  if (auto manager = SceneManager::Instance()) {
    manager->AddNowLayerCloseCallBack(SceneManager::LayerClose(this, &OnlineResultManager::LayerEnd));
  }
}

void OnlineResultManager::LayerEnd(SceneManager::LayerCloseType) { ReturnOnlineHome(); }

void OnlineResultManager::ReturnOnlineHome() {
  if (auto manager = SceneManager::Instance()) manager->NextScene(SceneManager::SceneType::ONLINE_BATTLE, SceneManager::FadeType::OUT);
}

bool OnlineResultManager::IsActive() {
  auto manager = SceneManager::Instance();
  // Compares the current callback with a fresh one made from the same object and method. Once
  // another layer has registered its own, the two differ and this layer's buttons do nothing.
  return manager &&
         manager->GetNowLayerCloseCallBack() == SceneManager::LayerClose(this, &OnlineResultManager::LayerEnd);
}

void OnlineResultManager::ClickCloseButton() {
  if (!IsActive()) return;
  ReturnOnlineHome();
  PlayButtonSound();
}

void OnlineResultManager::ClickTwitterButton() {
  if (!IsActive()) return;
  PostShare::ToTwitter("", "");
  PlayButtonSound();
}

void OnlineResultManager::ClickLineButton() {
  if (!IsActive()) return;
  PostShare::ToLINE("");
  PlayButtonSound();
}

// Puts a new court number into a texture name: "result_area03" with area 7 has "area" at 7, takes
// "03" as the old number and becomes "result_area07". Each "03" in the name is replaced, not just
// the one after "area".
std::string OnlineResultManager::AreaTextureName(const std::string& name, int areaNumber) {
  const size_t at = name.find("area");
  // Needs the four letters and two more characters; a name without them comes back unchanged.
  if (at == std::string::npos || at + 6 > name.size()) return name;
  const std::string old = name.substr(at + 4, 2);
  char buffer[16];
  std::snprintf(buffer, sizeof buffer, "%02d", areaNumber);
  const std::string digits = buffer;
  std::string renamed = name;
  // The search goes on behind the digits just written. Otherwise replacing "03" with "03" would
  // find the same place again and loop forever.
  for (size_t pos = renamed.find(old); pos != std::string::npos; pos = renamed.find(old, pos + digits.size())) {
    renamed.replace(pos, old.size(), digits);
  }
  return renamed;
}

std::string OnlineResultManager::TitleText(const TeamData& team) {
  // The numbers come from a team record, so each is clamped by its own table's limit before it is
  // used as an index.
  const int first = ProfileCardText::Clamp(team.achieve1, OnlineUserData::ACHIEVE_NUM);
  const int second = ProfileCardText::Clamp(team.achieve2, OnlineUserData::ACHIEVE_NUM);
  const int link = ProfileCardText::Clamp(team.achieveLink, OnlineUserData::ACHIEVE_LINK_NUM);
  return std::string(OnlineUserData::AchiveList[first][0]) + std::string(OnlineUserData::AchiveLinkList[link]) +
         std::string(OnlineUserData::AchiveList[second][0]);
}

void OnlineResultManager::ShowCourt() {
  if (!areaName) return;
  // The new name is worked out from the name part alone and given to both parts, so they show the
  // same court.
  const std::string renamed = AreaTextureName(areaName->TextureName(), GameSaveData::GetSelectArea());
  areaName->SetTextureName(renamed);
  if (areaNo) areaNo->SetTextureName(renamed);
}

void OnlineResultManager::PopFinalResult() {
  if (!finalResultText) return;
  engine::Transform& pop = finalResultText->transform();
  // Read before the height is set to 0, because it is also the size the tween grows back to.
  const engine::Vector3 scale = pop.localScale();
  pop.SetLocalScale({scale.x, 0.0f, scale.z});
  engine::Tween::ScaleTo(*finalResultText, scale).Time(0.5f).Delay(0.2f).Ease(engine::EaseType::easeOutBack);
}

void OnlineResultManager::Open() {
  ShowCourt();
  PopFinalResult();
  const int result = GameSaveData::GetNetworkResult();
  engine::Log::Write(LOG_TAG, "win..:" + std::to_string(result));
  // Only 0 is a win; any other result takes the losing branch and is stored as 1.
  const bool win = result == 0;
  if (resultSprite) resultSprite->SetTextureName(win ? "text_win" : "text_lose");
  // Kept in memory only; the match's own result screen flushes the store.
  engine::PreferenceStore::Current().SetInt(DEFINE_BATTLE_RESULT, win ? 0 : 1);
  if (win) {
    PlayWinProduction();
  } else {
    PlayLoseProduction();
  }
  // The effect waits one second, the same delay as the picture's tweens, so both start together.
  StartRoutine(PlayResultEffect(1.0f, win ? WIN_EFFECT : LOSE_EFFECT));
  const engine::Ref<engine::ParticleSystem>& back = win ? backWinEffect : backEffect;
  if (back) back->gameObject().SetActive(true);
  // The player's own row gets "c" for a win and "e" for a loss, and the rival's row the opposite.
  if (resultMark[0]) resultMark[0]->SetTextureName(win ? "c" : "e");
  if (resultMark[1]) resultMark[1]->SetTextureName(win ? "e" : "c");
  engine::Log::Write(LOG_TAG, win ? "勝利" : "敗北");
  ShowSchools();
}

void OnlineResultManager::ShowSchools() {
  auto client = CloudNetwork::Instance();
  // Without a client there are no team records, and the rows keep the texts they had.
  if (!client) return;
  const TeamData* teams[2] = {&client->Own().myData, &client->Rival().rivalData};
  for (int i = 0; i < 2; ++i) {
    // Both names come from backend records: plain text within the game's name length.
    if (playerNameText[i]) playerNameText[i]->SetText(ProfileCardText::PeerName(teams[i]->schoolName));
    if (achieveNameText[i]) achieveNameText[i]->SetText(TitleText(*teams[i]));
  }
}

void OnlineResultManager::PlayWinProduction() {
  if (!resultSprite) return;
  engine::GameObject& picture = resultSprite->gameObject();
  // The picture has no size during the tween's one-second delay, so it stays hidden until it pops
  // up.
  picture.transform().SetLocalScale({0.0f, 0.0f, 1.0f});
  engine::Tween::ScaleTo(picture, {1.0f, 1.0f, 1.0f}, engine::Axes::XY)
      .Time(0.5f)
      .Delay(1.0f)
      .Ease(engine::EaseType::easeOutBack);
  // -1080 degrees are three full turns. The spin shares the growth's delay and length, so the
  // picture is upright when it reaches full size.
  engine::Tween::RotateTo(picture, {0.0f, 0.0f, -1080.0f}, engine::Axes::Z).Time(0.5f).Delay(1.0f);
}

void OnlineResultManager::PlayLoseProduction() {
  if (!resultSprite) return;
  // Set at once because the tween waits a second before it starts; until then the picture would
  // show at full strength.
  SetFadeAlpha(0.0f);
  // The tween calls back on later frames, so it holds a Ref and skips the fade if the layer is
  // gone.
  engine::Ref<OnlineResultManager> self(*this);
  engine::Tween::ValueTo(&gameObject(), 0.0f, 1.0f,
                         [self](float value) {
                           if (self) self->SetFadeAlpha(value);
                         })
      .Time(1.0f)
      .Delay(1.0f)
      .Ease(engine::EaseType::linear);
}

void OnlineResultManager::PlayDrawProduction() {
  if (!resultSprite) return;
  engine::GameObject& picture = resultSprite->gameObject();
  picture.transform().SetLocalScale({0.0f, 0.0f, 1.0f});
  engine::Tween::ScaleTo(picture, {1.0f, 1.0f, 1.0f}, engine::Axes::XY).Time(0.3f).Delay(1.0f);
  // Starts together with the growth but lasts 1 second instead of 0.3, so the picture goes on
  // shaking for 0.7 seconds at full size.
  engine::Tween::System().ShakePosition(picture, {12.0f, 12.0f, 0.0f}, engine::Axes::XY).Time(1.0f).Delay(1.0f);
}

void OnlineResultManager::SetFadeAlpha(float value) {
  if (resultSprite) resultSprite->SetColor({1.0f, 1.0f, 1.0f, value});
}

engine::Routine OnlineResultManager::PlayResultEffect(float waitTime, int effectNo) {
  co_await engine::Wait(waitTime);
  if (effectNo < 0 || effectNo >= static_cast<int>(resultEffect.size())) co_return;
  const engine::Ref<engine::ParticleSystem>& effect = resultEffect[static_cast<size_t>(effectNo)];
  // Tested after the wait, since these objects can go away during it.
  if (!effect || !resultSprite || !resultEffectAnchor) co_return;
  // The copy goes under the result picture's parent. Under the inactive parent of the originals it
  // would stay hidden even when switched on.
  engine::GameObject* copy =
      gameObject().engine().templates().Clone(effect->gameObject(), resultSprite->gameObject().parent());
  if (copy) {
    copy->transform().SetPosition(resultEffectAnchor->transform().position());
    copy->transform().SetRotation(engine::Quaternion::identity());
    copy->SetActive(true);
  }
  if (effectNo <= 2) {
    if (auto audio = AudioManager::Instance()) audio->SePlay(AudioManager::SE_INDEX::CHEER_JOY);
  }
}

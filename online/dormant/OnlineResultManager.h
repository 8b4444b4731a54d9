#pragma once
#include <array>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "framework/screens/SceneManager.h"
#include "framework/store/PreferenceKeys.h"

class ClippedSpriteController;
class SpriteController;
struct TeamData;
namespace engine {
class GameObject;
class ParticleSystem;
class TextMesh;
}  // namespace engine

// A result layer for an online battle: the court plate, the win or lose picture with its
// production and effects, both schools' names and titles, a way back to the online screen and
// two share buttons. Online battles end on the match's own result screen, so nothing opens it.
class OnlineResultManager : public engine::Component {
 public:
  static constexpr const char* LOG_TAG = "OnlineResultManager";
  // The template carries the class name, as the log lines do.
  static constexpr const char* TEMPLATE_NAME = LOG_TAG;
  static constexpr const char* DEFINE_BATTLE_RESULT = PreferenceKeys::DEFINE_BATTLE_RESULT;
  static constexpr int WIN_EFFECT = 0;
  static constexpr int LOSE_EFFECT = 1;

  // Set by the layer's builder.
  engine::Ref<ClippedSpriteController> areaNo;
  engine::Ref<ClippedSpriteController> areaName;
  engine::Ref<SpriteController> resultSprite;
  // [0] the player's school, [1] the rival's.
  std::array<engine::Ref<engine::TextMesh>, 2> playerNameText;
  std::array<engine::Ref<engine::TextMesh>, 2> achieveNameText;
  std::array<engine::Ref<SpriteController>, 2> resultMark;
  engine::Ref<engine::GameObject> finalResultText;
  std::vector<engine::Ref<engine::ParticleSystem>> resultEffect;
  engine::Ref<engine::GameObject> resultEffectAnchor;
  engine::Ref<engine::ParticleSystem> backWinEffect;
  engine::Ref<engine::ParticleSystem> backEffect;

  void OnEnable() override;
  void OpenLayer();
  void LayerEnd(SceneManager::LayerCloseType closeType);
  void ReturnOnlineHome();
  bool IsActive();
  void Open();
  void ClickCloseButton();
  void ClickTwitterButton();
  void ClickLineButton();
  void PlayWinProduction();
  void PlayLoseProduction();
  void PlayDrawProduction();
  void SetFadeAlpha(float value);
  engine::Routine PlayResultEffect(float waitTime, int effectNo);

  // The court plate's picture for court `areaNumber`: the two characters after "area" replaced,
  // wherever they occur, by the number in two digits. A name without them is kept.
  static std::string AreaTextureName(const std::string& name, int areaNumber);
  // The title as the cards read it: first word, link word, second word; unknown indices read as
  // the empty word.
  static std::string TitleText(const TeamData& team);

 private:
  void ShowCourt();
  void PopFinalResult();
  void ShowSchools();
};

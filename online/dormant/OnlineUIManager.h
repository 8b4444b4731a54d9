#pragma once
#include <array>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "framework/store/PreferenceKeys.h"

class SlicedSpriteController;
class SpriteController;
namespace engine {
class GameObject;
class TextMesh;
}  // namespace engine

// An overlay for the online battle: the turn cut-in, the two schools' name plates that slide to
// a place set by the length of their texts, a greeting bubble per side and the round cut-ins.
// Nothing in the match drives it yet.
class OnlineUIManager : public engine::Component {
 public:
  static constexpr float WORD_INTERVAL_TIME = 1.0f;
  static constexpr float WORD_ALPHA_SPEED = 5.0f;
  static constexpr float PLATE_MOVE_TIME = 1.5f;
  // The plates' places: the rival's from 260 down to 0, the player's from −250 up to −20.
  static constexpr float RIVAL_PLATE_X = 260.0f;
  static constexpr float MY_PLATE_X = -250.0f;
  static constexpr float MY_PLATE_MAX_X = -20.0f;
  static constexpr const char* PREF_RIVAL_NAME = PreferenceKeys::PREF_RIVAL_NAME;
  static constexpr const char* PREF_RIVAL_ACHIEVE = PreferenceKeys::PREF_RIVAL_ACHIEVE;
  static constexpr const char* PREF_MY_NAME = PreferenceKeys::PREF_MY_NAME;
  static constexpr const char* PREF_MY_ACHIEVE = PreferenceKeys::PREF_MY_ACHIEVE;

  struct WORD_DATA {
    const char* word_jp;
    const char* word_en;
  };
  static const std::array<WORD_DATA, 14> WordData;

  // Set by the overlay's builder.
  engine::Ref<engine::GameObject> turnCutInObj;
  engine::Ref<engine::GameObject> enemyNameObj;
  engine::Ref<engine::GameObject> myNameObj;
  engine::Ref<engine::GameObject> wordObj;
  engine::Ref<engine::GameObject> roundCutInObj;
  engine::Ref<engine::GameObject> finalRoundObj;

  // Found when the overlay starts.
  engine::Ref<SpriteController> turnCutInSprite;
  std::array<engine::Ref<SlicedSpriteController>, 2> wordSprite;
  std::array<bool, 2> wordFlg{};
  std::array<float, 2> wordIntervalTime{};
  std::array<float, 2> wordAlpha{};
  engine::Ref<SpriteController> roundFrameSprite;
  engine::Ref<SpriteController> roundValueSprite;
  engine::Ref<SpriteController> roundTextSprite;
  engine::Ref<SpriteController> roundFinalSprite;
  int roundCount = 1;
  // Found when the plates are shown.
  engine::Ref<engine::TextMesh> enemyNameText;
  engine::Ref<engine::TextMesh> enemyAchieveNameText;
  engine::Ref<engine::TextMesh> myNameText;
  engine::Ref<engine::TextMesh> myAchieveNameText;

  void Start() override;
  void Update() override;

  void SetActiveTurnCutIn(bool value, int playerNo = 0);
  void SetTurnCutInAlpha(float alpha);
  void SetActivePlayerName(bool value);
  static float GetTextMeshWidth(const engine::TextMesh& mesh);
  void ShowWord(int playerNo);
  void HideWord();
  void ShowRoundCutIn(bool startFlg);
  engine::Routine ShowStartCutIn(float waitTime);
  engine::Routine HideStartCutIn(float waitTime);
  engine::Routine MoveRoundCutIn0(float waitTime);

 private:
  struct PlateRule {
    float start;
    float nameFactor;
    float titleFactor;
    float min;
    float max;
  };
  static const PlateRule RIVAL_PLATE;
  static const PlateRule MY_PLATE;

  void FadeWord(int side, float dt);
  void FindPlateTexts();
  // Fills one plate and slides it to the place its deciding text gives.
  static void ShowPlate(engine::GameObject& plate, engine::TextMesh& name, engine::TextMesh& title,
                        const std::string& nameValue, const std::string& titleValue, const PlateRule& rule);
  engine::GameObject* RoundFrame() const;
};

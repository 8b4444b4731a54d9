#pragma once
#include <array>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "online/OnlineLayer.h"
#include "online/select/SelectPanels.h"

class BatListManager;
class OnlineSelectList;
class ParamGauge;
namespace engine {
class GameObject;
class Sprite;
class TextMesh;
}  // namespace engine

// The racket browse layer: the rackets owned in the base colour, twelve cells to a page, and a
// large preview of the tapped one with its name and rarity marks. It saves nothing; its only
// way out leads back to the registration layer.
class OnlineSelect : public OnlineLayer {
 public:
  enum class PLAYER_TYPE { NONE = -1, PLAYER_1 = 0, PLAYER_2 = 1, PLAYER_3 = 2, PLAYER_4 = 3 };

  static constexpr int CELL_NUM = 12;
  static constexpr int RARITY_NUM = 5;
  static constexpr float SHOW_DELAY = 0.5f;
  static constexpr float POWER_ANIM_TIME = 0.2f;
  static constexpr float CONTROL_ANIM_TIME = 0.3f;
  static constexpr float RARITY_ANIM_TIME = 0.3f;
  static constexpr float RARITY_ANIM_INTERVAL = 0.08f;
  // Marks wait this far above their rest places before they drop in.
  static constexpr float RARITY_DROP = 20.0f;
  static constexpr float PREVIEW_SCALE = 0.6f;
  static constexpr float PREVIEW_OFFSET = 2.2f;
  static constexpr engine::Color RARITY_COLOR{0.98f, 0.88f, 0.07f, 1.0f};

  OnlineSelect();

  // Set by the layer's builder.
  std::array<engine::Ref<OnlineSelectList>, CELL_NUM> onlineSelectList;
  engine::Ref<engine::Sprite> selectObjRenderer;
  engine::Ref<engine::GameObject> textFrame;
  engine::Ref<engine::GameObject> eraserFrame;
  engine::Ref<engine::GameObject> selectFrame;
  engine::Ref<engine::GameObject> buttonFrame;
  engine::Ref<engine::GameObject> selectRacketAnchor;
  engine::Ref<BatListManager> racketListManager;
  engine::Ref<engine::TextMesh> racketNameText;
  engine::Ref<engine::TextMesh> power;
  engine::Ref<ParamGauge> controlGauge;
  std::array<engine::Ref<engine::TextMesh>, RARITY_NUM> rarity;

  std::vector<int> openPenList;
  int page = 0;
  int pageMax = 0;
  // One preview model per racket row, made on its first preview.
  std::vector<engine::Ref<engine::GameObject>> selectPenObj;
  int nowAnimRarityNo = 0;
  std::array<engine::Vector3, RARITY_NUM> rarityDefaultPos{};

  void Show() override;
  void Hide(float time) override;

  void ClickReturn();
  void ClickChange();
  void ClickArrowRight();
  void ClickArrowRight2();
  void ClickArrowLeft();
  void ClickArrowLeft2();
  // `i`: the cell's place on the page, 0 to 11.
  void ClickList(int i);
  void ClickAbilityHelpButton();

  void ChangePage();
  void CreateSelectPen(int _no);
  void AnimationRarity(int _rarity);
  void SetRarityAlpha(int i, float _value);
  void AnimationPower(float _power);
  void AnimationControl(float _control);

 private:
  void ShowInvoke();
  void ListOwnedRackets();
  void TurnPage(int newPage);
  void ShowOnly(int _no);
  engine::GameObject* MakePreview(int _no);
  SelectPanels::Panels Panels() const;
};

/*
 * Plays the reveal of drawn prizes as timed routines over scene objects that are built elsewhere
 * and handed in through the public references. For a five-fold draw Show5Item takes the indices 0
 * to 4: index 0 opens the layer, and index 4 goes on to the line-up. The private references hold
 * models made at run time, such as the copies the detail view clones and later destroys. The
 * boolean flags link taps, drags and routines, so a routine that changes one decides which input
 * is accepted next.
 */
#pragma once
#include <array>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/render/ParticleSystem.h"
#include "engine/sprite/RichLabel.h"
#include "engine/sprite/SlicedSprite.h"
#include "engine/sprite/Sprite.h"
#include "framework/screens/SceneManager.h"
#include "gacha/screen/GachaDrawRule.h"

class CharaUniform;
class HavePointDisplay;
class ObjectStress;
class PositionCheckPlayerData;
class Scene_Gacha;

// The layer that shows what a draw yielded once its capsule has burst: the prize model, its name,
// description and stars, the draw-again, title and free-points buttons; for a five-fold draw each
// prize in turn, then the line-up of five with its detail view, where a uniform turns under the
// finger. It decides nothing: the screen has drawn, paid and saved before the show started.
class GachaResult : public engine::Component {
 public:
  using GetItemType = GachaDrawRule::GetItemType;
  static constexpr int FIVE = GachaDrawRule::FIVE;
  static constexpr float STAR_EXPAND_SACLE = 5.0f;
  static constexpr float OFFSET_ITEM_POS = 17.0f;
  // Item pictures draw over the layer's panels.
  static constexpr int ITEM_ORDER = 145;
  // The item pictures stand 300 units wide at scale 1; the prize shows them a little smaller.
  static constexpr float ITEM_MODEL_SCALE = 0.7f;
  static constexpr float ROTATE_SPEED = 40.0f;
  // The name, status and rarity panels wait at minus this x; closing the detail view puts them
  // back there without a tween.
  static constexpr float OFF_SCREEN_X = 800.0f;
  static constexpr float NAME_PANEL_X = -334.1f;
  static constexpr float RARITY_PANEL_X = -302.1f;
  // Subtracted from the width of the name panel's back to give the status panel's x: a back 300
  // wide puts it at -21.5.
  static constexpr float STATUS_PANEL_OFFSET = 321.5f;
  static constexpr float NAME_BACK_MARGIN = 75.0f;
  static constexpr float STATUS_BACK_MARGIN = 79.0f;
  static constexpr float PANEL_BACK_HEIGHT = 63.0f;
  static constexpr float ANCHOR_START_Y = 150.0f;
  static constexpr float FLY_AWAY_Y = 1500.0f;
  // Equals the two waits of DetailViewDirection, 0.05 plus 0.5 seconds, after which the view
  // accepts a tap again.
  static constexpr float DETAIL_OPEN_TIME = 0.55f;
  static constexpr const char* GET_TEXT = "手に入れたよ！";
  // Two slots above, three below, neighbours 240 apart in a row. The list has five entries, so a
  // change of FIVE needs a matching change here: a larger FIVE would leave the added slots at the
  // origin.
  static constexpr std::array<engine::Vector2, FIVE> SLOT_POS{
      {{-120.0f, 330.0f}, {120.0f, 330.0f}, {-240.0f, 70.0f}, {0.0f, 70.0f}, {240.0f, 70.0f}}};

  // Scene data.
  engine::Ref<Scene_Gacha> sceneGacha;
  // The node that is switched on for the show. The component sits on its parent, so switching this
  // node off leaves the component's own object active.
  engine::Ref<engine::GameObject> active;
  engine::Ref<engine::SlicedSprite> backFade;
  // Indexed by kind: 0 item, 1 uniform, 2 formation.
  std::array<engine::Ref<engine::GameObject>, 3> rootObjOperation{};
  std::array<engine::Ref<engine::ParticleSystem>, 3> openEffect{};
  engine::Ref<engine::GameObject> itemPlate;
  engine::Ref<engine::GameObject> uniformObjAnchor;
  engine::Ref<engine::GameObject> uniformObjCreateAnchor;
  // A sibling of the uniform's anchor, not a child, so it has to be scaled, moved and cloned
  // alongside it.
  engine::Ref<engine::GameObject> outLineUniformObj;
  engine::Ref<engine::GameObject> formationFieldObj;
  std::array<engine::Ref<PositionCheckPlayerData>, 7> playerObj{};
  engine::Ref<engine::GameObject> fieldLowerLeftAnchor, fieldUpperRightAnchor;
  engine::Ref<engine::GameObject> titleItemGet, titleUniformGet, titleFormationGet, titleFiveGet;
  engine::Ref<engine::RichLabel> itemDescText;
  engine::Ref<engine::GameObject> itemName;
  engine::Ref<engine::RichLabel> itemNameText;
  engine::Ref<engine::SlicedSprite> itemNameBack;
  engine::Ref<engine::GameObject> itemStatus;
  engine::Ref<engine::RichLabel> itemStatusText;
  engine::Ref<engine::SlicedSprite> itemStatusBack;
  engine::Ref<engine::GameObject> itemRare;
  std::array<engine::Ref<engine::Sprite>, 3> rareStar{};
  engine::Ref<engine::GameObject> color;
  engine::Ref<engine::GameObject> titleBt, retryBt, gacha1Btn, gacha5Btn, getPointObj;
  engine::Ref<ObjectStress> pointGetBt;
  engine::Ref<HavePointDisplay> havePointDisplay;
  engine::Ref<engine::GameObject> fiveAnchor;
  std::array<engine::Ref<engine::GameObject>, FIVE> uniformPanels{}, formationPanels{};
  engine::Ref<engine::GameObject> fiveDetailObj;
  engine::Ref<engine::GameObject> detailCloseBtn;
  engine::Ref<engine::GameObject> hitCheckArea;

  void Show();
  // Starts one prize's routine and returns without waiting for it to end.
  void Show5Item(int _no);
  void ItemsAnchorPos0Y();
  void ItemsAnchorTweenStop();
  void ClickTitleBtn();
  void ClickRetryBtn();
  void ClickGacha1Btn();
  void ClickGacha5Btn();
  void ClickGetPointBtn();
  // Takes a slot index to open the view. While the view is open the argument is ignored and the
  // call closes it, which is why the close button can pass -1.
  void ClickItem5Detail(int _no);
  void CompleteVideoAd(bool _success);
  void UpdateHavePoint();
  bool IsActive();
  void LayerEnd(SceneManager::LayerCloseType _closeType);
  void ReturnScene();

  bool IsWait() const { return waitFlg; }
  bool IsRotWait() const { return isRotWait; }
  bool IsFive() const { return isFive; }
  bool IsDetailView() const { return isDetailView; }
  bool IsCanDetailView() const { return isCanDetailView; }
  engine::GameObject* DetailRotObj() const { return detailRotObj.get(); }
  // Null if the slot's prize is of another kind; the index must be 0 to 4, as it is not checked.
  engine::GameObject* FiveObj(GetItemType type, int _no) const;

  void FixedUpdate() override;

 private:
  SceneManager::LayerClose Handler() { return SceneManager::LayerClose(this, &GachaResult::LayerEnd); }
  void OpenLayer();
  bool Start1TimeGacha();
  bool Start5TimeGacha();
  bool StartRetry(int price, int retryNumber);
  void PlaySe(int se, float volume = 1.0f) const;

  // Models.
  void CreateItem(int _no);
  void ChangeCharaMaterial(int _uniformNo, bool _isFemale);
  void ShowField(int _no);
  void DestroyItemCopies();
  void WriteMessage(GetItemType type);
  void SizePanels();
  void PlaceStars(int rarity);
  engine::ParticleSystem* OpenEffectFor(GetItemType type, int rarity) const;
  void ShowPrizeModel(GetItemType type, int number);
  void HideAll(bool shrinkModels);
  void ShowButtons();

  // The single reveal.
  engine::Routine Reveal();
  // The five-fold line-up and detail view.
  engine::Routine ShowFive(int _no);
  void LayOutFive();
  void ShowFiveModels(bool shown);
  engine::Routine DetailViewDirection(int _no);
  void CloseDetailView();
  void DragDetail();

  engine::Ref<engine::GameObject> itemObj, backItemObj;
  engine::Ref<CharaUniform> uniformObj;
  // Indexed by slot. A uniform fills an entry in two of these arrays, its figure and its outline.
  std::array<engine::Ref<engine::GameObject>, FIVE> itemFiveObjs{}, uniformFiveObjs{}, outlineFiveObjs{},
      formationFiveObjs{};
  // Owned by the open detail view. The outline exists just for uniforms, so DragDetail also uses
  // it to tell whether the shown prize may turn.
  engine::Ref<engine::GameObject> detailRotObj, outlineRotObj;
  int currentCapsule = 0;
  // True while a reveal runs; the five-fold routine clears it once the buttons have been shown.
  bool waitFlg = true;
  bool isRotWait = true;
  bool isFive = false;
  bool isDetailView = false;
  // False from the tap that opens the detail view until its opening has finished.
  bool isCanDetailView = true;
  // Set once a drag has touched the hit area and kept until the finger lifts.
  bool isTouch = false;
};

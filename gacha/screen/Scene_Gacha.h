#pragma once
#include <array>
#include <functional>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "framework/core/StateBaseClass.h"
#include "framework/screens/SceneManager.h"
#include "framework/widgets/ButtonController.h"
#include "framework/widgets/SpriteController.h"
#include "gacha/screen/GachaDrawRule.h"

class GachaCapsule;
class GachaProduction;
class GachaResult;
class HavePointDisplay;

// The GACHA screen: sells single and five-fold draws for points, decides and saves each prize at
// once, then sequences the show (the characters' walk, the capsule drop, the pick, the serve, the
// capsule opening) and hands over to the result layer. Built afresh on every entry.
class Scene_Gacha : public StateBaseClass {
 public:
  using GetItemType = GachaDrawRule::GetItemType;
  using GachaItem = GachaDrawRule::GachaItem;
  using CompleteVideoAdCallBack = std::function<void(bool _success)>;
  using Action = std::function<void()>;

  static constexpr const char* TEMPLATE_NAME = "Scene_Gacha";
  static constexpr int PLAY_POINT = GachaDrawRule::PLAY_POINT;
  static constexpr int PLAY_POINT_FIVE = GachaDrawRule::PLAY_POINT_FIVE;
  static constexpr int FIVE = GachaDrawRule::FIVE;
  static constexpr float BUTTON_SLIDE_Y = 850.0f;
  static constexpr float SELECT_FADE_TIME = 0.5f;
  static constexpr float APPEAR_TIME = 1.0f;
  static constexpr float CAPSULE_OPEN_INTERVAL = 0.5f;
  static constexpr float FIVE_SHOW_DELAY = 0.4f;
  static constexpr float FIVE_NEXT_DELAY = 1.0f;

  // 0 none, 1 a single draw on entry, 5 a five-fold draw on entry; written by the result layer.
  static inline int retryNo = 0;

  // Scene data.
  bool PLAY_FREE = false;
  bool forceRareEffectDebug = false;
  std::array<engine::Ref<GachaCapsule>, FIVE> capsuleObj{};
  engine::Ref<GachaProduction> gachaProduction;
  engine::Ref<GachaResult> result;
  engine::Ref<HavePointDisplay> havePointDisplay;
  engine::Ref<engine::GameObject> gachaLogo;
  std::vector<engine::Ref<engine::GameObject>> underButtonAcnhor;
  engine::Ref<SpriteController> startFade;
  std::vector<engine::Ref<SpriteController>> charaSelectBtn;
  engine::Ref<SpriteController> charaSelectDesc;
  engine::Ref<ButtonController> getPointBtn;
  float FADE_TIME = 2.0f;
  float offsetValue = 0.3f;

  void Start() override;

  void ClickGacha1Btn();
  void ClickGacha5Btn();
  void ClickReturnBtn();
  void ClickGetPointBtn();
  void ClickCharaBtn(int _no);

  bool IsActive();
  bool IsBtnActive();
  void LayerEnd(SceneManager::LayerCloseType _closeType);
  void ReturnScene();

  // Paying and drawing; false, with nothing spent, when the points are short (the dialog opens).
  bool Start1TimeGacha();
  bool Start5TimeGacha();

  // For the result layer.
  bool CheckGetItemType(GetItemType _type) const { return draw.getItemType == _type; }
  bool CheckGet5ItemType(GetItemType _type, int _no) const;
  int get5ItemNo() const { return Get5ItemNo(fiveCapsuleNo); }
  int Get5ItemNo(int _no) const;
  GetItemType Get5ItemType(int _no) const;
  const GachaDrawRule& Draw() const { return draw; }
  int FiveCapsuleNo() const { return fiveCapsuleNo; }
  int SelectCharaNo() const { return selectCharaNo; }
  void OpenNotEnoughPointDialog(CompleteVideoAdCallBack _completeVideoAd, Action _updateHavePoint);
  void GetPoint(CompleteVideoAdCallBack _completeVideoAd, Action _updateHavePoint);

  void CompleteVideoAd(bool _success);
  // The rewarded video's 100 points, saved at once, with the point-gain production.
  static void GrantVideoReward();
  void UpdateHavePoint();
  void OpenCapsule();

  bool InPushWait() { return IsState(StateMethod(this, &Scene_Gacha::StatePushWait)); }
  bool InSelectCharaWait() { return IsState(StateMethod(this, &Scene_Gacha::StateSelectCharaWait)); }
  bool InOpenCapsule() { return IsState(StateMethod(this, &Scene_Gacha::StateOpenCapsule)); }

 protected:
  void Init() override;
  void Resume() override;
  void UpdateMethod() override;

 private:
  SceneManager::LayerClose Handler() { return SceneManager::LayerClose(this, &Scene_Gacha::LayerEnd); }
  void OpenLayer();
  void PlayMusic();
  // True when a retry number started a draw.
  bool ResetScene();
  void DropCapsules();
  void EnterWalk();
  void OnNotEnoughPointDialogYes();
  void PlayVideoAd();
  void FadeSelection(float alpha);
  void SetPrizeHeight(GetItemType type);

  void StateAppearGachaInit();
  void StateAppearGacha() {}
  void StatePushWait() {}
  void StateCharaMoveInit();
  void StateCharaMove();
  void StateSelectCharaWaitInit();
  void StateSelectCharaWait() {}
  void StateGachaProductionInit();
  void StateGachaProduction();
  void StateShootInit();
  void StateShoot();
  void StateCapsuleExpandInit();
  void StateCapsuleExpand() {}
  void StateOpenCapsuleInit();
  void StateOpenCapsule() {}
  engine::Routine _AppearGacha();
  engine::Routine _FiveCapsulesExpand();

  GachaDrawRule draw;
  int fiveCapsuleNo = 0;
  int selectCharaNo = 0;
  bool fiveExpandStarted = false;
  CompleteVideoAdCallBack completeVideoAd;
  Action updateHavePoint;
};

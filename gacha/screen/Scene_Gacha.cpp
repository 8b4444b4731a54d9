/*
 * Runs the gacha screen as a chain of states, each with an init step and a repeated step. A button
 * press pays and draws first, then the walk, the choice of a character, the production, the shot
 * and the capsule opening only present a result that is already fixed and saved in draw. Repeated
 * steps move on once GachaProduction stops reporting an animation. A single draw ends in the
 * result's Show, while a five-fold draw is paced by a routine that opens the capsules in turn and
 * calls Show5Item for each.
 */
#include "gacha/screen/Scene_Gacha.h"

#include "data/points/HavePointDisplay.h"
#include "services/points/PointGetManager.h"
#include "data/points/PointGetProduction.h"
#include "data/save/GameSaveData.h"
#include "data/tables/GameDataParams.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/physics/Rigidbody.h"
#include "engine/tween/Tween.h"
#include "framework/audio/AudioManager.h"
#include "framework/dialogs/DM.h"
#include "gacha/capsule/GachaCapsule.h"
#include "gacha/production/GachaProduction.h"
#include "gacha/result/GachaResult.h"
#include "services/ads/AdManager.h"

namespace {
constexpr const char* kTag = "Scene_Gacha";
constexpr const char* kShortText = "ポイントが足りません";
constexpr const char* kAskText = "獲得しますか？";

void PlayButtonSound() {
  if (auto audio = AudioManager::Instance()) audio->SePlay(AudioManager::SE_INDEX::BUTTON_COMMON);
}

// The tween's functions hold the sprite by reference, so the sprite must outlive the fade or the
// tween must be stopped first.
void FadeTo(SpriteController& sprite, engine::Color to, float time) {
  engine::Tween::ColorTo(
      sprite.gameObject(), [&sprite] { return sprite.SpriteColor(); }, [&sprite](engine::Color c) { sprite.SetSpriteColor(c); },
      to)
      .Time(time);
}
}  // namespace

// The prize catalogues must be loaded by now, since the pools are read just once here. With an
// empty pool, later draws are refused and cost nothing.
void Scene_Gacha::Init() { draw = GachaDrawRule(GachaDrawRule::Pools::FromCatalogues()); }

void Scene_Gacha::Start() {
  if (getPointBtn) getPointBtn->SetTextureName("btn_pointget");
}

void Scene_Gacha::Resume() {
  OpenLayer();
  if (AdManager::instance) AdManager::instance->ShowBanner(AdManager::BANNER_POS::BOTTOM, true);
  PlayMusic();
  UpdateHavePoint();
  // A draw-again has already drawn and entered the walk; any other entry waits for the buttons.
  if (!ResetScene()) SetState(StateMethod(this, &Scene_Gacha::StateAppearGachaInit), StateMethod(this, &Scene_Gacha::StateAppearGacha));
}

void Scene_Gacha::UpdateMethod() {
  if (gachaProduction) gachaProduction->CharaNameUpdate();
}

void Scene_Gacha::OpenLayer() {
  if (auto manager = SceneManager::Instance()) manager->AddNowLayerCloseCallBack(Handler());
}

void Scene_Gacha::PlayMusic() {
  auto audio = AudioManager::Instance();
  // Music that is already playing is left to run on, so coming back to the screen does not restart
  // it.
  if (!audio || audio->IsBgmPlaying(AudioManager::BGM_INDEX::GACHA)) return;
  audio->BgmStop(AudioManager::BGM_INDEX::MAX_NUM, true);
  audio->BgmPlay(AudioManager::BGM_INDEX::GACHA, true, 0.0f, 0.75f, 1.0f, 0.0f);
}

// Returns true only when a requested draw-again was paid and has entered the walk. False covers
// both no request and a refused one, and the caller then brings the buttons back.
bool Scene_Gacha::ResetScene() {
  if (gachaProduction) gachaProduction->Init();
  for (auto& anchor : underButtonAcnhor) {
    if (!anchor) continue;
    engine::Vector3 p = anchor->transform().localPosition();
    anchor->transform().SetLocalPosition({p.x, 0.0f, p.z});
  }
  // The request is cleared before it is tried, so a refused draw-again is not repeated on the next
  // resume.
  int retry = retryNo;
  retryNo = 0;
  if (retry == 1) return Start1TimeGacha();
  if (retry == FIVE) return Start5TimeGacha();
  return false;
}

// The screen is active only while the current layer's close callback is its own; a layer that
// registers another one on top blocks the buttons through IsBtnActive.
bool Scene_Gacha::IsActive() {
  auto manager = SceneManager::Instance();
  return manager && manager->GetNowLayerCloseCallBack() == Handler();
}

bool Scene_Gacha::IsBtnActive() { return IsActive() && InPushWait(); }

void Scene_Gacha::LayerEnd(SceneManager::LayerCloseType) { ReturnScene(); }

void Scene_Gacha::ReturnScene() {
  // Tested here as well as in the button handler, because LayerEnd calls this method directly.
  if (!InPushWait()) return;
  // Running fades and slides refer to objects of this screen, so they are stopped before the scene
  // changes.
  engine::Tween::StopAll();
  if (auto manager = SceneManager::Instance()) manager->NextScene(SceneManager::SceneType::TITLE);
}

void Scene_Gacha::ClickGacha1Btn() {
  if (!IsBtnActive()) return;
  Start1TimeGacha();
  PlayButtonSound();
}

void Scene_Gacha::ClickGacha5Btn() {
  if (!IsBtnActive()) return;
  Start5TimeGacha();
  PlayButtonSound();
}

void Scene_Gacha::ClickReturnBtn() {
  if (!IsBtnActive()) return;
  ReturnScene();
  PlayButtonSound();
}

void Scene_Gacha::ClickGetPointBtn() {
  if (!IsBtnActive()) return;
  GetPoint([this](bool success) { CompleteVideoAd(success); }, [this] { UpdateHavePoint(); });
  PlayButtonSound();
}

// The state change at the end makes a second tap fail the test above it, so the choice can't
// change once made. The number is later used unchecked as an index into capsuleObj.
void Scene_Gacha::ClickCharaBtn(int _no) {
  if (!InSelectCharaWait()) return;
  selectCharaNo = _no;
  FadeSelection(0.0f);
  SetState(StateMethod(this, &Scene_Gacha::StateGachaProductionInit), StateMethod(this, &Scene_Gacha::StateGachaProduction));
}

// Short points open the dialog and return false. A refusal by Draw1Time, such as an empty pool,
// returns false without a dialog. In both cases the state stays as it was, which ResetScene relies
// on.
bool Scene_Gacha::Start1TimeGacha() {
  if (!GachaDrawRule::CanPay(PLAY_POINT, PLAY_FREE)) {
    OpenNotEnoughPointDialog([this](bool success) { CompleteVideoAd(success); }, [this] { UpdateHavePoint(); });
    return false;
  }
  if (!draw.Draw1Time(PLAY_FREE)) return false;
  SetPrizeHeight(draw.getItemType);
  UpdateHavePoint();
  EnterWalk();
  return true;
}

bool Scene_Gacha::Start5TimeGacha() {
  if (!GachaDrawRule::CanPay(PLAY_POINT_FIVE, PLAY_FREE)) {
    OpenNotEnoughPointDialog([this](bool success) { CompleteVideoAd(success); }, [this] { UpdateHavePoint(); });
    return false;
  }
  if (!draw.Draw5Time(PLAY_FREE, forceRareEffectDebug)) return false;
  // Items leave the anchor alone, so the last uniform or formation among the five decides the
  // height for now.
  for (const GachaItem& item : draw.getItemFive) SetPrizeHeight(item.itemType);
  UpdateHavePoint();
  EnterWalk();
  return true;
}

// The capsule flies to where its prize model will stand.
void Scene_Gacha::SetPrizeHeight(GetItemType type) {
  // Only the height of the first capsule's second move anchor changes; x and z stay. Items are
  // skipped and keep the height already set. The formation uses the parent of its field object,
  // and a capsule with fewer than two anchors has nothing to adjust.
  if (!capsuleObj[0] || !result || type == GetItemType::ITEM) return;
  engine::GameObject* model = type == GetItemType::UNIFORM ? result->uniformObjAnchor.get()
                              : result->formationFieldObj ? result->formationFieldObj->parent()
                                                          : nullptr;
  if (!model || capsuleObj[0]->moveAnchor.size() < 2) return;
  engine::Transform& anchor = capsuleObj[0]->GetMoveAnchor(1).transform();
  engine::Vector3 p = anchor.position();
  anchor.SetPosition({p.x, model->transform().position().y, p.z});
}

void Scene_Gacha::EnterWalk() {
  SetState(StateMethod(this, &Scene_Gacha::StateCharaMoveInit), StateMethod(this, &Scene_Gacha::StateCharaMove));
}

bool Scene_Gacha::CheckGet5ItemType(GetItemType _type, int _no) const { return Get5ItemType(_no) == _type; }

// Out-of-range numbers are clamped: -1 reads the first prize and 7 the fifth.
int Scene_Gacha::Get5ItemNo(int _no) const {
  return draw.getItemFive[static_cast<std::size_t>(std::clamp(_no, 0, FIVE - 1))].itemNo;
}

Scene_Gacha::GetItemType Scene_Gacha::Get5ItemType(int _no) const {
  return draw.getItemFive[static_cast<std::size_t>(std::clamp(_no, 0, FIVE - 1))].itemType;
}

// Both callbacks are stored before the dialog opens, because the answer arrives after this call
// has returned. On Android the offer leads to the points dialog, elsewhere to a video if one can
// be played, and otherwise only the shortage is stated.
void Scene_Gacha::OpenNotEnoughPointDialog(CompleteVideoAdCallBack _completeVideoAd, Action _updateHavePoint) {
  completeVideoAd = std::move(_completeVideoAd);
  updateHavePoint = std::move(_updateHavePoint);
  auto dialog = DM::Instance();
  if (!dialog) return;
  using P = DM::PARAM_LIST;
  AdManager* ads = AdManager::instance.get();
  if (ads && ads->IsAndroid()) {
    dialog->OpenDialog({P::DIALOG_TEXT, DM::List({kShortText, "無料でポイントを", kAskText}), P::BUTTON_TEXT,
                        DM::List({"はい", "いいえ"}), P::CALL_BACK,
                        DM::List({DMValue::CallBack([this] { OnNotEnoughPointDialogYes(); }), DMValue::CallBack([] {})})});
  } else if (ads && ads->IsCanPlayVideoAds()) {
    dialog->OpenDialog({P::DIALOG_TEXT, DM::List({kShortText, "動画を見てポイントを", kAskText}), P::BUTTON_TEXT,
                        DM::List({"はい", "いいえ"}), P::CALL_BACK,
                        DM::List({DMValue::CallBack([this] { PlayVideoAd(); }), DMValue::CallBack([] {})})});
  } else {
    dialog->OpenDialog({P::DIALOG_TEXT, kShortText});
  }
}

void Scene_Gacha::OnNotEnoughPointDialogYes() { GetPoint(completeVideoAd, updateHavePoint); }

void Scene_Gacha::PlayVideoAd() {
  if (AdManager::instance) AdManager::instance->PlayVideoAds(completeVideoAd);
}

// The parameters are taken by value, so OnNotEnoughPointDialogYes can pass the stored members
// themselves. The second one is copied into its member and not moved, because the dialog still
// needs it on the next line.
void Scene_Gacha::GetPoint(CompleteVideoAdCallBack _completeVideoAd, Action _updateHavePoint) {
  completeVideoAd = std::move(_completeVideoAd);
  updateHavePoint = _updateHavePoint;
  if (auto points = PointGetManager::Instance()) points->OpenDialog(std::move(_updateHavePoint));
}

void Scene_Gacha::CompleteVideoAd(bool _success) {
  if (!_success) return;
  GrantVideoReward();
  UpdateHavePoint();
}

// The points are added before the production is looked up, so the reward does not depend on
// finding one.
void Scene_Gacha::GrantVideoReward() {
  GameSaveData::AddHavePoint(GameDataParams::VIDEO_AD_POINT, true);
  // The production only shows the points: they are not added a second time.
  if (auto production = engine::Engine::Current().FindObjectOfType<PointGetProduction>())
    production->Play(GameDataParams::VIDEO_AD_POINT, false, nullptr, 0.0f, true);
}

void Scene_Gacha::UpdateHavePoint() {
  if (havePointDisplay) havePointDisplay->UpdateDisplay();
}

void Scene_Gacha::DropCapsules() {
  for (auto& capsule : capsuleObj) {
    if (!capsule) continue;
    engine::Vector3 p = capsule->transform().localPosition();
    // The shift is relative to where the capsule stands: sideways in either direction, but in
    // depth only towards positive z. It is applied before the body is released to the physics.
    p.x += engine::Random::Range(-offsetValue, offsetValue);
    p.z += engine::Random::Range(0.0f, offsetValue);
    capsule->transform().SetLocalPosition(p);
    capsule->SetKinematic(false);
  }
}

void Scene_Gacha::FadeSelection(float alpha) {
  engine::Color to{1.0f, 1.0f, 1.0f, alpha};
  if (charaSelectDesc) FadeTo(*charaSelectDesc, to, SELECT_FADE_TIME);
  for (auto& button : charaSelectBtn)
    if (button) FadeTo(*button, to, SELECT_FADE_TIME);
}

// ---- States ----

void Scene_Gacha::StateAppearGachaInit() { StartRoutine(_AppearGacha()); }

// The screen enters the push wait only after this delay, and the draw buttons test for that state.
engine::Routine Scene_Gacha::_AppearGacha() {
  co_await engine::Wait(APPEAR_TIME);
  SetState(StateMethod(this, &Scene_Gacha::StatePushWait));
}

void Scene_Gacha::StateCharaMoveInit() {
  DropCapsules();
  if (gachaProduction) gachaProduction->StartCameraMove();
  // The slide is on the local y axis only; ResetScene puts these anchors back to 0 before the next
  // round.
  for (auto& anchor : underButtonAcnhor)
    if (anchor) engine::Tween::MoveTo(*anchor, {0.0f, -BUTTON_SLIDE_Y, 0.0f}, engine::Axes::Y).Time(FADE_TIME).Local();
  if (gachaLogo) engine::Tween::MoveTo(*gachaLogo, {0.0f, BUTTON_SLIDE_Y, 0.0f}, engine::Axes::Y).Time(FADE_TIME).Local();
  if (startFade) FadeTo(*startFade, {0.0f, 0.0f, 0.0f, 0.0f}, FADE_TIME * 0.5f);
}

void Scene_Gacha::StateCharaMove() {
  // Without a production there is nothing to wait for, and the chain goes straight on.
  if (gachaProduction && gachaProduction->IsPlayingAnimation()) return;
  SetState(StateMethod(this, &Scene_Gacha::StateSelectCharaWaitInit), StateMethod(this, &Scene_Gacha::StateSelectCharaWait));
}

void Scene_Gacha::StateSelectCharaWaitInit() { FadeSelection(1.0f); }

void Scene_Gacha::StateGachaProductionInit() {
  if (!gachaProduction) return;
  // In a five-fold draw the last argument is true if at least one of the five prizes is rare.
  gachaProduction->SetProductionType(selectCharaNo, draw.isFive, draw.isRareDecision);
  gachaProduction->SetCapsules(capsuleObj);
  gachaProduction->CharaMoveSetPosition();
}

void Scene_Gacha::StateGachaProduction() {
  if (gachaProduction && gachaProduction->IsPlayingAnimation()) return;
  SetState(StateMethod(this, &Scene_Gacha::StateShootInit), StateMethod(this, &Scene_Gacha::StateShoot));
}

void Scene_Gacha::StateShootInit() {
  // The five flags go to their capsules by index, prize 0 to capsule 0 and so on, while a single
  // draw marks only the chosen character's capsule. Both are set before the shot starts.
  if (draw.isFive) {
    for (std::size_t i = 0; i < capsuleObj.size(); ++i)
      if (capsuleObj[i] && draw.isRareDecisionList[i]) capsuleObj[i]->SetIsRare(true);
    if (gachaProduction) gachaProduction->ShootFiveTimes();
    return;
  }
  auto& chosen = capsuleObj[static_cast<std::size_t>(selectCharaNo)];
  if (chosen && draw.isRareDecision) chosen->SetIsRare(true);
  if (gachaProduction) gachaProduction->ShootOne();
}

void Scene_Gacha::StateShoot() {
  if (gachaProduction && gachaProduction->IsPlayingAnimation()) return;
  if (!draw.isFive) {
    SetState(StateMethod(this, &Scene_Gacha::StateCapsuleExpandInit), StateMethod(this, &Scene_Gacha::StateCapsuleExpand),
             CAPSULE_OPEN_INTERVAL);
    return;
  }
  // This step runs repeatedly, so the flag keeps the routine from being started a second time.
  if (fiveExpandStarted) return;
  fiveExpandStarted = true;
  StartRoutine(_FiveCapsulesExpand());
}

// Opens one capsule per turn. The counter is a member because StateCapsuleExpandInit reads it to
// know which capsule to open, so that state must be entered before the two waits run out and the
// counter moves on.
engine::Routine Scene_Gacha::_FiveCapsulesExpand() {
  for (fiveCapsuleNo = 0; fiveCapsuleNo < FIVE; ++fiveCapsuleNo) {
    if (auto& capsule = capsuleObj[static_cast<std::size_t>(fiveCapsuleNo)]) capsule->Freeze();
    SetState(StateMethod(this, &Scene_Gacha::StateCapsuleExpandInit), StateMethod(this, &Scene_Gacha::StateCapsuleExpand),
             CAPSULE_OPEN_INTERVAL);
    co_await engine::Wait(FIVE_SHOW_DELAY);
    if (result) result->Show5Item(fiveCapsuleNo);
    co_await engine::Wait(FIVE_NEXT_DELAY);
  }
}

void Scene_Gacha::StateCapsuleExpandInit() {
  // Done once, with the first of the five: from here the capsule's target height is the
  // formation's, whatever the kinds drawn.
  if (draw.isFive && fiveCapsuleNo == 0) {
    if (result) result->ItemsAnchorPos0Y();
    SetPrizeHeight(GetItemType::FORMATION);
  }
  // A single draw opens the first capsule that reports being in the pocket, and the chosen
  // character's only if none does. With character 3 chosen and capsule 1 in the pocket, capsule 1
  // opens.
  int open = draw.isFive ? fiveCapsuleNo : selectCharaNo;
  if (!draw.isFive)
    for (int i = 0; i < FIVE; ++i)
      if (capsuleObj[static_cast<std::size_t>(i)] && capsuleObj[static_cast<std::size_t>(i)]->CheckPocketIn()) {
        open = i;
        break;
      }
  if (GachaCapsule* capsule = capsuleObj[static_cast<std::size_t>(open)].get()) {
    if (capsule->Rigid) {
      // The speed is cleared before the body is taken out of the physics, so the capsule stands
      // still while it opens.
      capsule->Rigid->SetVelocity({});
      capsule->Rigid->SetIsKinematic(true);
    }
    // Overwrites the earlier mark, because the capsule that opens may not be the one marked before
    // the shot.
    capsule->SetIsRare(draw.isRareDecisionList[static_cast<std::size_t>(open)]);
    capsule->Open([this] { OpenCapsule(); }, draw.isFive);
  } else {
    // A missing capsule must not swallow a paid prize, so the reveal goes ahead without the
    // opening animation.
    engine::Log::Write(kTag, "no capsule to open");
    OpenCapsule();
  }
  if (gachaProduction) gachaProduction->FreezeBalls();
}

// Reached from the capsule's Open callback, or directly when there is no capsule. In a five-fold
// draw the next state's init shows nothing, since the routine reveals each prize itself.
void Scene_Gacha::OpenCapsule() {
  SetState(StateMethod(this, &Scene_Gacha::StateOpenCapsuleInit), StateMethod(this, &Scene_Gacha::StateOpenCapsule));
}

void Scene_Gacha::StateOpenCapsuleInit() {
  // Only a draw paid and saved on this screen has a prize to reveal.
  if (!draw.isFive && draw.hasDrawn && result) result->Show();
}

/*
 * Presents a drawn prize and offers the way on from it. Show registers this layer, fades in a veil
 * and starts the Reveal routine, which hides everything, waits, builds the model for the prize
 * type and then brings in text, buttons and stars. waitFlg holds back the title, retry and points
 * buttons until the routine ends, and isRotWait holds back the turning in FixedUpdate. A new draw
 * is not made here: StartRetry stores the count and reloads the gacha scene. With isFive set,
 * models are also cloned per capsule and FixedUpdate hands over to DragDetail.
 */
#include "gacha/result/GachaResult.h"

#include "data/catalogue/FormationListManager.h"
#include "data/catalogue/ItemData.h"
#include "data/catalogue/ItemListManager.h"
#include "data/dressing/CharaUniform.h"
#include "data/points/HavePointDisplay.h"
#include "data/tables/ResourceName.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/tween/Tween.h"
#include "framework/audio/AudioManager.h"
#include "framework/debug/ObjectStress.h"
#include "gacha/screen/Scene_Gacha.h"
#include "setup/common/SetupUi.h"
#include "setup/details/PositionCheckPlayerData.h"

using engine::EaseType;
using engine::Vector3;
using SE = AudioManager::SE_INDEX;

namespace {
// Serves both as the length of the pop tweens and as a wait in Reveal, so a change shifts the
// steps that follow as well.
constexpr float kPopTime = 0.2f;
constexpr float kPopDelay = 0.1f;
constexpr float kVeilTime = 2.0f;
// Longer than kVeilTime, so the veil has been at full strength for about 0.6 seconds when the
// prize appears.
constexpr float kRevealWait = 2.6f;
constexpr engine::Color kVeilClear{1.0f, 1.0f, 1.0f, 0.0f};
constexpr engine::Color kVeilShown{1.0f, 1.0f, 1.0f, 0.6f};
// Hides by flattening x and y only. The depth stays at 1 because the headline and star tweens work
// on x and y and would never restore it.
constexpr Vector3 kHidden{0.0f, 0.0f, 1.0f};
constexpr Vector3 kItemAngles{10.0f, -10.0f, 35.0f};
// Star places by rarity: one, two or three stars.
constexpr std::array<std::array<float, 3>, 3> kStarX{{{29.4f, 0.0f, 0.0f}, {0.7f, 57.1f, 0.0f}, {-26.3f, 29.4f, 85.2f}}};

// Like the helpers below, it ignores a null object, so callers can pass scene links that may be
// unset.
void SetLocalX(engine::GameObject* object, float x) {
  if (!object) return;
  Vector3 p = object->transform().localPosition();
  object->transform().SetLocalPosition({x, p.y, p.z});
}

void SetLocalY(engine::GameObject* object, float y) {
  if (!object) return;
  Vector3 p = object->transform().localPosition();
  object->transform().SetLocalPosition({p.x, y, p.z});
}

void Scale(engine::GameObject* object, Vector3 scale) {
  if (object) object->transform().SetLocalScale(scale);
}

// Grows from whatever scale the object has now, so a pop is seen only if the object was shrunk
// beforehand.
void PopTo(engine::GameObject* object, Vector3 to, float delay = 0.0f) {
  if (object) engine::Tween::ScaleTo(*object, to).Time(kPopTime).Delay(delay).Ease(EaseType::linear);
}

// Only x is tweened, in local space; the zeros given for y and z are not applied.
void SlideX(engine::GameObject* object, float x, float time) {
  if (object) engine::Tween::MoveTo(*object, {x, 0.0f, 0.0f}, engine::Axes::X).Time(time).Ease(EaseType::linear).Local();
}
}  // namespace

void GachaResult::PlaySe(int se, float volume) const {
  if (auto audio = AudioManager::Instance()) audio->SePlay(static_cast<SE>(se), false, 0.0f, volume);
}

void GachaResult::OpenLayer() {
  if (auto manager = SceneManager::Instance()) manager->AddNowLayerCloseCallBack(Handler());
}

// This layer counts as active only while its own handler is the manager's current close callback.
// When another layer's callback takes that place, the buttons here stop answering.
bool GachaResult::IsActive() {
  auto manager = SceneManager::Instance();
  return manager && manager->GetNowLayerCloseCallBack() == Handler();
}

// However the layer is closed, the close type is ignored and the player goes to the title.
void GachaResult::LayerEnd(SceneManager::LayerCloseType) { ReturnScene(); }

void GachaResult::ReturnScene() {
  if (auto manager = SceneManager::Instance()) manager->NextScene(SceneManager::SceneType::TITLE);
}

// ---- Buttons ----

void GachaResult::ClickTitleBtn() {
  if (!IsActive() || waitFlg) return;
  PlaySe(static_cast<int>(SE::BUTTON_COMMON));
  ReturnScene();
}

// Retry is a new single draw with its balance test, so a reveal always follows a paid draw.
void GachaResult::ClickRetryBtn() {
  if (!IsActive() || waitFlg) return;
  Start1TimeGacha();
  PlaySe(static_cast<int>(SE::BUTTON_COMMON));
}

void GachaResult::ClickGacha1Btn() {
  if (!IsActive()) return;
  Start1TimeGacha();
  PlaySe(static_cast<int>(SE::BUTTON_COMMON));
}

void GachaResult::ClickGacha5Btn() {
  if (!IsActive()) return;
  Start5TimeGacha();
  PlaySe(static_cast<int>(SE::BUTTON_COMMON));
}

void GachaResult::ClickGetPointBtn() {
  if (!IsActive() || waitFlg) return;
  // Both callbacks capture this, so the component must still exist when they run. The first may
  // grant the reward; the second only refreshes the point display.
  if (sceneGacha) sceneGacha->GetPoint([this](bool success) { CompleteVideoAd(success); }, [this] { UpdateHavePoint(); });
  PlaySe(static_cast<int>(SE::BUTTON_COMMON));
}

bool GachaResult::Start1TimeGacha() { return StartRetry(Scene_Gacha::PLAY_POINT, 1); }
bool GachaResult::Start5TimeGacha() { return StartRetry(Scene_Gacha::PLAY_POINT_FIVE, Scene_Gacha::FIVE); }

// Returns true only when the scene change was requested. Too few points open the dialog instead,
// and a missing manager or a running fade ends the attempt quietly. Nothing is deducted here.
bool GachaResult::StartRetry(int price, int retryNumber) {
  if (!sceneGacha) return false;
  if (!GachaDrawRule::CanPay(price, sceneGacha->PLAY_FREE)) {
    sceneGacha->OpenNotEnoughPointDialog([this](bool success) { CompleteVideoAd(success); }, [this] { UpdateHavePoint(); });
    return false;
  }
  auto manager = SceneManager::Instance();
  if (!manager || manager->GetFadeFlg()) return false;
  // Set only after every test has passed, so a refused click leaves it unchanged. Being static, it
  // outlives this scene and tells the next one how many draws to make.
  Scene_Gacha::retryNo = retryNumber;
  manager->NextScene(SceneManager::SceneType::GACHA);
  return true;
}

// An unsuccessful video grants nothing. The display is refreshed after the grant so that it shows
// the new balance.
void GachaResult::CompleteVideoAd(bool _success) {
  if (!_success) return;
  Scene_Gacha::GrantVideoReward();
  UpdateHavePoint();
}

void GachaResult::UpdateHavePoint() {
  if (havePointDisplay) havePointDisplay->UpdateDisplay();
}

// ---- Models ----

void GachaResult::ItemsAnchorPos0Y() {
  // Only y is set, to ANCHOR_START_Y, so the anchors keep their places in x and z.
  for (auto& anchor : rootObjOperation) SetLocalY(anchor.get(), ANCHOR_START_Y);
  SetLocalY(outLineUniformObj.get(), ANCHOR_START_Y);
}

void GachaResult::ItemsAnchorTweenStop() {
  for (auto& anchor : rootObjOperation)
    if (anchor) engine::Tween::Stop(*anchor);
  if (outLineUniformObj) engine::Tween::Stop(*outLineUniformObj);
}

// Clearing both links matters as much as destroying the copies: CreateItem builds a new pair only
// when itemObj is empty, so a leftover link would keep the last prize.
void GachaResult::DestroyItemCopies() {
  for (auto* copy : {itemObj.get(), backItemObj.get()})
    if (copy) gameObject().engine().Destroy(copy);
  itemObj.Reset();
  backItemObj.Reset();
}

// Shows an item as two copies set back to back under one anchor, so that it has a front from
// either side while turning. The pair is reused if it already exists, and the anchor is popped up
// either way.
void GachaResult::CreateItem(int _no) {
  engine::GameObject* anchor = rootObjOperation[0].get();
  auto items = ItemListManager::Instance();
  if (!anchor || !items) return;
  // Set afresh on each call because FixedUpdate keeps turning this anchor, which would otherwise
  // start at the angle where the last item stopped.
  anchor->transform().SetEulerAngles(kItemAngles);
  if (!itemObj) {
    Vector3 at = anchor->transform().position();
    for (int side = 0; side < 2; ++side) {
      engine::GameObject* copy = items->InstantiateObjAs<engine::GameObject>(_no, at, engine::Quaternion::identity());
      // A failed copy ends the whole method, so neither the anchor's pop nor the plate follows.
      if (!copy) return;
      copy->SetParent(anchor, true);
      setup_ui::ShowInInterface(*copy, ITEM_ORDER);
      copy->transform().SetLocalPosition({});
      copy->transform().SetLocalScale({ITEM_MODEL_SCALE, ITEM_MODEL_SCALE, ITEM_MODEL_SCALE});
      // The copies part along world z: the first moves by -OFFSET_ITEM_POS, the second by the same
      // amount the other way, and the second is then given a half turn.
      float shift = side == 0 ? -OFFSET_ITEM_POS : OFFSET_ITEM_POS;
      copy->transform().SetPosition(copy->transform().position() + Vector3{0.0f, 0.0f, shift});
      if (side == 1) copy->transform().Rotate({0.0f, 180.0f, 0.0f});
      (side == 0 ? itemObj : backItemObj) = copy;
    }
  }
  // Shrunk only after the copies are placed, since a world position cannot be converted to a local
  // one under a parent of zero scale.
  anchor->transform().SetLocalScale({});
  PopTo(anchor, {1.0f, 1.0f, 1.0f}, kPopDelay);
  if (itemPlate) {
    // itemObj is set by now: either it existed before the call or the loop above filled it. The
    // plate takes the item's own panel colour.
    if (auto* data = itemObj->GetComponent<ItemData>())
      if (auto* plate = itemPlate->GetComponentInChildren<engine::SlicedSprite>(true)) plate->SetColor(data->panelColor);
    itemPlate->SetActive(true);
    PopTo(itemPlate.get(), {1.0f, 1.0f, 1.0f}, kPopDelay);
  }
  if (isFive && fiveAnchor) {
    // Cloned while the anchor is still at zero scale, so the copy needs scaling up as well as
    // activating before it can be seen.
    engine::GameObject* copy = gameObject().engine().templates().Clone(*anchor, fiveAnchor.get());
    copy->SetActive(false);
    itemFiveObjs[static_cast<std::size_t>(currentCapsule)] = copy;
  }
}

void GachaResult::ChangeCharaMaterial(int _uniformNo, bool _isFemale) {
  // The model is made on first use and kept; later calls only change what it wears.
  if (!uniformObj && uniformObjCreateAnchor) {
    engine::GameObject* made =
        gameObject().engine().templates().Instantiate(ResourceName::CHARA_UNIFORM_NO_OUT_LINE, uniformObjCreateAnchor.get());
    if (made) {
      made->transform().SetLocalPosition({});
      made->transform().SetLocalScale({1.0f, 1.0f, 1.0f});
      uniformObj = made->GetComponentInChildren<CharaUniform>(true);
    }
  }
  if (uniformObj) uniformObj->SetUniform(_uniformNo, _isFemale, true, false, 0);
}

// Places one marker per player between the two corner anchors and stops at the shorter of the two
// lists. Markers beyond the formation's player count stay where they were.
void GachaResult::ShowField(int _no) {
  auto formations = FormationListManager::Instance();
  if (!formations || !fieldLowerLeftAnchor || !fieldUpperRightAnchor) return;
  Vector3 low = fieldLowerLeftAnchor->transform().localPosition();
  Vector3 high = fieldUpperRightAnchor->transform().localPosition();
  const auto& players = formations->GetPlayerData(_no);
  for (std::size_t i = 0; i < players.size() && i < playerObj.size(); ++i) {
    PositionCheckPlayerData* marker = playerObj[i].get();
    if (!marker) continue;
    auto type = static_cast<std::size_t>(players[i].posType);
    if (marker->playerTex) marker->playerTex->SetSprite(GameDataParams::PositionTypeTexName[type][1]);
    Vector3 p = marker->transform().localPosition();
    // pos is a fraction of the panel, with y counted twice, so 0.5 already reaches the upper edge.
    // With corners at -100 and 100, a pos of (0.25, 0.25) lands at x = -50 and y = 0.
    marker->transform().SetLocalPosition({low.x + (high.x - low.x) * players[i].pos.x,
                                          low.y + (high.y - low.y) * players[i].pos.y * 2.0f, p.z});
  }
  if (isFive && fiveAnchor && rootObjOperation[2]) {
    engine::GameObject* copy = gameObject().engine().templates().Clone(*rootObjOperation[2], fiveAnchor.get());
    copy->SetActive(false);
    formationFiveObjs[static_cast<std::size_t>(currentCapsule)] = copy;
  }
}

// Any type other than item or uniform gets the formation wording, matching the default branch in
// ShowPrizeModel.
void GachaResult::WriteMessage(GetItemType type) {
  if (!itemDescText) return;
  const char* first = type == GetItemType::ITEM      ? "新しい強化アイテムを"
                      : type == GetItemType::UNIFORM ? "新しいユニフォームを"
                                                     : "新しいフォーメーションを";
  itemDescText->SetText(std::string(first) + "\n" + GET_TEXT);
}

// Measures the current texts, so it must run after they are set. Reveal also uses the resulting
// name width to place the status panel.
void GachaResult::SizePanels() {
  if (itemNameBack && itemNameText)
    itemNameBack->SetDimensions({itemNameText->preferredWidth() + NAME_BACK_MARGIN, PANEL_BACK_HEIGHT});
  if (itemStatusBack && itemStatusText)
    itemStatusBack->SetDimensions({itemStatusText->preferredWidth() + STATUS_BACK_MARGIN, PANEL_BACK_HEIGHT});
}

// The rarity picks a row and must be 0 to 2. Rarity 1 puts two stars at 0.7 and 57.1; the third is
// parked at 0 and stays hidden, as Reveal grows only the stars up to the rarity.
void GachaResult::PlaceStars(int rarity) {
  for (std::size_t i = 0; i < rareStar.size(); ++i) {
    if (!rareStar[i]) continue;
    SetLocalX(&rareStar[i]->gameObject(), kStarX[static_cast<std::size_t>(rarity)][i]);
    Scale(&rareStar[i]->gameObject(), kHidden);
  }
}

engine::ParticleSystem* GachaResult::OpenEffectFor(GetItemType type, int rarity) const {
  // Items use their rarity as the index, so they share effect 2 with uniforms and effect 1 with
  // formations.
  std::size_t index = type == GetItemType::ITEM ? static_cast<std::size_t>(rarity) : type == GetItemType::UNIFORM ? 2 : 1;
  return openEffect[index].get();
}

void GachaResult::ShowPrizeModel(GetItemType type, int number) {
  switch (type) {
    case GetItemType::ITEM: CreateItem(number); break;
    case GetItemType::UNIFORM:
      ChangeCharaMaterial(number, false);
      for (auto* object : {uniformObjAnchor.get(), outLineUniformObj.get()}) {
        if (!object) continue;
        object->SetActive(true);
        // The model and its outline start from the same half turn, so the equal steps in
        // FixedUpdate keep them aligned.
        object->transform().SetLocalEulerAngles({0.0f, 180.0f, 0.0f});
      }
      break;
    default:
      ShowField(number);
      if (formationFieldObj) formationFieldObj->SetActive(true);
      break;
  }
}

// Sets the state that Reveal animates from: titles, texts and buttons flattened, panels parked off
// screen. Both wait flags go up here and must be released by the routine.
void GachaResult::HideAll(bool shrinkModels) {
  waitFlg = true;
  isRotWait = true;
  for (auto* object : {titleItemGet.get(), titleUniformGet.get(), titleFormationGet.get(), titleFiveGet.get(),
                       itemDescText ? &itemDescText->gameObject() : nullptr, titleBt.get(), retryBt.get(), gacha1Btn.get(),
                       gacha5Btn.get(), getPointObj.get(), havePointDisplay ? &havePointDisplay->gameObject() : nullptr})
    Scale(object, kHidden);
  SetLocalX(color.get(), OFF_SCREEN_X);
  for (auto* panel : {itemName.get(), itemStatus.get(), itemRare.get()}) SetLocalX(panel, -OFF_SCREEN_X);
  if (!shrinkModels) return;
  for (auto* object : {uniformObjAnchor.get(), outLineUniformObj.get(), formationFieldObj.get(), itemPlate.get()})
    Scale(object, {});
}

void GachaResult::ShowButtons() {
  for (auto* object : {itemDescText ? &itemDescText->gameObject() : nullptr, titleBt.get(), retryBt.get(), gacha1Btn.get(),
                       gacha5Btn.get(), getPointObj.get(), havePointDisplay ? &havePointDisplay->gameObject() : nullptr})
    PopTo(object, {1.0f, 1.0f, 1.0f});
}

// ---- The single reveal ----

void GachaResult::Show() {
  OpenLayer();
  UpdateHavePoint();
  if (!sceneGacha) return;
  const GachaDrawRule& draw = sceneGacha->Draw();
  if (auto* effect = OpenEffectFor(draw.getItemType, static_cast<int>(draw.rarity))) {
    engine::GameObject* height = draw.getItemType == GetItemType::UNIFORM ? uniformObjAnchor.get()
                                 : draw.getItemType == GetItemType::FORMATION && formationFieldObj ? formationFieldObj->parent()
                                                                                                  : nullptr;
    // Only the height is taken over, so the effect bursts level with the model. Items leave this
    // null and their effect stays where it is.
    if (height) {
      Vector3 p = effect->transform().position();
      effect->transform().SetPosition({p.x, height->transform().position().y, p.z});
    }
    // Stopped and switched off so that Reveal can activate it and play it from the beginning after
    // its wait.
    effect->Stop();
    effect->gameObject().SetActive(false);
  }
  if (active) active->SetActive(true);
  if (backFade) {
    // Bound to the sprite itself, so the tween's lambdas remain valid after Show returns, as long
    // as the sprite exists.
    engine::SlicedSprite& veil = *backFade;
    veil.SetColor(kVeilClear);
    engine::Tween::ColorTo(veil.gameObject(), [&veil] { return veil.color(); }, [&veil](engine::Color c) { veil.SetColor(c); },
                           kVeilShown)
        .Time(kVeilTime)
        .Ease(EaseType::easeOutQuart);
  }
  StartRoutine(Reveal());
}

// In seconds from the start, the model pops at 2.6, headline and buttons follow at 2.8, and the
// pulse is set at 3.0. Uniforms and formations end there; items add the stars from 3.4 and finish
// at about 4.0.
engine::Routine GachaResult::Reveal() {
  HideAll(true);
  DestroyItemCopies();
  // Show has already returned if sceneGacha is empty. Type and rarity are copied before the wait,
  // but the prize number is read through this reference afterwards, so the draw must not change in
  // between.
  const GachaDrawRule& draw = sceneGacha->Draw();
  GetItemType type = draw.getItemType;
  int rarity = static_cast<int>(draw.rarity);
  co_await engine::Wait(kRevealWait);
  if (auto* effect = OpenEffectFor(type, rarity)) {
    effect->gameObject().SetActive(true);
    effect->Play();
  }
  auto items = ItemListManager::Instance();
  auto formations = FormationListManager::Instance();
  int number = type == GetItemType::ITEM ? draw.getItemNo : type == GetItemType::UNIFORM ? draw.getUniformNo : draw.getFormationNo;
  ShowPrizeModel(type, number);
  WriteMessage(type);
  if (itemStatus) itemStatus->SetActive(type == GetItemType::ITEM);
  if (itemNameText) {
    if (type == GetItemType::ITEM && items) itemNameText->SetText(items->GetName(number));
    if (type == GetItemType::FORMATION && formations) itemNameText->SetText(formations->GetName(number));
  }
  if (type == GetItemType::ITEM && items && itemStatusText) itemStatusText->SetText(items->GetInfo(number));
  if (type == GetItemType::UNIFORM) {
    PopTo(uniformObjAnchor.get(), {1.0f, 1.0f, 1.0f}, kPopDelay);
    PopTo(outLineUniformObj.get(), {1.0f, 1.0f, 1.0f}, kPopDelay);
  }
  if (type == GetItemType::FORMATION) PopTo(formationFieldObj.get(), {1.0f, 1.0f, 1.0f}, kPopDelay);
  // Centres the message by moving it left by half its width, for example to -150 for a width of
  // 300. It therefore has to follow WriteMessage.
  if (itemDescText) SetLocalX(&itemDescText->gameObject(), -0.5f * itemDescText->preferredWidth());
  SizePanels();
  PlaySe(static_cast<int>(SE::GACHA_RESULT));
  PlaySe(static_cast<int>(SE::GACHA_CAPSULE_OPEN));
  PlaySe(static_cast<int>(SE::GACHA_GET_0), 0.5f);
  PlaySe(static_cast<int>(SE::GACHA_GET_1), 0.5f);
  co_await engine::Wait(kPopTime);

  engine::GameObject* headline = type == GetItemType::ITEM      ? titleItemGet.get()
                                 : type == GetItemType::UNIFORM ? titleUniformGet.get()
                                                                : titleFormationGet.get();
  if (headline)
    engine::Tween::ScaleTo(*headline, {1.0f, 1.0f, 1.0f}, engine::Axes::XY).Time(kPopTime).Ease(EaseType::easeOutBounce);
  // Uniforms have no name set above, so their name panel stays off screen.
  if (type != GetItemType::UNIFORM) SlideX(itemName.get(), NAME_PANEL_X, kPopTime);
  // The position depends on the width that SizePanels gave the name panel, so a longer name pushes
  // the status further right.
  if (type == GetItemType::ITEM && itemNameBack)
    SlideX(itemStatus.get(), itemNameBack->dimensions().x - STATUS_PANEL_OFFSET, kPopTime);
  ShowButtons();
  // Turning may begin now, while waitFlg still holds the guarded buttons back.
  isRotWait = false;
  co_await engine::Wait(kPopTime);

  if (pointGetBt) pointGetBt->SetEnabled(true);
  // The headline swings between full size and this factor, one second each way, until something
  // stops the tween.
  float pulse = type == GetItemType::FORMATION ? 1.08f : 1.15f;
  if (headline)
    engine::Tween::ScaleTo(*headline, {pulse, pulse, 1.0f}, engine::Axes::XY)
        .Time(1.0f)
        .Delay(kPopTime)
        .Ease(EaseType::easeInOutQuad)
        .Loop(engine::LoopType::PingPong);
  // Only items have stars to show. This early exit must lower waitFlg itself, or the title and
  // retry buttons would never answer.
  if (type != GetItemType::ITEM) {
    waitFlg = false;
    co_return;
  }
  SlideX(itemRare.get(), RARITY_PANEL_X, kPopTime);
  // The stars follow the catalogue's rarity for the item; the rarity of the draw is used only
  // without a catalogue.
  int catalogueRarity = items ? static_cast<int>(items->GetRarity(number)) : rarity;
  // Must come before the loop, because it hides all the stars as well as placing them.
  PlaceStars(catalogueRarity);
  co_await engine::Wait(0.4f);
  // The wait runs for all three stars, shown or not, so the routine takes equally long at every
  // rarity. A star's tween lasts 0.4 against a step of 0.2, so neighbouring stars overlap.
  for (int star = 0; star < 3; ++star) {
    if (star <= catalogueRarity && rareStar[static_cast<std::size_t>(star)]) {
      engine::GameObject& object = rareStar[static_cast<std::size_t>(star)]->gameObject();
      object.transform().SetLocalScale({STAR_EXPAND_SACLE, STAR_EXPAND_SACLE, 1.0f});
      engine::Tween::ScaleTo(object, {1.0f, 1.0f, 1.0f}, engine::Axes::XY).Time(0.4f).Ease(EaseType::linear);
    }
    co_await engine::Wait(0.2f);
  }
  waitFlg = false;
}

// ---- Turning ----

void GachaResult::FixedUpdate() {
  if (isFive) {
    DragDetail();
    return;
  }
  if (isRotWait || !sceneGacha) return;
  GetItemType type = sceneGacha->Draw().getItemType;
  // The formation is a field of markers to be read from the front, so it is not turned.
  if (type == GetItemType::FORMATION) return;
  // Scaled by the time step, so the speed does not depend on how often this runs: a ROTATE_SPEED
  // of 90 with a step of 0.02 would give 1.8 degrees.
  float step = ROTATE_SPEED * engine::Time::DeltaTime();
  std::size_t index = type == GetItemType::ITEM ? 0 : 1;
  // Turning about the world's vertical keeps the item's tilt; a local turn would spin it about its
  // own leaning axis.
  if (rootObjOperation[index]) rootObjOperation[index]->transform().Rotate({0.0f, step, 0.0f}, engine::Space::World);
  if (type == GetItemType::UNIFORM && outLineUniformObj)
    outLineUniformObj->transform().Rotate({0.0f, step, 0.0f}, engine::Space::World);
}

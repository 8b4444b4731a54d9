// The five-fold line-up and its detail view of the gacha's result layer.
#include "data/catalogue/FormationListManager.h"
#include "data/catalogue/ItemListManager.h"
#include "data/points/HavePointDisplay.h"
#include "engine/core/Engine.h"
#include "engine/tween/Tween.h"
#include "framework/audio/AudioManager.h"
#include "framework/debug/ObjectStress.h"
#include "framework/input/TouchManager.h"
#include "gacha/result/GachaResult.h"
#include "gacha/screen/Scene_Gacha.h"

using engine::EaseType;
using engine::Vector3;
using SE = AudioManager::SE_INDEX;

namespace {
// The common beat of the sequence. With the 0.3 and 0.7 second waits, one prize takes 0.3 + 0.2 +
// 0.2 + 0.7 = 1.4 seconds before it flies off.
constexpr float kStep = 0.2f;
constexpr float kDetailScaleTime = 0.05f;
constexpr float kDetailHold = 0.5f;
// A world height, written through SetPosition, unlike the local positions used for the slots.
constexpr float kEffectHeight = 817.0f;
constexpr float kSlotScale = 0.8f;
// For figures and courts, whose size is set on a child or on the outline; item pictures and slot
// panels use kSlotScale.
constexpr float kCopyScale = 0.5f;
// Depths in the detail view: in front of its panel, the outline figure behind the uniform.
constexpr float DETAIL_UNIFORM_Z = -80.0f;
constexpr float DETAIL_OUTLINE_Z = -70.0f;
// Both veil colours are white and differ in alpha alone, so the tween fades without a change of
// hue.
constexpr engine::Color kVeilClear{1.0f, 1.0f, 1.0f, 0.0f};
constexpr engine::Color kVeilShown{1.0f, 1.0f, 1.0f, 0.6f};

// Accepts null, so callers can pass optional scene objects and empty slots straight from get().
void ScaleTo(engine::GameObject* object, Vector3 to, float time) {
  if (object) engine::Tween::ScaleTo(*object, to).Time(time).Ease(EaseType::linear);
}

void Place(engine::GameObject* object, engine::Vector2 slot, float z) {
  if (object) object->transform().SetLocalPosition({slot.x, slot.y, z});
}

// The uniform and formation copies carry their visible model in child 0, which is scaled apart
// from the root.
engine::GameObject* FirstChild(engine::GameObject* object) { return object ? object->Child(0) : nullptr; }
}  // namespace

// Any kind other than item or uniform falls through to the formations. The index goes straight
// into the array, so callers check its range first.
engine::GameObject* GachaResult::FiveObj(GetItemType type, int _no) const {
  auto i = static_cast<std::size_t>(_no);
  switch (type) {
    case GetItemType::ITEM: return itemFiveObjs[i].get();
    case GetItemType::UNIFORM: return uniformFiveObjs[i].get();
    default: return formationFiveObjs[i].get();
  }
}

void GachaResult::Show5Item(int _no) {
  // Layer-wide setup happens once, on the first prize; the later calls find the layer open and the
  // veil already fading or faded.
  if (_no == 0) {
    OpenLayer();
    isFive = true;
    if (active) active->SetActive(true);
    if (itemPlate) itemPlate->transform().SetLocalScale({});
    if (backFade) {
      engine::SlicedSprite& veil = *backFade;
      veil.SetColor(kVeilClear);
      // The getter and setter hold the sprite by reference, so it has to outlive the two-second
      // fade.
      engine::Tween::ColorTo(veil.gameObject(), [&veil] { return veil.color(); },
                             [&veil](engine::Color c) { veil.SetColor(c); }, kVeilShown)
          .Time(2.0f)
          .Ease(EaseType::easeOutQuart);
    }
  }
  // Runs for index 0 too, after the setup above.
  StartRoutine(ShowFive(_no));
}

// Clears the previous prize, shows the new one and sends it up out of view. For indices 0 to 3 it
// ends there; index 4 carries on with the headline, the buttons and the line-up.
engine::Routine GachaResult::ShowFive(int _no) {
  // The first prize shrinks the models at once. Later ones pass false here and true after 0.3
  // seconds, which is as long as the fly-away tween of the prize before takes.
  HideAll(_no == 0);
  co_await engine::Wait(0.3f);
  HideAll(true);
  waitFlg = true;
  DestroyItemCopies();
  // Every burst is reset, not just the last one used, so the one picked below is the only one
  // active.
  for (auto& effect : openEffect) {
    if (!effect) continue;
    Vector3 p = effect->transform().position();
    effect->transform().SetPosition({p.x, kEffectHeight, p.z});
    effect->Stop();
    effect->gameObject().SetActive(false);
  }
  co_await engine::Wait(kStep);

  currentCapsule = _no;
  // Without a screen the routine falls back to item number 0 and still runs through its steps.
  GetItemType type = sceneGacha ? sceneGacha->Get5ItemType(_no) : GetItemType::ITEM;
  int number = sceneGacha ? sceneGacha->Get5ItemNo(_no) : 0;
  auto items = ItemListManager::Instance();
  // Uniforms and formations have no rarity here and pass 0; OpenEffectFor also gets the kind, so
  // it can tell them from a plain item.
  int rarity = type == GetItemType::ITEM && items ? static_cast<int>(items->GetRarity(number)) : 0;
  if (auto* effect = OpenEffectFor(type, rarity)) {
    effect->gameObject().SetActive(true);
    effect->Play();
  }
  // Tweens are stopped before the anchors are placed, since one still running would write over the
  // new position.
  ItemsAnchorTweenStop();
  ItemsAnchorPos0Y();
  ShowPrizeModel(type, number);
  auto i = static_cast<std::size_t>(_no);
  // Cloned after ShowPrizeModel, so the copy is taken with this prize's model in place, and before
  // the anchor flies off. The copies stay inactive until LayOutFive wants them.
  if (type == GetItemType::UNIFORM && fiveAnchor) {
    auto& templates = gameObject().engine().templates();
    uniformFiveObjs[i] = templates.Clone(*rootObjOperation[1], fiveAnchor.get());
    outlineFiveObjs[i] = outLineUniformObj ? templates.Clone(*outLineUniformObj, fiveAnchor.get()) : nullptr;
    for (auto* copy : {uniformFiveObjs[i].get(), outlineFiveObjs[i].get()})
      if (copy) copy->SetActive(false);
    // Figure and outline hang under different parents, so both need the same growth to stay
    // together.
    ScaleTo(uniformObjAnchor.get(), {1.0f, 1.0f, 1.0f}, kStep);
    ScaleTo(outLineUniformObj.get(), {1.0f, 1.0f, 1.0f}, kStep);
  }
  if (type == GetItemType::FORMATION) {
    if (formationFieldObj) formationFieldObj->SetActive(true);
    ScaleTo(formationFieldObj.get(), {1.0f, 1.0f, 1.0f}, kStep);
  }
  PlaySe(static_cast<int>(SE::GACHA_CAPSULE_OPEN));
  PlaySe(static_cast<int>(SE::GACHA_GET_0), 0.5f);
  PlaySe(static_cast<int>(SE::GACHA_GET_1), 0.5f);
  co_await engine::Wait(kStep);

  // From here on DragDetail no longer stops at its first check.
  isRotWait = false;
  co_await engine::Wait(0.7f);
  // Same arguments as above, so this finds the burst that was started.
  if (auto* effect = OpenEffectFor(type, rarity)) {
    effect->Stop();
    effect->gameObject().SetActive(false);
  }
  // Matches the order of rootObjOperation: item 0, uniform 1, formation 2.
  std::size_t anchor = type == GetItemType::ITEM ? 0 : type == GetItemType::UNIFORM ? 1 : 2;
  auto flyAway = [](engine::GameObject* object) {
    if (object)
      engine::Tween::MoveTo(*object, {0.0f, FLY_AWAY_Y, 0.0f}, engine::Axes::Y).Time(0.3f).Ease(EaseType::easeOutQuad).Local();
  };
  flyAway(rootObjOperation[anchor].get());
  // The outline is not under the uniform's anchor and would stay behind without its own flight.
  if (type == GetItemType::UNIFORM) flyAway(outLineUniformObj.get());
  // Indices 0 to 3 leave with waitFlg still true, so the layer goes on waiting between prizes.
  if (_no < FIVE - 1) co_return;
  co_await engine::Wait(kStep);

  // The uniform copies are children of this node, so it has to be active before they can appear.
  if (fiveAnchor) fiveAnchor->SetActive(true);
  if (itemDescText) {
    itemDescText->SetText(std::string("新しいアイテムを\n") + GET_TEXT);
    // The label is anchored at its left edge, so moving it left by half its width centres it: a
    // text 400 wide starts at -200. The text must be set first, as the width depends on it.
    Vector3 p = itemDescText->transform().localPosition();
    itemDescText->transform().SetLocalPosition({-0.5f * itemDescText->preferredWidth(), p.y, p.z});
  }
  if (titleFiveGet)
    engine::Tween::ScaleTo(*titleFiveGet, {1.0f, 1.0f, 1.0f}, engine::Axes::XY).Time(kStep).Ease(EaseType::easeOutBounce);
  ShowButtons();
  // Cleared after ShowButtons, so IsWait turns false once the buttons have been started.
  waitFlg = false;
  co_await engine::Wait(kStep);

  PlaySe(static_cast<int>(SE::GACHA_RESULT));
  if (pointGetBt) pointGetBt->SetEnabled(true);
  // The endless swing between 1.0 and 1.1 starts one kStep after the bounce-in, which lasts just
  // as long, so the two tweens do not compete for the scale.
  if (titleFiveGet)
    engine::Tween::ScaleTo(*titleFiveGet, {1.1f, 1.1f, 1.0f}, engine::Axes::XY)
        .Time(1.0f)
        .Ease(EaseType::easeInOutQuad)
        .Loop(engine::LoopType::PingPong);
  LayOutFive();
}

// Goes through the slots and tests each kind's array; empty entries are skipped, so a slot's
// unused panels keep their scale of zero.
void GachaResult::LayOutFive() {
  for (std::size_t j = 0; j < FIVE; ++j) {
    engine::Vector2 slot = SLOT_POS[j];
    if (engine::GameObject* item = itemFiveObjs[j].get()) {
      item->SetActive(true);
      Place(item, slot, -1.0f);
      // Scale is set to zero first so that the copy grows from nothing, whatever scale it was
      // cloned with.
      item->transform().SetLocalScale({});
      ScaleTo(item, {kSlotScale, kSlotScale, kSlotScale}, kStep);
    }
    if (engine::GameObject* uniform = uniformFiveObjs[j].get()) {
      engine::GameObject* outline = outlineFiveObjs[j].get();
      uniform->SetActive(true);
      // The figure at -55 stands in front of its outline at -50; smaller z is nearer.
      Place(uniform, slot, -55.0f);
      if (outline) {
        outline->SetActive(true);
        Place(outline, slot, -50.0f);
        outline->transform().SetLocalScale({});
        ScaleTo(outline, {kCopyScale, kCopyScale, kCopyScale}, kStep);
      }
      // Growth is applied to the child, and the root keeps its own scale.
      if (auto* model = FirstChild(uniform)) {
        model->transform().SetLocalScale({});
        ScaleTo(model, {kCopyScale, kCopyScale, kCopyScale}, kStep);
      }
      if (auto* panel = uniformPanels[j].get()) {
        // Only x and y come from the slot; the panel keeps the depth it was built with.
        Place(panel, slot, panel->transform().localPosition().z);
        panel->transform().SetLocalScale({});
        ScaleTo(panel, {kSlotScale, kSlotScale, kSlotScale}, kStep);
      }
    }
    if (engine::GameObject* formation = formationFiveObjs[j].get()) {
      formation->SetActive(true);
      Place(formation, slot, -1.1f);
      // The root takes its scale at once while the court inside grows to 0.5, which gives 0.8 x
      // 0.5 = 0.4 at the end.
      formation->transform().SetLocalScale({kSlotScale, kSlotScale, kSlotScale});
      if (auto* court = FirstChild(formation)) {
        court->transform().SetLocalScale({});
        ScaleTo(court, {kCopyScale, kCopyScale, kCopyScale}, kStep);
      }
      if (auto* panel = formationPanels[j].get()) {
        Place(panel, slot, panel->transform().localPosition().z);
        panel->transform().SetLocalScale({});
        ScaleTo(panel, {kSlotScale, kSlotScale, kSlotScale}, kStep);
      }
    }
  }
}

// ---- Detail view ----

void GachaResult::ClickItem5Detail(int _no) {
  // Taps during the opening are dropped, so the view cannot be closed while its routine is still
  // building it.
  if (!isCanDetailView) return;
  PlaySe(static_cast<int>(SE::BUTTON_COMMON));
  // Checked before the range, because the close button passes -1.
  if (isDetailView) {
    CloseDetailView();
    return;
  }
  // With the view closed, -1 ends here and nothing opens; it also guards the array lookups in the
  // routine.
  if (_no < 0 || _no >= FIVE) return;
  // The flags can be set after the start because the routine sets isCanDetailView back to true
  // only after both of its waits.
  StartRoutine(DetailViewDirection(_no));
  isDetailView = true;
  isCanDetailView = false;
}

// Switches the copies alone; the slot panels stay as they are.
void GachaResult::ShowFiveModels(bool shown) {
  for (const auto* copies : {&itemFiveObjs, &uniformFiveObjs, &outlineFiveObjs, &formationFiveObjs})
    for (const auto& copy : *copies)
      if (copy) copy->SetActive(shown);
}

// Undoes DetailViewDirection. The panels and the close button jump to their hidden state, while
// the view's background folds up through a short tween.
void GachaResult::CloseDetailView() {
  ShowFiveModels(true);
  for (auto* panel : {itemName.get(), itemStatus.get(), itemRare.get()})
    if (panel) {
      Vector3 p = panel->transform().localPosition();
      panel->transform().SetLocalPosition({-OFF_SCREEN_X, p.y, p.z});
    }
  if (detailCloseBtn) detailCloseBtn->transform().SetLocalScale({0.0f, 0.0f, 1.0f});
  if (fiveDetailObj)
    engine::Tween::ScaleTo(*fiveDetailObj, {1.0f, 0.0f, 1.0f}, engine::Axes::XY).Time(kDetailScaleTime).Ease(EaseType::linear).Local();
  // Destroyed and then reset, so DragDetail finds no outline and the next opening starts from
  // empty references.
  for (auto* copy : {detailRotObj.get(), outlineRotObj.get()})
    if (copy) gameObject().engine().Destroy(copy);
  detailRotObj.Reset();
  outlineRotObj.Reset();
  isDetailView = false;
}

// Unfolds the view, then fills it with a copy of the slot's prize. The close button and taps are
// held back until the matching wait has passed, 0.05 and then 0.5 seconds.
engine::Routine GachaResult::DetailViewDirection(int _no) {
  if (detailCloseBtn) detailCloseBtn->transform().SetLocalScale({0.0f, 0.0f, 1.0f});
  if (fiveDetailObj)
    engine::Tween::ScaleTo(*fiveDetailObj, {1.0f, 1.0f, 1.0f}, engine::Axes::XY).Time(kDetailScaleTime).Ease(EaseType::linear).Local();
  co_await engine::Wait(kDetailScaleTime);
  if (detailCloseBtn)
    engine::Tween::ScaleTo(*detailCloseBtn, {1.0f, 1.0f, 1.0f}, engine::Axes::XY).Time(kDetailScaleTime).Ease(EaseType::linear).Local();
  GetItemType type = sceneGacha ? sceneGacha->Get5ItemType(_no) : GetItemType::ITEM;
  int number = sceneGacha ? sceneGacha->Get5ItemNo(_no) : 0;
  auto& templates = gameObject().engine().templates();
  engine::GameObject* source = FiveObj(type, _no);
  if (source && fiveDetailObj) {
    // The copy is taken before the line-up is hidden. The original keeps its slot position and
    // scale for when the view closes.
    detailRotObj = templates.Clone(*source, fiveDetailObj.get());
    detailRotObj->SetActive(true);
  }
  // The line-up's models are meshes, drawn over any panel: hide them behind the detail view.
  ShowFiveModels(false);
  if (detailRotObj) {
    // Starts from no rotation, so drags begin from the same pose on each opening.
    detailRotObj->transform().SetLocalRotation({});
  }
  // Uniforms show no name, status or stars; those panels stay off screen.
  if (type == GetItemType::UNIFORM) {
    if (detailRotObj) {
      detailRotObj->transform().SetLocalPosition({0.0f, 80.0f, DETAIL_UNIFORM_Z});
      detailRotObj->transform().SetLocalScale({1.0f, 1.0f, 1.0f});
      // The line-up left this child at 0.5, and the clone brings that along.
      if (auto* model = FirstChild(detailRotObj.get())) model->transform().SetLocalScale({1.0f, 1.0f, 1.0f});
    }
    if (auto* outline = outlineFiveObjs[static_cast<std::size_t>(_no)].get(); outline && fiveDetailObj) {
      outlineRotObj = templates.Clone(*outline, fiveDetailObj.get());
      outlineRotObj->SetActive(true);
      outlineRotObj->transform().SetLocalPosition({0.0f, 80.0f, DETAIL_OUTLINE_Z});
      outlineRotObj->transform().SetLocalRotation({});
      outlineRotObj->transform().SetLocalScale({1.0f, 1.0f, 1.0f});
    }
  } else {
    auto items = ItemListManager::Instance();
    auto formations = FormationListManager::Instance();
    if (itemNameText) {
      if (type == GetItemType::ITEM && items) itemNameText->SetText(items->GetName(number));
      if (type == GetItemType::FORMATION && formations) itemNameText->SetText(formations->GetName(number));
    }
    if (type == GetItemType::ITEM && items && itemStatusText) itemStatusText->SetText(items->GetInfo(number));
    // Runs once the texts are set and before the slide below reads the width of the name's back.
    SizePanels();
    auto slide = [](engine::GameObject* panel, float x, float time) {
      if (panel) engine::Tween::MoveTo(*panel, {x, 0.0f, 0.0f}, engine::Axes::X).Time(time).Ease(EaseType::linear).Local();
    };
    slide(itemName.get(), NAME_PANEL_X, kDetailScaleTime);
    if (type == GetItemType::ITEM) {
      // Puts the status panel beside the name panel: a back 400 wide gives 400 - 321.5 = 78.5.
      if (itemNameBack) slide(itemStatus.get(), itemNameBack->dimensions().x - STATUS_PANEL_OFFSET, kDetailScaleTime);
      slide(itemRare.get(), RARITY_PANEL_X, kStep);
      int rarity = items ? static_cast<int>(items->GetRarity(number)) : 0;
      PlaceStars(rarity);
      // Rarity counts from 0, so rarity 0 shows one star and rarity 2 shows three; the second test
      // keeps a higher value within the array.
      for (int star = 0; star <= rarity && star < 3; ++star)
        if (rareStar[static_cast<std::size_t>(star)])
          rareStar[static_cast<std::size_t>(star)]->transform().SetLocalScale({1.0f, 1.0f, 1.0f});
    }
    if (detailRotObj) {
      bool item = type == GetItemType::ITEM;
      detailRotObj->transform().SetLocalPosition(item ? Vector3{0.0f, 80.0f, DETAIL_UNIFORM_Z} : Vector3{0.0f, 95.0f, DETAIL_UNIFORM_Z});
      // A formation's size sits in its child, so the root goes to 1 and the child is raised from
      // 0.5 to 1 below.
      float scale = item ? 0.9f : 1.0f;
      detailRotObj->transform().SetLocalScale({scale, scale, scale});
      if (auto* first = FirstChild(detailRotObj.get()); first && !item) first->transform().SetLocalScale({1.0f, 1.0f, 1.0f});
    }
  }
  // Until this wait ends, ClickItem5Detail ignores taps.
  co_await engine::Wait(kDetailHold);
  isCanDetailView = true;
}

// A drag turns the uniform once it has touched the hit area, in both axes.
void GachaResult::DragDetail() {
  // An outline is present only while a uniform is shown, so items and formations do not turn.
  if (isRotWait || !outlineRotObj) return;
  auto touch = TouchManager::Instance();
  if (!touch || !touch->TouchFlg(0)) {
    isTouch = false;
    return;
  }
  // The hit area matters for the start of a drag alone; after that the finger may leave it and the
  // figure keeps turning.
  if (hitCheckArea && touch->CheckHitObject(hitCheckArea.get())) isTouch = true;
  if (!isTouch) return;
  Vector3 delta = touch->GetMouseDeltaPos();
  // Sideways movement turns about the vertical axis and upward movement about the horizontal one:
  // a delta of (10, 5) rotates by (5, -10, 0). World space keeps those axes fixed however far the
  // figure has turned, and both copies get the same turn so they stay aligned.
  for (auto* copy : {detailRotObj.get(), outlineRotObj.get()})
    if (copy) copy->transform().Rotate({delta.y, -delta.x, 0.0f}, engine::Space::World);
}

/*
 * Runs the daily stamp from the server's time reply to the end callback. Start asks for the time,
 * CallbackTime decides whether a stamp is due, and OpenListDialog pays it before drawing the
 * cells. A chain of tweens and delays then drops the check mark and opens the prize dialog, where
 * a video can pay the same amount again. Every way out goes through EndProcess. The stamp count
 * and last date live in the preference store, so they outlast the component.
 */
#include "title/bonus/LoginBonus.h"

#include <string>

#include "data/save/GameSaveData.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/device/DeviceServices.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/sprite/SlicedSprite.h"
#include "engine/sprite/TextMesh.h"
#include "engine/tween/Tween.h"
#include "framework/audio/AudioManager.h"
#include "framework/dialogs/DM.h"
#include "services/ads/AdManager.h"
#include "title/screen/TitleHooks.h"
#include "framework/widgets/TitleWidgets.h"

namespace {

constexpr const char* kLogTag = "LoginBonus";
const engine::Color kRed{0.93f, 0.2f, 0.07f, 1.0f};
const engine::Color kBlue{0.29f, 0.34f, 0.9f, 1.0f};
const engine::Color kGreen{0.1f, 0.61f, 0.16f, 1.0f};

engine::PreferenceStore& Prefs() { return engine::PreferenceStore::Current(); }

// The colours follow the point table: multiples of five are red, the other stamps worth more than
// 100 points (1, 7, 13 and 19) are blue, and the 100-point stamps are green. A change to
// bonusPointList may need a change here.
engine::Color CellColor(int stamp) {
  if (stamp % 5 == 0) return kRed;
  if (stamp == 1 || stamp == 7 || stamp == 13 || stamp == 19) return kBlue;
  return kGreen;
}

void SePlay(AudioManager::SE_INDEX index) {
  if (auto audio = AudioManager::Instance()) audio->SePlay(index);
}

}  // namespace

void LoginBonus::Start() {
  // The list is scaled to nothing here and not deactivated; OpenListDialog only has to scale it
  // up.
  listDialog->transform().SetLocalScale({0, 0, 1});
  dialogBack->SetActive(false);
  cellText.assign(CELL_MAX_NUM, {});
  checkSprite.assign(CELL_MAX_NUM, {});
  getPointDialog->SetActive(false);
  getPointFade->SetActive(false);
  getPointDialog->transform().SetLocalScale({0, 0, 1});
  // Stays on until the prize dialog opens, when isCanClose is set as well.
  lockCloseFade->SetActive(true);
  // Without a network there is no server clock to date a stamp, so the bonus ends with nothing
  // stored.
  if (!engine::DeviceServices::Current().reachability().IsReachable()) {
    EndProcess();
    return;
  }
  // The reply may come after this component has been destroyed; the checked Ref then drops it.
  engine::Ref<LoginBonus> self(*this);
  TitleServer::Current().CallTime([self](TitleServer::ReturnData data) {
    if (self) self->CallbackTime(std::move(data));
  });
}

// The pause before the prize dialog and the delay before it accepts a tap are both queued with
// Invoke.
void LoginBonus::OnDisable() { CancelInvoke(); }

void LoginBonus::AddCallBackEndProcess(std::function<void()> _callBack) {
  // The existing callback is moved into the new one and runs first; either may be empty. One added
  // after EndProcess has run is not called.
  callBackEndProcess = [first = std::move(callBackEndProcess), second = std::move(_callBack)] {
    if (first) first();
    if (second) second();
  };
}

// Only a reply whose clock step succeeded dates a stamp: with the other answers the server
// clock never started and would date it by the device, which the player can set.
void LoginBonus::CallbackTime(TitleServer::ReturnData _data) {
  using RESULT = TitleServer::RESULT;
  if (_data.result == RESULT::FALSE) {
    EndProcess();
    return;
  }
  // Applied before the success check, so a reply that gives no stamp can still update the house
  // adverts.
  CallHook(TitleHooks::Get().applyHouseAdSettings, _data.serverData);
  if (_data.result != RESULT::SUCCESS) {
    // The title pushes its layer at the end, so the message opens after it, on top.
    EndProcess();
    ShowServerMessage(_data.serverData);
    return;
  }
  engine::DateTime clock = TitleServer::Current().GetClock();
  // The order of the two tests matters, because CheckRoginToday resets the count when the month
  // changes. With 25 stamps from January, the first check in February resets to 0 and returns
  // false, then 0 < 25 allows stamp 1. Testing the count first would stop at 25 and never reach
  // the reset.
  if (!CheckRoginToday(clock) && GetRoginCount() < CELL_MAX_NUM) {
    // The date is stored before the points are paid, so another check on the same day finds the
    // stamp already taken.
    SetDate(clock);
    OpenListDialog(clock.Month());
    return;
  }
  EndProcess();
}

void LoginBonus::ShowServerMessage(const TitleServer::ServerData& _data) {
  if (_data.message.empty()) return;
  if (auto dialog = DM::Instance()) dialog->OpenDialog({DM::PARAM_LIST::DIALOG_TEXT, _data.message});
}

void LoginBonus::EndProcess() {
  // Several paths lead here; the flag is set before the callback so that even a nested call cannot
  // run it twice.
  if (isEnded) return;
  isEnded = true;
  if (callBackEndProcess) callBackEndProcess();
}

void LoginBonus::OpenListDialog(int _month) {
  listDialog->transform().SetLocalScale({0, 0, 1});
  dialogBack->SetActive(true);
  engine::Tween::ScaleTo(*listDialog, {1, 1, 1}, engine::Axes::XY)
      .Time(0.4f)
      .Delay(0.4f)
      .Ease(engine::EaseType::easeOutBounce);
  // The count must be raised before CreateCellObj reads it to choose today's cell. Paying here
  // also means that closing the game during the animation loses no points.
  GiveRoginBonus();
  // The sprite name carries the month number without padding, such as "login_4" for April.
  if (monthSprite) monthSprite->SetSprite(std::string_view("login_" + std::to_string(_month)));
  CreateCellObj();
}

void LoginBonus::GiveRoginBonus() {
  AddRoginCount();
  int count = GetRoginCount();
  engine::Log::Write(kLogTag, "login: " + std::to_string(count));
  // The count is at least 1 after the increment, and CallbackTime lets only counts below 25
  // through, so the index stays within 0 to 24. The tenth stamp reads index 9 and pays 1000.
  saveGetPoint = bonusPointList[static_cast<std::size_t>(count - 1)];
  GameSaveData::AddHavePoint(saveGetPoint, true);
  engine::Log::Write(kLogTag, "point:" + std::to_string(saveGetPoint));
}

engine::GameObject* LoginBonus::CreateCell(const char* _template, engine::Vector3 _pos, engine::Vector3 _scale) {
  engine::GameObject* cell = engine::Engine::Current().templates().Instantiate(_template, cellParentObj.get());
  // A template that cannot be instantiated leaves an empty slot, which the callers check for.
  if (!cell) return nullptr;
  cell->transform().SetLocalPosition(_pos);
  cell->transform().SetLocalScale(_scale);
  return cell;
}

// Cells stay on the interface plane; the marks' sorting order puts them over the captions.
void LoginBonus::CreateCellObj() {
  int count = GetRoginCount();
  engine::Vector3 anchor = cellBaseAnchor->transform().localPosition();
  for (int i = 0; i < CELL_MAX_NUM; ++i) {
    float x = anchor.x + static_cast<float>(i % 5) * CELL_INTERVAL;
    float y = anchor.y - static_cast<float>(i / 5) * CELL_INTERVAL - POINT_OFFSET;
    auto slot = static_cast<std::size_t>(i);
    if (i + 1 >= count) {
      engine::GameObject* text = CreateCell(POINT_TEXT_TEMPLATE, {x, y, 0}, {23, 23, 1});
      if (auto* mesh = text ? text->GetComponent<engine::TextMesh>() : nullptr) {
        mesh->SetText(std::to_string(bonusPointList[slot]) + "P");
        mesh->SetColor(CellColor(i + 1));
      }
      cellText[slot].Reset(text);
    }
    if (i + 1 <= count) {
      checkSprite[slot].Reset(CreateCell(CHECK_MARK_TEMPLATE, {x, y, 0}, {1, 1, 1}));
      if (i + 1 == count) AnimationObject(i);
    }
  }
}

void LoginBonus::AnimationObject(int _no) {
  // Today's mark is hidden until it falls. The list finishes opening after 0.8 s (0.4 delay plus
  // 0.4 tween), so the 2 s wait lets the player see the caption first.
  if (auto& mark = checkSprite[static_cast<std::size_t>(_no)]) mark->SetActive(false);
  StartRoutine(DelayAnimationCheckMark(2.0f, _no));
}

engine::Routine LoginBonus::DelayAnimationCheckMark(float _delay, int _no) {
  co_await engine::Wait(_delay);
  auto slot = static_cast<std::size_t>(_no);
  engine::GameObject* mark = checkSprite[slot].get();
  if (!mark) co_return;
  mark->SetActive(true);
  // Starts at five times its size and shrinks to normal, which makes the stamp appear to fall onto
  // the cell.
  mark->transform().SetLocalScale({5, 5, 1});
  engine::Ref<LoginBonus> self(*this);
  engine::Tween::ScaleTo(*mark, {1, 1, 1}, engine::Axes::XY)
      .Time(0.2f)
      .Ease(engine::EaseType::easeOutBack)
      .OnComplete([self] {
        if (self) self->CompleteCheckMarkAnim();
      });
  if (checkEffect) {
    engine::Vector3 at = mark->transform().position();
    engine::Vector3 effect = checkEffect->transform().position();
    // Only x and y follow the mark; the effect keeps its own z.
    checkEffect->transform().SetPosition({at.x, at.y, effect.z});
  }
  // Today's cell has both objects, so its caption goes away once the mark covers it.
  if (auto& text = cellText[slot]) text->SetActive(false);
  SePlay(AudioManager::SE_INDEX::SE_OBJ_CONTACT_HEAVY);
}

void LoginBonus::CompleteCheckMarkAnim() {
  PlayCheckEffect();
  // The burst lasts 0.45 s, so it has ended when this 0.5 s delay opens the prize dialog.
  Invoke("DelayBonusGetDialog", 0.5f, [this] { DelayBonusGetDialog(); });
}

// The burst: a star that swells and fades where the stamp fell.
void LoginBonus::PlayCheckEffect() {
  if (!checkEffect) return;
  checkEffect->SetActive(true);
  checkEffect->transform().SetLocalScale({0.5f, 0.5f, 1});
  engine::Ref<engine::GameObject> effect(*checkEffect);
  engine::Tween::ScaleTo(*checkEffect, {2.2f, 2.2f, 1}, engine::Axes::XY).Time(0.45f).OnComplete([effect] {
    if (effect) effect->SetActive(false);
  });
}

void LoginBonus::DelayBonusGetDialog() {
  getPointText->SetText(std::to_string(saveGetPoint) + "P");
  getPointFade->SetActive(true);
  getPointDialog->SetActive(true);
  getPointDialog->transform().SetLocalScale({0, 0, 1});
  engine::Tween::ScaleTo(*getPointDialog, {1, 1, 1}, engine::Axes::XY).Time(0.4f).Ease(engine::EaseType::easeOutBounce);
  // From here the list accepts a close, while the prize dialog ignores taps for one more second so
  // that it is not dismissed by accident.
  isCanClose = true;
  lockCloseFade->SetActive(false);
  Invoke("DelayGetDialogTouchFlg", 1.0f, [this] { isCanCloseGetPointDialog = true; });
  SePlay(AudioManager::SE_INDEX::ONLINE_WIN);
}

void LoginBonus::ClickCloseGetPointDialog() {
  if (!isCanCloseGetPointDialog) return;
  // Cleared at once so that a second tap during the 0.2 s tween does not start another close.
  isCanCloseGetPointDialog = false;
  engine::Ref<LoginBonus> self(*this);
  engine::Tween::ScaleTo(*getPointDialog, {0, 0, 1}, engine::Axes::XY)
      .Time(0.2f)
      .Ease(engine::EaseType::easeOutQuad)
      .OnComplete([self] {
        if (self) self->CompleteClosePointGetDialog();
      });
  PlayButtonSound();
}

void LoginBonus::CompleteClosePointGetDialog() {
  getPointDialog->SetActive(false);
  getPointFade->SetActive(false);
  // Without a video the list stays open and is closed separately through CloseListDialog. After a
  // video both go together and the bonus ends.
  if (!isWatchedVideoAd) return;
  listDialog->transform().SetLocalScale({0, 0, 1});
  CompleteCloseDialog();
}

void LoginBonus::CloseListDialog() {
  if (!isCanClose) return;
  isCanClose = false;
  engine::Ref<LoginBonus> self(*this);
  engine::Tween::ScaleTo(*listDialog, {0, 0, 1}, engine::Axes::XY)
      .Time(0.2f)
      .Ease(engine::EaseType::linear)
      .OnComplete([self] {
        if (self) self->CompleteCloseDialog();
      });
  PlayButtonSound();
}

void LoginBonus::CompleteCloseDialog() {
  dialogBack->SetActive(false);
  EndProcess();
}

void LoginBonus::ClickVideoAdButton() {
  AdManager* ads = AdManager::instance.get();
  bool reachable = engine::DeviceServices::Current().reachability().IsReachable();
  // Offline, with no advert manager or with no video available, the player gets the failure
  // message. The button is hidden only after a successful video, so the offer stays open for
  // another try.
  if (!reachable || !ads || !ads->IsCanPlayVideoAds(false)) {
    OpenFailedDialog();
    return;
  }
  engine::Ref<LoginBonus> self(*this);
  ads->PlayVideoAds([self](bool success) {
    if (self) self->CallBackCompleteVideoAd(success);
  }, true);
}

void LoginBonus::OpenFailedDialog() {
  if (auto dialog = DM::Instance()) {
    dialog->OpenDialog({DM::PARAM_LIST::DIALOG_TEXT, kNetworkFailedText, DM::PARAM_LIST::SHOW_BACK_FADE, true});
  }
}

void LoginBonus::CallBackCompleteVideoAd(bool _success) {
  if (!_success) {
    OpenFailedDialog();
    return;
  }
  // Adds the stamp's amount a second time, since GiveRoginBonus already paid it once. For the
  // tenth stamp that is 1000 more, and the label shows the total of 2000P.
  GameSaveData::AddHavePoint(saveGetPoint, true);
  engine::Log::Write(kLogTag, "point:" + std::to_string(saveGetPoint));
  getPointText->SetText("<color=#FD3F3FFF>" + std::to_string(2 * saveGetPoint) + "P</color>");
  auto moveY = [](engine::GameObject& o, float y) {
    engine::Vector3 p = o.transform().localPosition();
    o.transform().SetLocalPosition({p.x, y, p.z});
  };
  // The two texts move apart vertically to suit the resized frame, now that the video offer is
  // hidden.
  moveY(getPointText->gameObject(), 35.0f);
  moveY(getPointInfo->gameObject(), -35.0f);
  if (engine::GameObject* frame = getPointDialog->FindChild("Frame")) {
    if (auto* sliced = frame->GetComponent<engine::SlicedSprite>()) sliced->SetDimensions({600, 300});
  }
  // Removing the button keeps the offer to one paid video per stamp.
  videoAdButton->SetActive(false);
  videoAdInfoText->SetActive(false);
  videoAdInfoExText->SetActive(false);
  getPointCloseBtn->SetActive(false);
  isWatchedVideoAd = true;
}

int LoginBonus::GetRoginCount() { return Prefs().GetInt(DEFINE_ROGIN_COUNT, 0); }
void LoginBonus::SetRoginCount(int _count) { Prefs().SetInt(DEFINE_ROGIN_COUNT, _count); }
void LoginBonus::AddRoginCount() { SetRoginCount(GetRoginCount() + 1); }
int LoginBonus::GetLastRoginDay() { return Prefs().GetInt(DEFINE_ROGIN_BONUS_DAY, 0); }
int LoginBonus::GetLastRoginMonth() { return Prefs().GetInt(DEFINE_ROGIN_BONUS_MONTH, 0); }
int LoginBonus::GetLastRoginYear() { return Prefs().GetInt(DEFINE_ROGIN_BONUS_YEAR, 0); }
void LoginBonus::SetLastRoginDay(int _day) { Prefs().SetInt(DEFINE_ROGIN_BONUS_DAY, _day); }
void LoginBonus::SetLastRoginMonth(int _month) { Prefs().SetInt(DEFINE_ROGIN_BONUS_MONTH, _month); }
void LoginBonus::SetLastRoginYear(int _year) { Prefs().SetInt(DEFINE_ROGIN_BONUS_YEAR, _year); }

void LoginBonus::SetDate(engine::DateTime _date) {
  SetLastRoginDay(_date.Day());
  SetLastRoginMonth(_date.Month());
  SetLastRoginYear(_date.Year());
}

void LoginBonus::RecetRoginData() {
  SetRoginCount(0);
  SetLastRoginDay(0);
  SetLastRoginMonth(0);
  SetLastRoginYear(0);
  engine::Log::Write(kLogTag, "reset");
}

// Not a plain query: a change of month or year wipes the count and the date before it returns
// false. An empty store reads month 0, which matches no calendar month, so a first login also
// takes the reset path.
bool LoginBonus::CheckRoginToday(engine::DateTime _date) {
  if (GetLastRoginMonth() == _date.Month() && GetLastRoginYear() == _date.Year()) return GetLastRoginDay() == _date.Day();
  RecetRoginData();
  return false;
}

/*
 * Declares the bonus component in three parts: layout and point constants with the preference
 * keys, static helpers that read and write the stored count and date, and the state of one
 * showing. The helpers work without an instance because the progress lives in the preference
 * store. The showing moves forward through flags: isCanClose and isCanCloseGetPointDialog gate the
 * taps, isWatchedVideoAd changes how the dialogs close, and isEnded guards the final callback.
 */
#pragma once
#include <array>
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/datetime/DateTime.h"
#include "engine/sprite/RichLabel.h"
#include "engine/sprite/Sprite.h"
#include "title/screen/TitleServer.h"

// The daily login bonus of the title: 25 stamps a calendar month of the server clock, each
// paying its points at once, with an offer to double them by a rewarded video. It asks for the
// server clock on its first frame and always ends by calling `callBackEndProcess` exactly once.
class LoginBonus : public engine::Component {
 public:
  static constexpr int CELL_MAX_NUM = 25;
  // Step between neighbouring cells in both directions. Five cells make a row, so the last column
  // lies 4 * 112 = 448 to the right of the anchor.
  static constexpr float CELL_INTERVAL = 112.0f;
  static constexpr float POINT_OFFSET = 8.0f;
  // Points by stamp, with stamp 1 at index 0. A full month adds up to 11000 before any video. The
  // array needs CELL_MAX_NUM entries, since a shorter list would be filled up with zeros.
  static constexpr std::array<int, CELL_MAX_NUM> bonusPointList = {500, 100, 100, 100, 500, 100, 300, 100, 100,
                                                                   1000, 100, 100, 300, 100, 1500, 100, 100, 100,
                                                                   300, 2000, 100, 100, 100, 100, 3000};
  // These four strings are the saved keys; changing one makes existing progress under it read as
  // 0.
  static constexpr const char* DEFINE_ROGIN_COUNT = "DEFINE_ROGIN_COUNT";
  static constexpr const char* DEFINE_ROGIN_BONUS_DAY = "DEFINE_ROGIN_BONUS_DAY";
  static constexpr const char* DEFINE_ROGIN_BONUS_MONTH = "DEFINE_ROGIN_BONUS_MONTH";
  static constexpr const char* DEFINE_ROGIN_BONUS_YEAR = "DEFINE_ROGIN_BONUS_YEAR";
  static constexpr const char* TEMPLATE_NAME = "LoginBonusDialog";
  static constexpr const char* POINT_TEXT_TEMPLATE = "LoginBonusPointText";
  static constexpr const char* CHECK_MARK_TEMPLATE = "LoginBonusCheckMark";
  static constexpr const char* kNetworkFailedText = "通信に失敗しました";

  void Start() override;
  void OnDisable() override;

  // Replaces whatever callback was there; AddCallBackEndProcess keeps the earlier one and runs it
  // first.
  void SetCallBackEndProcess(std::function<void()> _callBack) { callBackEndProcess = std::move(_callBack); }
  void AddCallBackEndProcess(std::function<void()> _callBack);
  void ResetCallBackEndProcess() { callBackEndProcess = nullptr; }

  // Public entry point for the server's reply, which Start passes on.
  void CallbackTime(TitleServer::ReturnData _data);
  void CloseListDialog();
  void ClickCloseGetPointDialog();
  void ClickVideoAdButton();
  void CallBackCompleteVideoAd(bool _success);

  static int GetRoginCount();
  static void SetRoginCount(int _count);
  static void AddRoginCount();
  static int GetLastRoginDay();
  static int GetLastRoginMonth();
  static int GetLastRoginYear();
  static void SetLastRoginDay(int _day);
  static void SetLastRoginMonth(int _month);
  static void SetLastRoginYear(int _year);
  static void SetDate(engine::DateTime _date);
  static void RecetRoginData();
  // Call it before reading the count, because it may reset the stored progress.
  static bool CheckRoginToday(engine::DateTime _date);

  bool IsEnded() const { return isEnded; }
  bool IsCanClose() const { return isCanClose; }
  bool IsCanCloseGetPointDialog() const { return isCanCloseGetPointDialog; }
  // Points of the stamp given in this showing, 0 if none was; a watched video does not change the
  // value.
  int SaveGetPoint() const { return saveGetPoint; }
  // Indexed by cell from 0. Cells already stamped before today have an empty entry here, and cells
  // after today's have an empty entry in CheckSprite.
  const std::vector<engine::Ref<engine::GameObject>>& CellText() const { return cellText; }
  const std::vector<engine::Ref<engine::GameObject>>& CheckSprite() const { return checkSprite; }

  // Scene data.
  engine::Ref<engine::GameObject> listDialog;
  engine::Ref<engine::GameObject> dialogBack;
  // May be left unset, as may checkEffect; the code tests both before use. The dialog objects are
  // used without a test and must be assigned before Start.
  engine::Ref<engine::Sprite> monthSprite;
  engine::Ref<engine::GameObject> cellBaseAnchor;
  engine::Ref<engine::GameObject> cellParentObj;
  engine::Ref<engine::GameObject> checkEffect;
  engine::Ref<engine::GameObject> getPointDialog;
  engine::Ref<engine::GameObject> getPointFade;
  engine::Ref<engine::RichLabel> getPointText;
  engine::Ref<engine::RichLabel> getPointInfo;
  engine::Ref<engine::GameObject> videoAdButton;
  engine::Ref<engine::GameObject> videoAdInfoText;
  engine::Ref<engine::GameObject> videoAdInfoExText;
  engine::Ref<engine::GameObject> getPointCloseBtn;
  engine::Ref<engine::GameObject> lockCloseFade;
  // Has to be set before EndProcess runs, which can happen as early as Start when the device is
  // offline.
  std::function<void()> callBackEndProcess;

 private:
  void EndProcess();
  void ShowServerMessage(const TitleServer::ServerData& _data);
  void OpenListDialog(int _month);
  void GiveRoginBonus();
  void CreateCellObj();
  engine::GameObject* CreateCell(const char* _template, engine::Vector3 _pos, engine::Vector3 _scale);
  void AnimationObject(int _no);
  engine::Routine DelayAnimationCheckMark(float _delay, int _no);
  void CompleteCheckMarkAnim();
  void PlayCheckEffect();
  void DelayBonusGetDialog();
  void CompleteClosePointGetDialog();
  void CompleteCloseDialog();
  void OpenFailedDialog();

  std::vector<engine::Ref<engine::GameObject>> cellText;
  std::vector<engine::Ref<engine::GameObject>> checkSprite;
  // Kept after payment because the prize label and the video reward both need the same amount.
  int saveGetPoint = 0;
  bool isCanClose = false;
  bool isCanCloseGetPointDialog = false;
  // Set only after a successful video; closing the prize dialog then closes the list and ends the
  // bonus.
  bool isWatchedVideoAd = false;
  bool isEnded = false;
};

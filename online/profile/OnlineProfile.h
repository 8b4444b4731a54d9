#pragma once
#include <memory>

#include "backend/records/ReturnData.h"
#include "backend/records/TeamData.h"
#include "engine/core/Ref.h"
#include "online/OnlineLayer.h"

namespace engine {
class GameObject;
class IntegerInputField;
class InterfaceButton;
class TextMesh;
}  // namespace engine
class OnlineMain;
class OnlineProfileUser;
class SlicedSpriteController;

// The registration layer: one of the four own teams is registered for the week's national
// expedition with the profile form, updated during the week, or registered again after a week
// change. The two preference keys give three cases (first sign-up, registered this week, week
// changed); the week's edit lock follows from them and decides which fields may change.
class OnlineProfile : public OnlineLayer {
 public:
  static constexpr float SLIDE_IN_DELAY = 0.5f;
  static constexpr int SCHOOL_NUM = 4;
  static constexpr int RANDOM_YEAR_MIN = 1900;
  static constexpr int RANDOM_YEAR_MAX = 2000;

  OnlineProfile() : OnlineLayer(Scene_Online::STATE_TYPE::PROFILE) {}

  // Scene data.
  engine::Ref<OnlineMain> onlineMain;
  engine::Ref<OnlineProfileUser> profileUser;
  engine::Ref<OnlineProfileUser> sceneProfileUser;
  engine::Ref<engine::GameObject> touchBlock;
  engine::Ref<engine::GameObject> eraserFrame;
  engine::Ref<engine::GameObject> profileFrame;
  engine::Ref<engine::GameObject> buttonFrame;
  engine::Ref<engine::InterfaceButton> address;
  engine::Ref<engine::IntegerInputField> schoolFounding;
  engine::Ref<engine::InterfaceButton> tactics;
  engine::Ref<engine::InterfaceButton> achieve1;
  engine::Ref<engine::InterfaceButton> achieve2;
  engine::Ref<engine::InterfaceButton> achieveLink;
  engine::Ref<SlicedSpriteController> schoolName;
  engine::Ref<SlicedSpriteController> teamSelect;
  engine::Ref<engine::GameObject> changeButtonFrame;

  bool firstSignUpFlg = false;
  bool editOkFlg = true;
  int selectSchoolNo = 0;
  bool firstGenderFlg = false;

  void Show() override;
  void Hide(float time) override;
  void Interactable(bool flg);
  bool IsInteractable() const { return interactable_; }
  bool CheckEdit();
  bool GetEditOkFlg() const { return editOkFlg; }
  void SetEditOkFlg(bool _value) { editOkFlg = _value; }
  void ChangeBt();
  void ClickEntry();
  void Entry();
  void SignUp();
  void UpdateData(bool _isChangeSchoolData = false);
  void UpdateChangeWeekData();
  void ClickReturn();
  void ClickSelect();
  void ClickEditSchoolButton();
  void ClickSelectSchoolButton();
  void ClickDelete();
  void DeleteData() {}
  void SetData();
  void SetEraser();
  void SePlay();
  void SePlayGender();
  void FirstProfile() {}

  // Completions of the three requests; each request's latch ignores what follows a failure.
  void SignUpCallBack(ReturnData _data, bool& latch);
  void UpdateCallBack(ReturnData _data, bool& latch, bool _isChangeSchoolData);
  void ChangeWeekCallBack(ReturnData _data, bool& latch);

 private:
  void SlideIn();
  void PlaceFramesHidden();
  void ChooseSchool();
  void TakeTeam();
  bool ShouldLoadTemporary() const;
  void LoadTemporary();
  void ClearFlagForReRegistration();
  bool HelpShows() const;
  // False (with the access-failure notice) ends the completion; true: go on as success.
  bool Completed(const ReturnData& _data, bool& latch);
  void CopyFlaggedSchoolToProfile();
  // The form's values as the registered copy would hold them.
  TeamData Staged(const TeamData& registered) const;
  void TakeRegisteredRecord();
  void RestoreRegistered();
  void SetLabelColor(engine::GameObject* control, const char* labelName, float shade);
  void SetPlateColor(SlicedSpriteController* plate, const char* labelName, float shade);
  template <class Handler>
  auto Latched(Handler handler);

  bool interactable_ = true;
  // The registered copy as it was before an update's values were staged into it.
  TeamData registeredBefore_;
};

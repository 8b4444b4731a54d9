/*
 * Declares the team edit screen and the working copy it keeps between shows. The template fills
 * the public references, and the buttons and plate callbacks call the public methods, which change
 * the private fields. editType and editCharacterNo carry a started edit across a trip to a
 * sub-screen, so they have to survive the hide and show in between.
 */
#pragma once
#include <array>
#include <string>
#include <vector>

#include "data/school/SchoolTeamStore.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/sprite/RichLabel.h"
#include "engine/sprite/Sprite.h"
#include "framework/input/InputFieldCustom.h"
#include "framework/input/ScrollManager.h"
#include "setup/common/SetupScreen.h"
#include "setup/edit/CharacterDataPlate.h"
#include "framework/store/PreferenceKeys.h"

class CharaUniform;

// The SCHOOL_EDIT screen: one of the player's four own teams edited in a working copy (name
// and school type, gender, uniform, formation, seven players, status points) that only the
// decision button writes to the store. Five sub-screens edit parts of it through the edit
// buffer of GameSaveData and hand their result back when this screen is shown again.
class Scene_SchoolEdit : public SetupScreen {
 public:
  // POSITION_TYPE means that one plate is picked and waits for a second tap. The values after it
  // mean that a sub-screen was opened, and TakeBack uses them to choose which result to fetch.
  enum class EDIT_TYPE { NONE = 0, POSITION_TYPE = 1, UNIFORM = 2, ITEM = 3, FORMATION = 4, TEAM_STATUS = 5,
                         POSITION_TYPE_CHECK = 6 };
  static constexpr int MEMBER_NUM = SchoolTeamStore::SCHOOL_MEMBER_NUM;
  // Distance between two rows. The template computes the list's scroll end from it as well, so
  // both follow a change here.
  static constexpr float BUTTON_SPACE = 152.0f;
  static constexpr float PULLDOWN_ANI_TIME = 0.5f;
  static constexpr const char* PREF_TEMP_SCHOOL_NAME = "PREF_TEMP_SCHOOL_NAME";
  static constexpr const char* PREF_TOURNAMENT_PT_NO = PreferenceKeys::PREF_TOURNAMENT_PT_NO;
  static constexpr const char* kSavedText = "変更が保存されました";
  static constexpr const char* kLockedNameText = "イベント参加中のため\n学校名を変更できません";
  static constexpr const char* kLockedGenderText = "イベント参加中のため\n性別を変更できません";
  static constexpr const char* kLockedPlayerText = "イベント参加中のため\n選手名を変更できません";
  static inline const engine::Color kLockTint{0.625f, 0.625f, 0.625f, 1.0f};

  // The shirt numbers in use in the team being edited, one entry per player.
  static inline std::vector<int> tempUniformNumberList;

  // Scene data.
  engine::Ref<InputFieldCustom> schoolName;
  engine::Ref<engine::RichLabel> schoolTypeText;
  // Moves from plate to plate: each first pick makes it a child of that plate's position anchor.
  engine::Ref<engine::GameObject> selectFrame;
  engine::Ref<ScrollManager> scrollManager;
  engine::Ref<engine::GameObject> charaAnchor;
  engine::Ref<engine::Sprite> genderSprite;
  engine::Ref<engine::GameObject> genderLock;
  engine::Ref<engine::Sprite> genderBtnBaloon;
  std::vector<engine::Ref<engine::GameObject>> schoolNamePulldownList;
  // Touch area of one pulldown entry, centred on it. It has to match the size the entries are
  // drawn with, or releases near their edge are judged wrongly; the template sets 150 by 72.
  engine::Vector2 pulldownEntrySize{200.0f, 70.0f};
  engine::Ref<engine::GameObject> schoolNameLockFade;
  std::string characterDataPlatePref = "CharacterDataPlate";
  engine::Ref<engine::GameObject> touchChangeDesc;
  // Applied once, when the preview model is created; a later change does not resize it.
  float charaScale = 1.0f;

  void Update() override;
  void OnDisable() override;

  void ClickUniformBtn();
  void ClickFormationBtn();
  void ClickTeamStatusBtn();
  void ClickPositionTypeCheckBtn();
  void ClickGenderBtn();
  void DontEditGender();
  void ClickOpenPulldownBtn();
  void ClickPulldownBtn(int _no);
  void ClickHelpBtn();
  void ClickReturnBtn();
  void ClickDecisionBtn();
  void ClickPositionTypeBtn(int _characterNo);
  void ClickItemBtn(int _characterNo);
  void StartEditCharacterName(int _characterNo);
  void DontEditCharacterName(int _characterNo);
  void StartEditUniformNumber(int _characterNo);
  void ClickUniformNumberBtn(int _characterNo);
  void OnInputStart();
  void OnInputComplete(const std::string& _text);
  void DontEditSchoolName();
  void ReopenNameInput();
  void LayerEnd(SceneManager::LayerCloseType _closeType) override;
  bool IsButtonActive() const;
  void ReturnScene();
  bool CheckEditSchoolData() const;
  void CallBackCompleteChange();
  void StartCallBack();
  void SchoolDataSettings();
  void ChangeCharaMaterial(int _uniformNo, bool _isFemale);
  bool ShowSchoolNamePulldown(bool _show);

  int SchoolNo() const { return schoolNo; }
  int UniformNo() const { return uniformNo; }
  int FormationNo() const { return formationNo; }
  SchoolTeamStore::GenderType GenderType() const { return genderType; }
  const std::array<int, 4>& TeamStatusParams() const { return teamStatusParams; }
  EDIT_TYPE EditType() const { return editType; }
  int EditCharacterNo() const { return editCharacterNo; }
  // There is no range check: _no must be from 0 to MEMBER_NUM - 1. The result is null if that
  // plate could not be made.
  CharacterDataPlate* Plate(int _no) const { return characterDataPlates[_no].get(); }
  bool IsShowPulldown() const { return isShowSchoolNamePulldown; }
  std::string SchoolTypeText() const;
  std::string FullName() const;
  bool IsEventLocked() const;

 protected:
  AudioManager::BGM_INDEX Music() const override { return AudioManager::BGM_INDEX::TEAM_EDIT; }
  void Show() override;

 private:
  void MakePlates();
  void LoadFromStore();
  void PlacePlates();
  void TakeBack();
  void ShowPositionTypes();
  void ApplyEventLock();
  void ClosePulldownAtOnce();
  void ShowGenderBalloon();
  engine::Routine BalloonFade();
  void OpenSubScreen(EDIT_TYPE _type, SceneManager::SceneType _scene);
  void SwapPlates(int _other);
  void SetGenderPicture();
  void WriteTempName() const;
  bool IsSubScreen(SceneManager::SceneType _scene) const;
  bool IsScrolling() const;
  bool TouchOnPulldown() const;

  // Kept within 0 to SCHOOL_NUM - 1 by SchoolDataSettings, which falls back to 0.
  int schoolNo = 0;
  std::string schoolNameBackUp;
  int uniformNo = 0;
  // Nothing on this screen changes the ball; it is loaded, compared and written back with the rest
  // of the team.
  int ballNo = 0;
  int formationNo = 0;
  SchoolTeamStore::GenderType genderType = SchoolTeamStore::GenderType::MALE;
  // The index is the player's place in the team, both in the store and in the formation.
  std::array<engine::Ref<CharacterDataPlate>, MEMBER_NUM> characterDataPlates{};
  std::array<int, 4> teamStatusParams{};
  EDIT_TYPE editType = EDIT_TYPE::NONE;
  // The first picked plate during a swap, or the player whose item or text is being edited.
  int editCharacterNo = 0;
  // Holds the picked player's values while SwapPlates overwrites them.
  SchoolTeamStore::CharacterData characterDataTemp;
  // Number of plates still sliding, from 2 down to 0; the row buttons need exactly 0.
  int isReplaceAnimation = 0;
  // Scene the edit was entered from. Sub-screens do not overwrite it.
  SceneManager::SceneType prevSceneType = SceneManager::SceneType::SCHOOL_EDIT_SELECT;
  bool isInit = false;
  bool genderBaloonOnce = false;
  bool isShowSchoolNamePulldown = false;
  // While set, the pulldown takes no new request, and the return and decision buttons do nothing.
  bool isAnimationPulldown = false;
  std::array<float, 2> pulldownSpace{};
  engine::Ref<CharaUniform> charaUniform;
};

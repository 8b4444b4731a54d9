#pragma once
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/sprite/FontMaterial.h"

namespace engine {
class GameObject;
class IntegerInputField;
class TextRenderer;
class TextMesh;
}  // namespace engine
class CharaUniform;
class OnlineAchieveList;
class OnlineProfile;
class OnlineProfileList;
class Scene_Online;
class SlicedSpriteController;

// The registration form: the values a registration sends (name, prefecture, founding year,
// tactics, the two title words and their link word, the no-battle switch) with the chosen
// team's uniform, formation, gender and server team string. Every value a setter takes is
// written at once to its temporary key, so a registration in progress outlives a trip to
// another screen; the typed founding year reaches its key when the form is disabled.
class OnlineProfileUser : public engine::Component {
 public:
  static constexpr const char* PREF_TEMP_ADRESS = "PREF_TEMP_ADRESS";
  static constexpr const char* PREF_TEMP_FOUNDATION_DAY = "PREF_TEMP_FOUNDATION_DAY";
  static constexpr const char* PREF_TEMP_ACHIEVE_1 = "PREF_TEMP_ACHIEVE_1";
  static constexpr const char* PREF_TEMP_ACHIEVE_2 = "PREF_TEMP_ACHIEVE_2";
  static constexpr const char* PREF_TEMP_ACHIEVE_LINK = "PREF_TEMP_ACHIEVE_LINK";
  static constexpr const char* PREF_TEMP_TACTICS = "PREF_TEMP_TACTICS";
  static constexpr const char* PREF_TEMP_NO_BATTLE = "PREF_TEMP_NO_BATTLE";
  static constexpr const char* YEAR_SUFFIX = "年";
  static constexpr int NAME_LIMIT = 7;
  static constexpr float SE_INTERVAL = 0.2f;
  static constexpr float COMMIT_DELAY = 0.1f;

  // Scene data.
  engine::Ref<OnlineProfile> onlineProfile;
  engine::Ref<Scene_Online> sceneOnline;
  engine::Ref<engine::TextRenderer> textName;
  engine::Ref<engine::TextRenderer> textAddress;
  engine::Ref<engine::TextRenderer> textTactics;
  engine::Ref<engine::TextRenderer> textAchieve1;
  engine::Ref<engine::TextRenderer> textAchieve2;
  engine::Ref<engine::TextRenderer> textAchieveLink;
  engine::Ref<engine::IntegerInputField> textfoundationDay;
  engine::Ref<engine::GameObject> charaAnchor;
  // Template names of the two pick lists and the title picker.
  std::string onlineProfileList;
  std::string tacticsList;
  std::string onlineAchieveList;
  engine::Ref<engine::GameObject> listParent;
  engine::Ref<SlicedSpriteController> noBattleButton;
  engine::Ref<engine::TextMesh> noBattleTextSentence;
  engine::Ref<engine::TextMesh> noBattleTextOnOff;
  std::shared_ptr<const engine::FontMaterial> noBattleOnMat;
  std::shared_ptr<const engine::FontMaterial> noBattleOffMat;

  // The form's values.
  std::string name;
  int address = 0;
  int foundationDay = 0;
  int workFoundationDay = 0;
  int tactics = 0;
  int achieve1 = 0;
  int achieve2 = 0;
  int achievelink = 0;
  int noBattle = 0;
  int uniformNo = 0;
  int formationNo = 0;
  int genderNo = 0;
  std::string teamData;
  bool textErrorFlg = false;
  float seInterval = 0.0f;

  engine::Ref<CharaUniform> charaObj;
  engine::Ref<OnlineProfileList> profileList;
  engine::Ref<OnlineAchieveList> achieveList;

  void Init();
  void SetAddrress(int _value);
  void SetFoundationDay(int _value);
  void SetTactics(int _value);
  void SetAchieve1(int _value);
  void SetAchieve2(int _value);
  void SetAchieveLink(int _value);
  void SetNoBattle(int _value);
  void SetName(const std::string& _name);
  void SetUniformNo(int _value) { uniformNo = _value; }
  void SetFormationNo(int _value) { formationNo = _value; }
  void SetGenderNo(int _value) { genderNo = _value; }
  void SetTeamData(const std::string& _value) { teamData = _value; }
  void Commit();
  void CommitInvoke();
  void SetMyData();
  void NameCheck();
  void ClickNoBattleButton();
  void ShowList(int index);
  void HideList();
  void ShowAchieveList(int index);
  void HideAchieveList();
  void ChangeCharaMaterial(int _uniformNo, bool _isFemale);
  void ChangeCharaUniform();
  void CommitEraser();
  // The list-closing sound, at most once in SE_INTERVAL.
  void PlayListCloseSound();

  // The name the label shows.
  std::string ShownName() const;

  void OnEnable() override;
  void Update() override;
  void OnDisable() override;

 private:
  void ShowTexts();
  void ShowNoBattle();
  void ReadFoundationDay();
  void WriteField(int year);
  template <class List>
  List* MakeList(const std::string& templateName);

  bool initialised_ = false;
};

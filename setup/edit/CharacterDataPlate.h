/*
 * Binds two input fields, a position caption and an item slot to the working record of a single
 * player. The scene references are set by whoever builds the plate, and the methods test them
 * before use, so a plate may lack some of them. A caller runs Init, then SetCharacterData; after
 * that, changes arrive through the Update methods or through typing, and the Click and
 * OnInputStart methods pass the player's number to the callbacks given to Init.
 */
#pragma once
#include <functional>
#include <memory>
#include <string>

#include "data/catalogue/ItemData.h"
#include "data/school/SchoolTeamStore.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/sprite/RichLabel.h"
#include "engine/sprite/SlicedSprite.h"
#include "framework/input/InputFieldCustom.h"

// One player's plate in the school editor: name and shirt number typed in, the position type
// the formation gives the player, and the player's item. It keeps the working record and owns
// the typing rules, among them that no two players of the team share a shirt number.
class CharacterDataPlate : public engine::Component {
 public:
  using CallBack = std::function<void(int _characterNo)>;
  using CharacterData = SchoolTeamStore::CharacterData;

  static constexpr const char* PLATE_TEX_FRONT = "underlay70";
  static constexpr const char* PLATE_TEX_BACK = "underlay73";
  static constexpr const char* PLATE_TEX_LIBERO = "underlay71";
  // Item models stand 300 interface units wide at scale 1, so under an unscaled button this makes
  // them 300 * 0.27 = 81 wide.
  static constexpr float ITEM_SIZE_CORR = 0.27f;

  static constexpr const char* kUnusableText = "使用できない文字が\n入力されています\n(例:絵文字、特殊な記号等)";
  static constexpr const char* kBlankNameText = "空白文字以外の文字を\n入力してください";
  static constexpr const char* kBlankNumberText = "空白文字以外の数字を\n入力してください";
  static constexpr const char* kUsedNumberText = "すでに使用している背番号です\n他の数字を入力してください";

  // Scene data.
  engine::Ref<InputFieldCustom> characterName;
  engine::Ref<InputFieldCustom> characterUniformNumber;
  engine::Ref<engine::RichLabel> positionType;
  engine::Ref<engine::SlicedSprite> positionTypeBack;
  engine::Ref<engine::GameObject> itemBtnUnderlay;
  engine::Ref<engine::GameObject> lockFade;

  // Each callback may be left empty; it is tested before it is called.
  void Init(int _characterNo, CallBack _callBackUniformNumberBtn = {}, CallBack _callBackPositionTypeBtn = {},
            CallBack _callBackItemBtn = {}, CallBack _callBackInputStart = {}, CallBack _DontEditCharacterName = {},
            CallBack _callBackInputStartUniformNumber = {}, CallBack _DontEditCharacterUniformNumber = {});
  void SetCharacterData(int _schoolNo, SchoolTeamStore::DataType _dataType = SchoolTeamStore::DataType::OWN);
  // Writes into the existing record, so holders of the shared pointer see the change, unlike
  // SetCharacterData, which replaces the record.
  void UpdateCharacterData(const std::string& _name, int _uniformNumber, int _itemNo);
  void UpdateItemData(int _itemNo);
  void CreateItem();
  void SetPositionType(int _formationNo, int _charaNo);
  void LockEditCharacterName(bool _flg);
  // The working record itself (the position check shares it).
  const std::shared_ptr<CharacterData>& GetCharacterData() const { return characterData; }
  // Null when the plate has no position caption.
  engine::Transform* GetPositionTypeAnchor() const;
  int CharacterNo() const { return characterNo; }
  ItemData* ItemObj() const { return itemObj.get(); }

  void ClickPositionTypeBtn();
  void ClickItemBtn();
  void OnInputStart();
  void OnInputComplete(const std::string& _text);
  void ReopenNameInput();
  void OnInputStartUniformNumber();
  void OnInputCompleteUniformNumber(const std::string& _text);
  void ReopenUniformNumberInput();

 private:
  void ShowRecord();
  void RefuseName(const char* _message);
  void RefuseNumber(const char* _message);

  int characterNo = 0;
  // Starts as an empty record and not null, because the update and input methods use it without a
  // check.
  std::shared_ptr<CharacterData> characterData = std::make_shared<CharacterData>();
  // Name to put back when typed text is refused; taken when typing starts.
  std::string characterNameBackUp;
  int characterUniformNumberBackUp = 0;
  // The model CreateItem made last; the next CreateItem destroys it.
  engine::Ref<ItemData> itemObj;
  CallBack callBackUniformNumberBtn;
  CallBack callBackPositionTypeBtn;
  CallBack callBackItemBtn;
  CallBack callBackInputStart;
  CallBack callBackInputStartUniformNumber;
};

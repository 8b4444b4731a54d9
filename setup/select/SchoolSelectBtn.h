#pragma once
#include <array>
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/sprite/RichLabel.h"

class ButtonController;
class CharaUniform;

// One own team's card on the team slot screen: the team's name, a small character in the
// team's uniform, the event badges, the card itself (opens the team's details) and its choose
// button.
class SchoolSelectBtn : public engine::Component {
 public:
  using ButtonCallBack = std::function<void(int _no)>;
  void OnEnable() override;

  void SetData(int _no, ButtonCallBack _selectBtnCallBack, ButtonCallBack _detailsBtnBack,
               bool _isUseNationalExpedition, bool _isUseTournament);
  void UpdateData(int _no, bool _isUseNationalExpedition, bool _isUseTournament);
  void ChangeCharaMaterial(int _uniformNo, bool _isFemale);
  // Every own slot may be chosen.
  bool IsUnlock() const { return true; }
  int ButtonNo() const { return buttonNo; }
  CharaUniform* Chara() const { return charaUniform.get(); }

  // Scene data.
  engine::Ref<ButtonController> frame;
  engine::Ref<ButtonController> selectBtn;
  engine::Ref<engine::RichLabel> selectBtnText;
  engine::Ref<engine::RichLabel> schoolName;
  engine::Ref<engine::GameObject> charaAnchor;
  // [0] national expedition, [1] tournament, [2] both.
  std::array<engine::Ref<engine::GameObject>, 3> joinObj;

 private:
  int buttonNo = 0;
  ButtonCallBack selectBtnCallBack;
  ButtonCallBack detailsBtnBack;
  engine::Ref<CharaUniform> charaUniform;
};

/*
 * Runs the card as a timed sequence guarded by two flags. Show fills the labels while the card is
 * still hidden, Open pops it up after a short delay, and Dress then puts the uniform on the model.
 * showOkFlg blocks a second Show from the moment one starts until a hide has finished, and
 * deleteOkFlg makes ClickHide wait for Dress.
 */
#include "online/cards/OnlineRankingUser.h"

#include "data/dressing/CharaUniform.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/sprite/RichLabel.h"
#include "engine/sprite/TextMesh.h"
#include "engine/tween/Tween.h"
#include "online/cards/ProfileCardText.h"
#include "online/profile/OnlineUserData.h"
#include "framework/widgets/TitleWidgets.h"

namespace {

template <class Label>
void Put(engine::Ref<Label>& label, const std::string& text) {
  if (label) label->SetText(text);
}

void ScaleTo(engine::GameObject& object, float to) {
  engine::Vector3 scale = object.transform().localScale();
  engine::Tween::ScaleTo(object, {to, to, scale.z}, engine::Axes::XY)
      .Local()
      .Time(OnlineRankingUser::POP_TIME)
      .Ease(engine::EaseType::easeOutQuad);
}

}  // namespace

// Hides the card on the first enabling only; later enablings leave the card as it is.
void OnlineRankingUser::OnEnable() {
  if (enabledOnce_) return;
  enabledOnce_ = true;
  if (dialog) dialog->SetActive(false);
  if (Frame) Frame->SetActive(false);
}

// A call made while a card is up or still closing is dropped, not queued. `index` counts from
// zero, so 0 is written as rank 1.
void OnlineRankingUser::Show(UserData user, int index) {
  if (!showOkFlg) return;
  if (Frame) Frame->SetActive(true);
  deleteOkFlg = false;
  showOkFlg = false;
  const TeamData& school = user.schoolData;
  Put(textAchieve, ProfileCardText::Title(school.achieve1, school.achieve2, school.achieveLink, false));
  Put(textName, ProfileCardText::PeerName(school.schoolName));
  Put(textAddress,
       std::string(OnlineUserData::AddressList[ProfileCardText::Clamp(school.address, OnlineUserData::PREFECTURE_NUM)]));
  Put(textSchoolFounding, ProfileCardText::Year(school.foundationDay));
  Put(textWeekBattle, ProfileCardText::Record(user.weeklyData.weeklyWin, user.weeklyData.weeklyLose));
  Put(textTotalBattle, ProfileCardText::Record(school.totalWin, school.totalLose));
  Put(textNum, std::to_string(index + 1) + "位");
  uniformNo = ProfileCardText::Uniform(school.uniformNo);
  genderNo = ProfileCardText::Gender(school.genderNo);
  Invoke("Open", OPEN_DELAY, [this] { Open(); });
}

void OnlineRankingUser::Open() {
  showFlg = true;
  if (dialog) {
    engine::Vector3 scale = dialog->transform().localScale();
    // Zero scale has to be set before activation, or the card would appear at its old size before
    // growing.
    dialog->transform().SetLocalScale({0, 0, scale.z});
    ScaleTo(*dialog, 1.0f);
    dialog->SetActive(true);
  }
  Invoke("Dress", 0.0f, [this] { Dress(); });
}

void OnlineRankingUser::Dress() {
  // The model is made on the first card and kept in charaObj; later cards only change its uniform.
  if (!charaObj && charaAnchor) {
    engine::GameObject* model = gameObject().engine().templates().Instantiate("CharaUniform", charaAnchor.get());
    if (model) {
      model->transform().SetLocalPosition({0, 0, 0});
      model->transform().SetLocalScale({1, 1, 1});
      charaObj = model->GetComponent<CharaUniform>();
    }
  }
  if (charaObj) charaObj->SetUniform(uniformNo, genderNo == 1, false, false, 0);
  deleteOkFlg = true;
}

void OnlineRankingUser::ClickHide() {
  if (!deleteOkFlg) return;
  showFlg = false;
  PlayButtonSound();
  Hide();
}

void OnlineRankingUser::Hide() {
  if (Frame) Frame->SetActive(false);
  if (dialog) ScaleTo(*dialog, 0.0f);
  // The shrink takes 0.2 s and this step waits 0.3 s, so the card is deactivated after it has
  // shrunk.
  Invoke("HideInvoke", HIDE_DELAY, [this] {
    if (dialog) dialog->SetActive(false);
    showOkFlg = true;
  });
}

bool OnlineRankingUser::IsShowDialog() const { return dialog && dialog->activeSelf(); }

void OnlineRankingUser::HideSelectPen() {
  for (auto& pen : selectRacketObj) {
    if (pen) pen->SetActive(false);
  }
}

/*
 * Keeps one team's values in fields and writes them to the card's labels. The setters store
 * values, and those with a label also write it at once; uniform, formation and gender are only
 * stored. Commit then rewrites the labels after a short delay and dresses the model from the
 * stored numbers, so it belongs after the setters. Until then, the model wears a uniform from the
 * player's own school data, chosen on the first enabling.
 */
#include "online/cards/OnlineUser.h"

#include "data/dressing/CharaUniform.h"
#include "data/school/SchoolData.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/sprite/RichLabel.h"
#include "engine/sprite/TextMesh.h"
#include "online/cards/ProfileCardText.h"
#include "online/profile/OnlineUserData.h"

namespace {

template <class Label>
void Show(engine::Ref<Label>& label, const std::string& text) {
  if (label) label->SetText(text);
}

}  // namespace

void OnlineUser::OnEnable() {
  if (!enabledOnce_) {
    enabledOnce_ = true;
    FirstEnable();
  }
  MoveContentToLobby();
}

// Blanks the labels, then dresses the model from the first of four slots in use: if 0 and 1 are
// unused and 2 is used, slot 2 decides and 3 is not looked at. With none in use, no model is made
// here.
void OnlineUser::FirstEnable() {
  Show(textAchieve, "");
  Show(textName, "");
  Show(textAddress, "");
  Show(textFoundationDay, "");
  Show(textWeekBattle, "");
  Show(textTotalBattle, "");
  Show(textTactics, "");
  using DataType = SchoolData::DataType;
  for (int n = 0; n < 4; ++n) {
    if (!SchoolData::IsUseNationalExpedition(n, DataType::OWN)) continue;
    ChangeCharaMaterial(SchoolData::GetUniformNo(n, DataType::OWN),
                        SchoolData::GetGenderType(n, DataType::OWN) == SchoolData::GenderType::FEMALE);
    return;
  }
}

// Runs on every enabling, but once the frame has given up its only child, the count of 0 ends it
// early.
void OnlineUser::MoveContentToLobby() {
  if (!frame || !lobbyFrame || frame->ChildCount() == 0) return;
  engine::GameObject* content = frame->Child(0);
  content->transform().SetLocalScale({LOBBY_SCALE, LOBBY_SCALE, 1.0f});
  content->SetParent(lobbyFrame.get(), true);
}

// Stores the finished, coloured string instead of the three numbers, so CommitInvoke can write it
// again without rebuilding it.
void OnlineUser::SetAchieve(int achieve1, int achieve2, int achieveLink) {
  achieve = ProfileCardText::Title(achieve1, achieve2, achieveLink, true);
  Show(textAchieve, achieve);
}

// The stored name is already cut and escaped; CommitInvoke therefore writes it as it stands.
void OnlineUser::SetName(const std::string& _name) {
  name = ProfileCardText::PeerName(_name);
  Show(textName, name);
}

void OnlineUser::SetFoundationDay(int year) {
  foundationDay = year;
  Show(textFoundationDay, ProfileCardText::Year(year));
}

void OnlineUser::SetAddrress(int _address) {
  address = ProfileCardText::Clamp(_address, OnlineUserData::PREFECTURE_NUM);
  Show(textAddress, std::string(OnlineUserData::AddressList[address]));
}

void OnlineUser::SetWeeklyBattle(int win, int lose) {
  weeklyWin = win;
  weeklyLose = lose;
  Show(textWeekBattle, ProfileCardText::Record(win, lose));
}

void OnlineUser::SetTotalBattle(int win, int lose, int draw) {
  totalWin = win;
  totalLose = lose;
  totalDraw = draw;
  Show(textTotalBattle, ProfileCardText::RecordWithDraws(win, lose, draw));
}

void OnlineUser::SetTactics(int _tactics) {
  tactics = ProfileCardText::Clamp(_tactics, static_cast<int>(OnlineUserData::TacticsList.size()));
  Show(textTactics, std::string(OnlineUserData::TacticsList[tactics]));
}

void OnlineUser::SetUniform(int _value) { uniformNo = ProfileCardText::Uniform(_value); }
void OnlineUser::SetFormation(int _value) { formationNo = ProfileCardText::Formation(_value); }
void OnlineUser::SetGender(int _value) { genderNo = ProfileCardText::Gender(_value); }

// The fields are read when the delay ends, so a setter called within that 0.1 s still counts.
void OnlineUser::Commit() { Invoke("CommitInvoke", COMMIT_DELAY, [this] { CommitInvoke(); }); }

void OnlineUser::CommitInvoke() {
  Show(textAchieve, achieve);
  Show(textName, name);
  // The fields are public and may have been written without a setter, so table indexes are checked
  // again before use.
  Show(textAddress, std::string(OnlineUserData::AddressList[ProfileCardText::Clamp(address, OnlineUserData::PREFECTURE_NUM)]));
  Show(textFoundationDay, ProfileCardText::Year(foundationDay));
  Show(textWeekBattle, ProfileCardText::Record(weeklyWin, weeklyLose));
  Show(textTotalBattle, ProfileCardText::Record(totalWin, totalLose));
  const int tacticsNo = ProfileCardText::Clamp(tactics, static_cast<int>(OnlineUserData::TacticsList.size()));
  Show(textTactics, std::string(OnlineUserData::TacticsList[tacticsNo]));
  ChangeCharaMaterial(ProfileCardText::Uniform(uniformNo), genderNo == 1);
}

void OnlineUser::SetCharaAnchorPos(float x, float y) {
  if (!charaAnchor) return;
  engine::Vector3 at = charaAnchor->transform().localPosition();
  charaAnchor->transform().SetLocalPosition({x, y, at.z});
}

void OnlineUser::HideTactics() {
  if (!textTactics) return;
  // Switches off the label's parent, which takes everything else under that parent with it.
  if (engine::Transform* parent = textTactics->transform().parent()) parent->gameObject().SetActive(false);
}

// Creates the model on first need and reuses it afterwards. Without an anchor or a template it
// returns quietly, and a later call tries again.
void OnlineUser::ChangeCharaMaterial(int _uniformNo, bool _isFemale) {
  if (!charaObj) {
    if (!charaAnchor) return;
    engine::GameObject* model = gameObject().engine().templates().Instantiate("CharaUniform", charaAnchor.get());
    if (!model) return;
    model->transform().SetLocalPosition({0, 0, 0});
    model->transform().SetLocalScale({1, 1, 1});
    charaObj = model->GetComponent<CharaUniform>();
    if (!charaObj) return;
  }
  charaObj->SetUniform(_uniformNo, _isFemale, false, false, 0);
}

/*
 * Fills one bracket entry and, while its roulette runs, turns the plate about x and swaps names
 * and pictures at fixed points of each turn. SetData comes first, since Update does nothing until
 * it has set isInit; SetRouletteData then loads the names and the turn count, and StartRoulette
 * sets the plate going. Index 0 of schoolNameText and schoolNo is the front face, index 1 the
 * back. Each turn passes QuarterTurn, the picture change at three quarters and EndTurn in that
 * order, steered by isRouletteChangeName and isRouletteChangeColor.
 */
#include "tournament/bracket/TournamentSchoolData.h"

#include "data/tables/GameDataParams.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/text/Utf16.h"
#include "engine/tween/Tween.h"
#include "framework/audio/AudioManager.h"
#include "framework/widgets/ColorPalet.h"
#include "data/tables/PrefectureTable.h"

namespace {

constexpr float kGreyTime = 0.5f;

// Stops the object's running tween before starting another, so two don't write the same colour.
// White is set at once and holds through the delay: with a delay of 1 s the object is fully grey
// at 1.5 s.
void TweenColour(engine::GameObject& object, std::function<engine::Color()> get,
                 std::function<void(engine::Color)> set, float delay) {
  engine::Tween::Stop(object);
  set(ColorPalet::white);
  engine::Tween::ColorTo(object, std::move(get), std::move(set), ColorPalet::gray).Time(kGreyTime).Delay(delay);
}

}  // namespace

// Widths step with the length in UTF-16 units: the four-character BLANK_LABEL gets 211, a
// five-character label 250 and the seven-character 北海道東北代表 332.
float TournamentSchoolData::LabelWidth(int _charCount) {
  if (_charCount > 5) return 332.0f;
  if (_charCount == 5) return 250.0f;
  return 211.0f;
}

// On the national level number 0 has its fixed label, the others go by region name; an unknown
// number leaves the bare suffix 代表.
std::string TournamentSchoolData::LabelText(int _prefecturesNo, TournamentType _type) {
  // A number outside the prefecture table names no prefecture rather than reading past it.
  const bool known = _prefecturesNo >= 0 && _prefecturesNo < static_cast<int>(PrefectureTable::AddressList.size());
  if (_type == TournamentType::NATIONAL_COMPE) {
    if (_prefecturesNo == 0) return "北海道東北代表";
    return (known ? std::string(GameDataParams::GetRegionalName(_prefecturesNo)) : std::string()) + "代表";
  }
  if (_type == TournamentType::REGIONAL_COMPE) {
    return (known ? std::string(PrefectureTable::AddressList[static_cast<std::size_t>(_prefecturesNo)]) : std::string()) +
           "代表";
  }
  return {};
}

// With _init the names, own-school picture and label stay hidden behind blanks, but schoolName and
// data are still stored, because the roulette shows them when it stops.
void TournamentSchoolData::SetData(int _no, const std::string& _schoolName, int _prefecturesNo, int /*_rank*/,
                                   std::function<void(int)> _clickCallBack,
                                   std::function<void(const std::string&)> _OnStopRoulette, bool _own, bool _init,
                                   TournamentType _tournamentType) {
  btnNo = _no;
  schoolName = _schoolName;
  if (_init) {
    SetNames("", "");
    SetPlate(PLATE_OTHER);
  } else {
    SetNames(schoolName, schoolName);
    SetPlate(_own ? PLATE_OWN : PLATE_OTHER);
  }
  clickCallBack = std::move(_clickCallBack);
  if (button) {
    // The old handler goes first, so that filling the entry again doesn't stack a second click.
    button->RemoveClickEvent();
    engine::Ref<TournamentSchoolData> self(*this);
    button->AddClickEvent([self] {
      if (self && self->clickCallBack) self->clickCallBack(self->btnNo);
    });
  }
  SetGreyables(ColorPalet::white);
  loseAnimation = false;
  isInit = true;
  if (button) button->transform().SetLocalEulerAngles({0, 0, 0});
  OnStopRoulette = std::move(_OnStopRoulette);

  const bool showLabel = _tournamentType != TournamentType::PREFECTURAL_COMPE;
  if (dataBack) dataBack->gameObject().SetActive(showLabel);
  if (showLabel) data = LabelText(_prefecturesNo, _tournamentType);
  if (showLabel) ShowLabel(_init ? BLANK_LABEL : data);
}

void TournamentSchoolData::SetNames(const std::string& _front, const std::string& _back) {
  if (schoolNameText[0]) schoolNameText[0]->SetText(_front);
  if (schoolNameText[1]) schoolNameText[1]->SetText(_back);
}

void TournamentSchoolData::SetPlate(const std::string& _picture) {
  if (button) button->SetTextureName(_picture);
}

void TournamentSchoolData::PlateFor(int _schoolNo) {
  SetPlate(_schoolNo == GameSaveDataTournament::GetTournamentPtNo() ? PLATE_OWN : PLATE_OTHER);
}

void TournamentSchoolData::ShowLabel(const std::string& _text) {
  if (dataText) dataText->SetText(_text);
  if (dataBack) dataBack->SetDimensionsX(LabelWidth(engine::Utf16Length(_text)));
}

bool TournamentSchoolData::LabelShown() const { return dataBack && dataBack->gameObject().activeSelf(); }

// The back name stays white whatever the colour; Lose leaves it alone too.
void TournamentSchoolData::SetGreyables(engine::Color _color) {
  if (schoolNameText[1]) schoolNameText[1]->SetColor(ColorPalet::white);
  if (schoolNameText[0]) schoolNameText[0]->SetColor(_color);
  if (button) button->SetColor(_color);
  if (dataText) dataText->SetColor(_color);
}

void TournamentSchoolData::Lose(bool _animation, float _delay) {
  if (_animation) {
    // An animated loss changes no colour yet; it keeps the delay until StartLoseAnimation is
    // called.
    loseAnimation = true;
    loseAnimationDelay = _delay;
    return;
  }
  if (schoolNameText[0]) schoolNameText[0]->SetColor(ColorPalet::gray);
  if (button) button->SetColor(ColorPalet::gray);
  if (dataText) dataText->SetColor(ColorPalet::gray);
}

void TournamentSchoolData::StartLoseAnimation() {
  if (!loseAnimation) return;
  // Each getter and setter holds its own reference and tests it on every call, since the tween may
  // outlive the element.
  if (auto name = schoolNameText[0]) {
    TweenColour(name->gameObject(), [name] { return name ? name->color() : engine::Color(); },
                [name](engine::Color c) {
                  if (name) name->SetColor(c);
                },
                loseAnimationDelay);
  }
  if (auto plate = button) {
    TweenColour(plate->gameObject(), [plate] { return plate ? plate->Color() : engine::Color(); },
                [plate](engine::Color c) {
                  if (plate) plate->SetColor(c);
                },
                loseAnimationDelay);
  }
  if (auto label = dataText) {
    TweenColour(label->gameObject(), [label] { return label ? label->color() : engine::Color(); },
                [label](engine::Color c) {
                  if (label) label->SetColor(c);
                },
                loseAnimationDelay);
  }
}

// Resets the turn but doesn't start it. _ptNo is the list position the first turn steps on from,
// and _rouletteNum counts the turns, the last of which lands on the entry's own name.
void TournamentSchoolData::SetRouletteData(int _ptNo, const std::string& /*_schoolName*/, int _rouletteNum,
                                           const std::vector<std::string>& _nameList, const std::vector<int>& _noList) {
  rouletteNum = _rouletteNum;
  rouletteNameList = _nameList;
  rouletteNoList = _noList;
  isRouletteChangeName = false;
  isRouletteChangeColor = false;
  rotTime = 0.0f;
  rouletteDelayTime = ROULETTE_DELAY_TIME;
  rouletteNo = _ptNo;
  isRouletteAnimation = false;
}

void TournamentSchoolData::SetRouletteNameList(const std::vector<int>& _rouletteNoList,
                                               const std::vector<std::string>& _rouletteNameList) {
  rouletteNoList = _rouletteNoList;
  rouletteNameList = _rouletteNameList;
}

// rotTime runs at 1.75 times real time, so a turn of 0.5 takes about 0.29 s. The plate is edge-on
// at 0.125 (-90 degrees) and again at 0.375 (-270 degrees), which is where the hidden face can
// change unseen. After a long frame all three steps can run in one call, so their order matters.
void TournamentSchoolData::Update() {
  if (!isInit || !isRouletteAnimation) return;
  const float dt = engine::Time::DeltaTime();
  rouletteDelayTime -= dt;
  if (rouletteDelayTime > 0.0f) return;
  rotTime += ROULETTE_SPEED * dt;
  TurnSound(ROULETTE_SPEED * dt);
  if (button) button->transform().SetLocalEulerAngles({-360.0f * rotTime / ROT_TIME, 0, 0});
  if (!isRouletteChangeName && rotTime >= ROT_TIME * 0.25f) QuarterTurn();
  if (isRouletteChangeName && !isRouletteChangeColor && rotTime >= ROT_TIME * 0.75f) {
    PlateFor(schoolNo[0]);
    isRouletteChangeColor = true;
  }
  if (rotTime >= ROT_TIME) EndTurn();
}

// One sound per half turn for the whole bracket: only the last slot, which turns longest, sounds.
void TournamentSchoolData::TurnSound(float _step) {
  if (btnNo != 7) return;
  rotSeTime += _step;
  if (rotSeTime < ROT_TIME * 0.5f) return;
  rotSeTime = 0.0f;
  if (auto audio = AudioManager::Instance()) audio->SePlay(AudioManager::SE_INDEX::SE_TURN_OVER);
}

void TournamentSchoolData::QuarterTurn() {
  --rouletteNum;
  // The shorter list sets the limit, so one index serves both names and numbers.
  const int count = static_cast<int>(std::min(rouletteNameList.size(), rouletteNoList.size()));
  // A turn shows two names, front and back, so the index moves by two and wraps: with five names,
  // 3 leads to front 0 and back 1.
  if (count > 0) rouletteNo = (rouletteNo + 2) % count;
  // With rouletteNum at 3, two turns show listed names and the third puts the own name on the
  // front. With empty lists the own name appears on the first turn, though the turns still run out
  // their count.
  if (rouletteNum > 0 && count > 0) {
    const auto front = static_cast<std::size_t>(rouletteNo);
    const auto back = static_cast<std::size_t>((rouletteNo + 1) % count);
    if (schoolNameText[0]) schoolNameText[0]->SetText(rouletteNameList[front]);
    schoolNo[0] = rouletteNoList[front];
    if (schoolNameText[1]) schoolNameText[1]->SetText(rouletteNameList[back]);
    schoolNo[1] = rouletteNoList[back];
  } else {
    if (schoolNameText[0]) schoolNameText[0]->SetText(schoolName);
    schoolNo[0] = btnNo;
  }
  // The back now comes into view, so the plate takes its picture; the front's picture waits for
  // three quarters.
  PlateFor(schoolNo[1]);
  isRouletteChangeName = true;
  isRouletteChangeColor = false;
}

// Starts the next turn from zero, dropping any overshoot. The roulette stops only when the count
// is used up and the front shows the own name, so meeting that name early in the list doesn't end
// it.
void TournamentSchoolData::EndTurn() {
  isRouletteChangeName = false;
  rotTime = 0.0f;
  if (button) button->transform().SetLocalEulerAngles({0, 0, 0});
  PlateFor(schoolNo[0]);
  const bool onOwnName = !schoolNameText[0] || schoolNameText[0]->text() == schoolName;
  if (rouletteNum > 0 || !onOwnName) return;
  if (LabelShown()) ShowLabel(data);
  // The handler runs while IsRouletteAnimation still answers true; the flag falls after it
  // returns.
  if (OnStopRoulette) OnStopRoulette(schoolName);
  isRouletteAnimation = false;
}

#pragma once
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "data/save/GameSaveDataTournament.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/sprite/TextRenderer.h"
#include "framework/widgets/ButtonController.h"
#include "framework/widgets/SlicedSpriteController.h"

// One bracket entry (slot 0..7): the name plate that is a button, its picture marking the
// player's own school, the prefecture or region label on the higher levels, the grey-out of a
// beaten school and the name roulette that reveals a newly drawn bracket. The screen tells it
// what to show; it answers through the click and roulette-stop handlers and its flags.
class TournamentSchoolData : public engine::Component {
 public:
  using TournamentType = GameSaveDataTournament::TournamentType;
  static constexpr const char* PLATE_OTHER = "underlay37";
  static constexpr const char* PLATE_OWN = "underlay38";
  static constexpr const char* BLANK_LABEL = "ーーーー";

  // The label backing's width for a label of that many characters.
  static float LabelWidth(int _charCount);
  // The representative label of a prefecture on a level; empty on the prefectural level.
  static std::string LabelText(int _prefecturesNo, TournamentType _type);

  void SetData(int _no, const std::string& _schoolName, int _prefecturesNo, int _rank,
               std::function<void(int)> _clickCallBack, std::function<void(const std::string&)> _OnStopRoulette,
               bool _own, bool _init, TournamentType _tournamentType);
  void Lose(bool _animation, float _delay = 0.0f);
  void StartLoseAnimation();
  void SetRouletteData(int _ptNo, const std::string& _schoolName, int _rouletteNum,
                       const std::vector<std::string>& _nameList, const std::vector<int>& _noList);
  void StartRoulette() { isRouletteAnimation = true; }
  bool IsRouletteAnimation() const { return isRouletteAnimation; }
  void SetRouletteNameList(const std::vector<int>& _rouletteNoList, const std::vector<std::string>& _rouletteNameList);

  void Update() override;
  void OnDisable() override { isRouletteAnimation = false; }

  // Scene data.
  std::array<engine::Ref<engine::TextRenderer>, 2> schoolNameText;
  engine::Ref<ButtonController> button;
  engine::Ref<SlicedSpriteController> dataBack;
  engine::Ref<engine::TextRenderer> dataText;
  float ROULETTE_DELAY_TIME = 0.0f;

  std::array<int, 2> schoolNo{};
  std::string schoolName;
  int btnNo = 0;
  std::function<void(int)> clickCallBack;
  bool loseAnimation = false;
  float loseAnimationDelay = 0.0f;
  bool isRouletteAnimation = false;
  std::vector<std::string> rouletteNameList;
  std::vector<int> rouletteNoList;
  const float ROULETTE_SPEED = 1.75f;
  const float ROT_TIME = 0.5f;
  float rotTime = 0.0f;
  float rotSeTime = 0.0f;
  bool isRouletteChangeName = false;
  bool isRouletteChangeColor = false;
  int rouletteNum = 0;
  float rouletteDelayTime = 0.0f;
  int rouletteNo = 0;
  bool isInit = false;
  std::function<void(const std::string&)> OnStopRoulette;
  std::string data;

 private:
  void SetNames(const std::string& _front, const std::string& _back);
  void SetPlate(const std::string& _picture);
  void PlateFor(int _schoolNo);
  void ShowLabel(const std::string& _text);
  void SetGreyables(engine::Color _color);
  void TurnSound(float _step);
  void QuarterTurn();
  void EndTurn();
  bool LabelShown() const;
};

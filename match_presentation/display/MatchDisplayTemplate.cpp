/*
 * Builds the match display and the name plates in code, creating the nodes, pictures and labels
 * and storing them in the component fields that would otherwise be scene data. BuildDisplay makes
 * the root and the header node first, then the helpers hang their parts on one or the other; what
 * sits under the header travels with it when a two-player match moves it. BuildNames makes a
 * separate tree of plates. Neither calls Init or sets the context, so the caller does both
 * afterwards, and many parts start hidden until the running match shows them.
 */
#include "match_presentation/display/MatchDisplayTemplate.h"

#include <string>
#include <utility>

#include "engine/core/GameObject.h"
#include "match_presentation/PresentationArt.h"
#include "match_presentation/display/CharacterNameManager.h"
#include "match_presentation/display/GameUiManager.h"

namespace {

using Art = PresentationArt;
constexpr int kOrder = Art::DISPLAY_ORDER;
const engine::Color kScoreColor = engine::Color::FromBytes(232, 96, 40);
const engine::Color kCountdownColor = engine::Color::FromBytes(255, 230, 72);

// A flat picture stretched over the whole design frame.
engine::Sprite* Cover(engine::GameObject& parent, const std::string& name, const std::string& sprite, int order) {
  engine::Sprite* cover = Art::Picture(parent, name, sprite, {}, order);
  engine::Vector2 px = cover->pixelSize();
  // Scales each axis on its own to reach 1000 by 1400, so a 100 by 100 picture is scaled by 10 and
  // 14 and loses its proportions. A picture with no size is left alone, which avoids dividing by
  // zero.
  if (px.x > 0 && px.y > 0) cover->SetScale({1000.0f / px.x, 1400.0f / px.y, 1.0f});
  return cover;
}

// The header's parts sit around the header's own origin, so that a two-player match, which
// re-parents the header to its anchor on the screen's side, shows the whole header there.
void BuildHeader(GameUiManager& ui, engine::GameObject& root) {
  Art::Panel(root, "ScoreBack", "score_row_panel", {0, 0, 0}, {730, 130}, kOrder);
  for (int team = 0; team < 2; ++team) {
    float x = team == 0 ? -235.0f : 235.0f;
    ui.schoolNameText[team] = Art::Label(root, "SchoolName" + std::to_string(team), "", 28, {x, 32, 0}, kOrder + 1);
    // Starts at "0" because GameUiManager::Init writes the names but no scores.
    ui.playerScore[team] =
        Art::Label(root, "Score" + std::to_string(team), "0", 64, {x, -20, 0}, kOrder + 1, kScoreColor);
  }
  ui.quarterNo = Art::Label(root, "QuarterNo", "セット1", 30, {0, 32, 0}, kOrder + 1);
  // A placeholder picture: Init sets the sprite again with the language suffix.
  ui.gameType = Art::Picture(root, "GameType", "text_first_half", {0, -22, 0}, kOrder + 1);
  ui.gameType->transform().SetLocalScale({0.6f, 0.6f, 1.0f});
  ui.timeBack = Art::Picture(root, "TimeBack", "play_time_back", {0, 0, 0}, kOrder);
  ui.timeBack->gameObject().SetActive(false);
}

void BuildControls(GameUiManager& ui, engine::GameObject& root, std::function<void()> onPause) {
  // The controls hang under the header node, which is itself at HEADER_Y. Subtracting that height
  // puts them at 470 measured from the display root, wherever the header is placed.
  constexpr float kControlsY = 470.0f - MatchDisplayTemplate::HEADER_Y;
  ui.pauseBtn = Art::Button(root, "PauseButton", "pause_button_base", "ポーズ", {300, kControlsY, 0}, {120, 64},
                            kOrder + 2, std::move(onPause));
  ui.limitPassCntAnchor = Art::Node("LimitPassCnt", &root, {0, kControlsY, 0});
  // Left active here; Init hides it through HideLimitPassCnt.
  ui.limitPassCntTex = Art::Picture(*ui.limitPassCntAnchor, "LimitPassCntTex", "text_five_pass_3", {}, kOrder + 2);
}

void BuildScoreBoard(GameUiManager& ui, engine::GameObject& parent) {
  // The component goes on the parent and not on the board, so switching the board off does not
  // deactivate the object that carries it.
  auto* production = parent.AddComponent<AddScoreProduction>();
  ui.addScoreProduction = production;
  engine::GameObject* board = Art::Node("AddScoreObj", &parent, {0, MatchDisplayTemplate::BOARD_Y, 0});
  production->addScoreObj = board;
  Art::Panel(*board, "BoardBack", "score_board_panel", {}, {600, 280}, kOrder + 10);
  production->hyphen = Art::Picture(*board, "Hyphen", "score_hyphen", {0, -25, 0}, kOrder + 11);
  for (int team = 0; team < 2; ++team) {
    float x = team == 0 ? -150.0f : 150.0f;
    AddScoreProduction::ScoreObj& obj = production->scoreObj[team];
    obj.schoolNameText = Art::Label(*board, "BoardName" + std::to_string(team), "", 30, {x, 95, 0}, kOrder + 11);
    obj.scoreAnchor = Art::Node("ScoreAnchor" + std::to_string(team), board, {x, -25, 0});
    // Shares its position with the new score's anchor, so the old number and the new one turn on
    // the same spot.
    obj.beforeScoreAnchor = Art::Node("BeforeScoreAnchor" + std::to_string(team), board, {x, -25, 0});
    for (int slot = 0; slot < 2; ++slot) {
      obj.score[slot] = Art::Picture(*obj.scoreAnchor, "Digit" + std::to_string(slot), "point_0", {}, kOrder + 12);
      obj.beforeScore[slot] = Art::Picture(*obj.beforeScoreAnchor, "Digit" + std::to_string(slot), "point_0", {}, kOrder + 12);
    }
  }
  board->SetActive(false);
}

void BuildArrows(GameUiManager& ui, engine::GameObject& parent) {
  engine::GameObject* root = Art::Node("CharaMarkArrowManager", &parent);
  auto* arrows = root->AddComponent<CharaMarkArrowManager>();
  ui.charaMarkArrowManager = arrows;
  for (int team = 0; team < 2; ++team) {
    engine::Sprite* markPicture = Art::Picture(*root, "Mark" + std::to_string(team), "mark_player_" + std::to_string(team), {}, kOrder + 5);
    arrows->mark[team] = &markPicture->gameObject();
    // A child of the mark, so the arrow moves and disappears with it.
    arrows->arrowAnchor[team] = Art::Node("ArrowAnchor", arrows->mark[team].get());
    // Placed 60 below the anchor's centre, so turning the anchor swings the arrow around the mark.
    // CharaMarkArrowManager::Follow adds 90 degrees to suit this downward rest position; the two
    // must change together.
    Art::Picture(*arrows->arrowAnchor[team], "Arrow", "mark_arrow", {0, -60, 0}, kOrder + 4);
    // Starting hidden also makes the first Follow place the mark directly instead of easing it
    // from the origin.
    arrows->mark[team]->SetActive(false);
  }
}

// The header lies along the screen's left edge; the pause button, placed from the anchor,
// comes to stand beside the header, clear of its scores. The header, as long as the screen is
// wide, is shown at four fifths so that it ends above the first player's stick and below the
// second player's button.
void BuildMulti(GameUiManager& ui, engine::GameObject& parent) {
  // Nothing moves yet: the anchor takes effect once SetUpMulti hangs the header on it. The
  // 730-wide panel then stands 584 tall at four fifths, from -392 to 192 around the anchor's y of
  // -100.
  ui.multiUiAnchor = Art::Node("MultiUiAnchor", &parent, {-300, -100, 0});
  ui.multiUiAnchor->transform().SetLocalEulerAngles({0, 0, 90});
  ui.multiUiAnchor->transform().SetLocalScale({0.8f, 0.8f, 1.0f});
  for (int team = 0; team < 2; ++team) {
    engine::Sprite* mark =
        Art::Picture(parent, "PlayerMark" + std::to_string(team), "mark_player_" + std::to_string(team),
                     {-300, team == 0 ? -560.0f : 560.0f, 0}, kOrder + 1);
    ui.playerMark.push_back(&mark->gameObject());
    // SetUpMulti switches these on, so they stay unseen in other modes.
    mark->gameObject().SetActive(false);
  }
}

engine::Ref<CharacterName> BuildPlate(engine::GameObject& parent, const std::string& name) {
  engine::GameObject* root = Art::Node(name, &parent);
  auto* plate = root->AddComponent<CharacterName>();
  plate->charaNameBack = Art::Panel(*root, "NameBack", "name_plate", {}, {260, 46}, kOrder + 6);
  plate->charaName = Art::Label(*root, "Name", "", 26, {}, kOrder + 7);
  // CharacterName::Init moves this node's x to 0, so -60 lasts only until then.
  plate->timeAnchor = Art::Node("TimeAnchor", root, {-60, -44, 0});
  plate->timeText = Art::Label(*plate->timeAnchor, "Time", "0.0", 32, {}, kOrder + 7, kCountdownColor);
  // The x of 70 is what Init records as the counter's place next to a running countdown; with no
  // countdown the counter moves to 0.
  plate->cntAnchor = Art::Node("CntAnchor", root, {70, -44, 0});
  plate->cntText = Art::Label(*plate->cntAnchor, "Cnt", "", 32, {}, kOrder + 7, engine::Color::white());
  plate->timeAnchor->SetActive(false);
  plate->cntAnchor->SetActive(false);
  // The plate stays off until UpdatePlate finds a player to show it for.
  root->SetActive(false);
  return engine::Ref<CharacterName>(*plate);
}

}  // namespace

GameUiManager* MatchDisplayTemplate::BuildDisplay(engine::GameObject& screen, std::function<void()> onPause) {
  engine::GameObject* root = Art::Node("GameUiManager", &screen);
  auto* ui = root->AddComponent<GameUiManager>();
  ui->uiObject = Art::Node("UiObject", root, {0, MatchDisplayTemplate::HEADER_Y, 0});
  BuildHeader(*ui, *ui->uiObject);
  // The callback is moved on to the pause button, so onPause must not be used after this.
  BuildControls(*ui, *ui->uiObject, std::move(onPause));
  BuildMulti(*ui, *root);
  BuildScoreBoard(*ui, *root);
  BuildArrows(*ui, *root);
  ui->timeWarningFade = Cover(*root, "TimeWarningFade", "time_warning_fade", kOrder + 20);
  // The alpha of 0.4 is the value Init records as the warning's ceiling, so it has to be set
  // before Init runs.
  ui->timeWarningFade->SetColor({1.0f, 0.25f, 0.2f, 0.4f});
  ui->timeWarningFade->gameObject().SetActive(false);
  ui->fade = Cover(*root, "Fade", "white", Art::BANNER_ORDER - 10);
  // White at alpha 0: GameUiManager::Fade animates the alpha and keeps this colour, so the colour
  // chosen here is the colour of the flash.
  ui->fade->SetColor({1, 1, 1, 0});
  ui->fade->gameObject().SetActive(false);
  return ui;
}

CharacterNameManager* MatchDisplayTemplate::BuildNames(engine::GameObject& screen) {
  engine::GameObject* root = Art::Node("CharacterNameManager", &screen);
  auto* names = root->AddComponent<CharacterNameManager>();
  names->characterNameList[0].characterName.push_back(BuildPlate(*root, "CharacterName0"));
  // The order of these two matters, because opponentObjNo is an index into this list: 0 picks the
  // plate for ordinary play, 1 the one for a two-player match.
  names->characterNameList[1].characterName.push_back(BuildPlate(*root, "CharacterName1"));
  names->characterNameList[1].characterName.push_back(BuildPlate(*root, "CharacterName1Multi"));
  return names;
}

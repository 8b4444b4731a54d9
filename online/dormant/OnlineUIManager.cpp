/*
 * Drives the pieces laid over an online battle, working on objects the builder assigned and
 * skipping those that are absent. Name plates are filled from the preference store and slid by a
 * tween. Greeting bubbles are the one part run frame by frame: ShowWord arms a side's flag, timer
 * and alpha, and Update lets FadeWord run them down. Round cut-ins follow roundCount, which
 * ShowRoundCutIn advances up to 3, and pair an opening routine with a delayed closing one.
 */
#include "online/dormant/OnlineUIManager.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/sprite/RichText.h"
#include "engine/sprite/TextMesh.h"
#include "engine/text/Utf16.h"
#include "engine/tween/Tween.h"
#include "framework/core/Define.h"
#include "framework/widgets/SlicedSpriteController.h"
#include "framework/widgets/SpriteController.h"
#include "online/cards/ProfileCardText.h"

// One index picks both languages. The first eight rows read "Hi" in English and the last six
// "Hello!", so English has two greetings where Japanese has fourteen.
const std::array<OnlineUIManager::WORD_DATA, 14> OnlineUIManager::WordData = {{
    {"よろしく！", "Hi"},
    {"勝負！", "Hi"},
    {"ハロー！", "Hi"},
    {"わくわく", "Hi"},
    {"おはよう！", "Hi"},
    {"勝負だぁ！", "Hi"},
    {"おはー！", "Hi"},
    {"(^v^)/", "Hi"},
    {"こんにちは！", "Hello!"},
    {"負けないぞ！", "Hello!"},
    {"お手柔らかに！", "Hello!"},
    {"勝てるかな？", "Hello!"},
    {"絶対勝つ！", "Hello!"},
    {"連戦連勝中！", "Hello!"},
}};

// A deciding name of 7 characters or a title of 12 reaches the far end of the plate's way.
const OnlineUIManager::PlateRule OnlineUIManager::RIVAL_PLATE{RIVAL_PLATE_X, -260.0f / 7.0f, -260.0f / 12.0f, 0.0f,
                                                               RIVAL_PLATE_X};
// A 7-character name works out at -250 + 7 * 250/7 = 0, and the clamp stops the plate at -20. A
// 6-character name gives about -35.7 and is not clamped.
const OnlineUIManager::PlateRule OnlineUIManager::MY_PLATE{MY_PLATE_X, 250.0f / 7.0f, 250.0f / 12.0f, MY_PLATE_X,
                                                            MY_PLATE_MAX_X};

namespace {

// Gives null when the parent, the child or the component is absent, so callers test the field when
// they use it.
template <class T>
engine::Ref<T> ChildComponent(const engine::Ref<engine::GameObject>& parent, std::string_view name) {
  if (!parent) return nullptr;
  engine::GameObject* child = parent->FindChild(name);
  return child ? child->GetComponent<T>() : nullptr;
}

// Lengths 0 and 1 leave the plate at its start. From 2 on, each character counts one factor: a
// rival name of 4 gives 260 - 4 * 260/7, about 111.4.
float PlatePlace(float start, float factor, int length) {
  return length >= 2 ? start + factor * static_cast<float>(length) : start;
}

engine::Vector3 RenderedCentre(const engine::TextMesh& mesh) {
  const engine::Vector2 centre = mesh.localRect().center();
  return mesh.transform().TransformPoint({centre.x, centre.y, 0.0f});
}

// Centres `text` under the rendered middle of `on`.
void CentreOn(engine::TextMesh& text, const engine::TextMesh& on) {
  // The anchor changes first, so that the x set below is the middle of this text and not an edge.
  // Height and depth stay as they were.
  text.SetAnchor(engine::TextAnchor::MiddleCenter);
  engine::Vector3 at = text.transform().position();
  at.x = RenderedCentre(on).x;
  text.transform().SetPosition(at);
}

}  // namespace

void OnlineUIManager::Start() {
  turnCutInSprite = ChildComponent<SpriteController>(turnCutInObj, "CutIn");
  for (int i = 0; i < 2; ++i) {
    wordSprite[i] = ChildComponent<SlicedSpriteController>(wordObj, "WordBubble_" + std::to_string(i));
  }
  wordFlg = {false, false};
  wordIntervalTime = {0.0f, 0.0f};
  wordAlpha = {0.0f, 0.0f};
  roundFrameSprite = ChildComponent<SpriteController>(roundCutInObj, "RoundFrame");
  roundValueSprite = ChildComponent<SpriteController>(roundCutInObj, "RoundValue");
  roundTextSprite = ChildComponent<SpriteController>(roundCutInObj, "RoundText");
  roundFinalSprite = ChildComponent<SpriteController>(roundCutInObj, "RoundFinal");
}

void OnlineUIManager::Update() {
  const float dt = engine::Time::DeltaTime();
  for (int i = 0; i < 2; ++i) {
    if (wordFlg[i]) FadeWord(i, dt);
  }
}

// Runs only while the side's flag is set. A bubble stays opaque for 1 second and then fades in
// about 0.2, since alpha falls by 5 per second; at 0.05 s a frame that is 0.25 each time.
void OnlineUIManager::FadeWord(int side, float dt) {
  SlicedSpriteController* bubble = wordSprite[side].get();
  wordIntervalTime[side] -= dt;
  if (wordIntervalTime[side] < 0.0f) {
    wordAlpha[side] -= WORD_ALPHA_SPEED * dt;
    if (wordAlpha[side] < 0.0f) {
      wordFlg[side] = false;
      if (bubble) bubble->gameObject().SetActive(false);
    }
  }
  if (!bubble) return;
  bubble->SetColor({1.0f, 1.0f, 1.0f, wordAlpha[side]});
  for (const auto& child : bubble->gameObject().children()) {
    if (auto* text = child->GetComponent<engine::TextMesh>()) text->SetColor({0.0f, 0.0f, 0.0f, wordAlpha[side]});
  }
}

void OnlineUIManager::SetActiveTurnCutIn(bool value, int playerNo) {
  if (!turnCutInObj) return;
  if (value && turnCutInSprite) turnCutInSprite->SetTextureName("turn_cutin_" + std::to_string(playerNo));
  turnCutInObj->SetActive(value);
}

void OnlineUIManager::SetTurnCutInAlpha(float alpha) {
  if (turnCutInSprite) turnCutInSprite->SetColorA(alpha);
}

// Both plates have a child called "Achieve", so each search has to start from its own plate.
void OnlineUIManager::FindPlateTexts() {
  enemyNameText = ChildComponent<engine::TextMesh>(enemyNameObj, "RivalName");
  enemyAchieveNameText = ChildComponent<engine::TextMesh>(enemyNameObj, "Achieve");
  myNameText = ChildComponent<engine::TextMesh>(myNameObj, "MyName");
  myAchieveNameText = ChildComponent<engine::TextMesh>(myNameObj, "Achieve");
}

void OnlineUIManager::SetActivePlayerName(bool value) {
  if (!value) {
    if (enemyNameObj) enemyNameObj->SetActive(false);
    if (myNameObj) myNameObj->SetActive(false);
    return;
  }
  FindPlateTexts();
  const engine::PreferenceStore& prefs = engine::PreferenceStore::Current();
  if (enemyNameObj && enemyNameText && enemyAchieveNameText) {
    ShowPlate(*enemyNameObj, *enemyNameText, *enemyAchieveNameText, prefs.GetString(PREF_RIVAL_NAME),
              prefs.GetString(PREF_RIVAL_ACHIEVE), RIVAL_PLATE);
  }
  if (myNameObj && myNameText && myAchieveNameText) {
    ShowPlate(*myNameObj, *myNameText, *myAchieveNameText, prefs.GetString(PREF_MY_NAME),
              prefs.GetString(PREF_MY_ACHIEVE), MY_PLATE);
  }
}

void OnlineUIManager::ShowPlate(engine::GameObject& plate, engine::TextMesh& name, engine::TextMesh& title,
                                const std::string& nameValue, const std::string& titleValue, const PlateRule& rule) {
  // The rival's name comes from another player's record: shown as plain text, within the
  // length the game gives its own school names.
  name.SetText(ProfileCardText::PeerName(nameValue));
  title.SetText(engine::RichText::Escape(titleValue));
  plate.SetActive(true);
  // Length decides how far the plate slides, while drawn width below decides which of the two
  // texts supplies that length. The name is counted only up to NAME_LIMIT.
  const int n = std::min(engine::Utf16Length(nameValue), ProfileCardText::NAME_LIMIT);
  const int m = engine::Utf16Length(titleValue);
  const float namePlace = PlatePlace(rule.start, rule.nameFactor, n);
  const float titlePlace = PlatePlace(rule.start, rule.titleFactor, m);
  float place;
  // The wider text keeps its position and the narrower one is centred on it; equal widths go to
  // the title. For the rival, a deciding title of 6 characters gives 260 - 130 = 130.
  if (GetTextMeshWidth(name) > GetTextMeshWidth(title)) {
    CentreOn(title, name);
    place = namePlace;
  } else {
    CentreOn(name, title);
    place = titlePlace;
  }
  engine::Tween::MoveTo(plate, {std::clamp(place, rule.min, rule.max), 0.0f, 0.0f}, engine::Axes::X)
      .Local()
      .Time(PLATE_MOVE_TIME);
}

float OnlineUIManager::GetTextMeshWidth(const engine::TextMesh& mesh) {
  // A character the mesh lacks adds nothing. The lossy scale brings in the parents' scaling, so
  // texts under different scales can be compared.
  float advance = 0.0f;
  for (char32_t c : engine::ToCodePoints(mesh.text())) {
    if (mesh.HasCharacter(c)) advance += static_cast<float>(mesh.CharacterAdvance(c));
  }
  return advance * mesh.characterSize() * 0.1f * mesh.transform().lossyScale().x;
}

void OnlineUIManager::ShowWord(int playerNo) {
  if (playerNo < 0 || playerNo > 1 || !wordSprite[playerNo]) return;
  // Setting all three again makes a repeated call restart the bubble at full alpha for a fresh
  // second, even in the middle of a fade.
  wordFlg[playerNo] = true;
  wordIntervalTime[playerNo] = WORD_INTERVAL_TIME;
  wordAlpha[playerNo] = 1.0f;
  engine::GameObject& bubble = wordSprite[playerNo]->gameObject();
  bubble.SetActive(true);
  for (const auto& child : bubble.children()) {
    auto* text = child->GetComponent<engine::TextMesh>();
    if (!text) continue;
    const WORD_DATA& word = WordData[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(WordData.size())))];
    text->SetText(Define::IsEnglishLanguage() ? word.word_en : word.word_jp);
  }
  bubble.transform().SetLocalScale({1.0f, 0.0f, 1.0f});
  engine::Tween::ScaleTo(bubble, {1.0f, 1.0f, 1.0f}, engine::Axes::Y).Time(0.5f).Ease(engine::EaseType::easeOutBack);
}

void OnlineUIManager::HideWord() {
  for (int i = 0; i < 2; ++i) {
    wordFlg[i] = false;
    if (wordSprite[i]) wordSprite[i]->gameObject().SetActive(false);
  }
}

void OnlineUIManager::ShowRoundCutIn(bool /*startFlg*/) {
  // The first call shows nothing and only moves the count to 2. The second shows "round_2" and
  // moves it to 3, where it stays, so the third and later calls show the final picture.
  if (roundCount == 1) {
    roundCount = 2;
    return;
  }
  const bool finalRound = roundCount >= 3;
  if (!finalRound && roundValueSprite) roundValueSprite->SetTextureName("round_2");
  if (roundValueSprite) roundValueSprite->gameObject().SetActive(!finalRound);
  if (roundTextSprite) roundTextSprite->gameObject().SetActive(!finalRound);
  if (roundFinalSprite) roundFinalSprite->gameObject().SetActive(finalRound);
  if (finalRoundObj) finalRoundObj->SetActive(finalRound);
  // Undoes the sideways travel of MoveRoundCutIn0, which would otherwise leave the frame far off
  // along x.
  if (engine::GameObject* frame = RoundFrame()) frame->transform().SetLocalPosition({0.0f, 0.0f, -1.0f});
  StartRoutine(ShowStartCutIn(0.0f));
  // Counted from now, not from the end of the opening: the frame takes 0.3 s to open, stands for
  // about 0.7 s and then closes.
  StartRoutine(HideStartCutIn(1.0f));
  if (roundCount < 3) ++roundCount;
}

engine::GameObject* OnlineUIManager::RoundFrame() const {
  return roundFrameSprite ? &roundFrameSprite->gameObject() : nullptr;
}

engine::Routine OnlineUIManager::ShowStartCutIn(float waitTime) {
  co_await engine::Wait(waitTime);
  engine::GameObject* frame = RoundFrame();
  if (!frame) co_return;
  engine::Vector3 scale = frame->transform().localScale();
  frame->transform().SetLocalScale({scale.x, 0.0f, scale.z});
  engine::Tween::ScaleTo(*frame, {scale.x, 1.0f, scale.z}, engine::Axes::Y)
      .Time(0.3f)
      .Ease(engine::EaseType::easeOutBack);
}

engine::Routine OnlineUIManager::HideStartCutIn(float waitTime) {
  co_await engine::Wait(waitTime);
  engine::GameObject* frame = RoundFrame();
  if (!frame) co_return;
  engine::Tween::ScaleTo(*frame, {1.0f, 0.0f, 1.0f}, engine::Axes::Y).Time(0.3f).Ease(engine::EaseType::easeInBack);
}

engine::Routine OnlineUIManager::MoveRoundCutIn0(float waitTime) {
  co_await engine::Wait(waitTime);
  engine::GameObject* frame = RoundFrame();
  if (!frame) co_return;
  engine::Vector3 scale = frame->transform().localScale();
  // Full height is forced first, so the slide can be seen even after HideStartCutIn has flattened
  // the frame.
  frame->transform().SetLocalScale({scale.x, 1.0f, scale.z});
  engine::Tween::MoveTo(*frame, {1000.0f, 0.0f, 0.0f}, engine::Axes::X)
      .Local()
      .Time(1.5f)
      .Ease(engine::EaseType::linear);
}

/*
 * Runs one text entry from tap to finished text. Update either watches for a tap or, while the
 * keyboard is open, copies its text to the label until it closes. CloseKeyboard then restores the
 * old text on cancel, or sends the typed text through the filter, the length cut and the word
 * removal, in that order. The static isOpenAnyKeyboard is shared by the fields as a lock, so a
 * path that ends an entry has to release it.
 */
#include "framework/input/InputFieldCustom.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/text/TextElements.h"
#include "engine/text/Utf16.h"
#include "framework/input/CutomCharacterList.h"
#include "framework/store/StringExtension.h"
#include "framework/input/TouchManager.h"

namespace {

constexpr const char* kCaret = "|";
constexpr const char* kNamePlaceholder = "名前を入力してください";
constexpr const char* kNumberPlaceholder = "数字を入力してください";

// May be null; the filters below then treat no character as allowed.
const CutomCharacterList* AllowedSet() { return CutomCharacterList::Instance().get(); }

const CutomCharacterList* OutsideTextSet() {
  if (const CutomCharacterList* live = singleton_detail::FindLive<CutomCharacterList>()) return live;
  // Built once on first use and kept until the program ends, so the returned pointer stays valid.
  static const CutomCharacterList shipped = [] {
    CutomCharacterList set;
    set.SetCustomFont(CutomCharacterList::DefaultCustomFont());
    return set;
  }();
  return &shipped;
}

bool InSet(const CutomCharacterList* set, char16_t unit) { return set && set->CheckCanUseCharacter(unit); }

// A half-width katakana the font holds counts half; every other unit counts one.
float UnitWeight(const CutomCharacterList* set, char16_t unit) {
  // The set must hold the character too, so with a null set nothing counts half.
  bool half = StringExtension::IsCharHalfKatakana(unit) && !StringExtension::IsChar2Byte(unit) && InSet(set, unit);
  return half ? 0.5f : 1.0f;
}

float ElementWeight(const CutomCharacterList* set, std::string_view element) {
  float weight = 0.0f;
  // A surrogate pair is two units and so weighs 2, though it is one element.
  for (char16_t unit : engine::ToUtf16(element)) weight += UnitWeight(set, unit);
  return weight;
}

std::string AllowedElementsOnly(const CutomCharacterList* set, std::string_view text) {
  std::string kept;
  for (std::string_view element : engine::TextElements(text)) {
    if (set && set->CheckCanUseElement(element)) kept += element;
  }
  return kept;
}

// Weights go by UTF-16 unit, but the cut removes whole text elements from the end, so it never
// splits a surrogate pair or leaves a combining mark without its base.
std::string CutToLimit(const CutomCharacterList* set, std::string_view text, int limit, float& counted) {
  std::vector<std::string_view> elements = engine::TextElements(text);
  std::vector<float> weights;
  weights.reserve(elements.size());
  float total = 0.0f;
  for (std::string_view element : elements) {
    weights.push_back(ElementWeight(set, element));
    total += weights.back();
  }
  size_t keep = elements.size();
  // With a limit of 3, four full characters weigh 4 and lose the last one, while five half-weight
  // ones weigh 2.5 and stay whole. The keep test ends the loop for a negative limit, which removes
  // everything.
  while (total > static_cast<float>(limit) && keep > 0) {
    --keep;
    total -= weights[keep];
  }
  counted = total;
  if (keep == elements.size()) return std::string(text);
  if (keep == 0) return std::string();
  std::string_view last = elements[keep - 1];
  // The elements are views into text, so the end of the last kept one gives the byte length to
  // copy.
  return std::string(text.substr(0, static_cast<size_t>(last.data() + last.size() - text.data())));
}

void ReplaceAll(std::string& text, const std::string& word) {
  // An empty word would match at the same place again and again, and the loop would not end.
  if (word.empty()) return;
  std::string out;
  size_t from = 0;
  for (size_t at = text.find(word); at != std::string::npos; at = text.find(word, from)) {
    out.append(text, from, at - from);
    // The search goes on behind the match in the unchanged source, so taking "ab" out of "aabb"
    // leaves "ab".
    from = at + word.size();
  }
  out.append(text, from, std::string::npos);
  text = std::move(out);
}
}  // namespace

const std::vector<std::string>& InputFieldCustom::DelWord() {
  // The order matters: line breaks, tabs and spaces go first, so a word typed with blanks between
  // its letters is joined before its own entry is searched. Matching compares exact bytes, so
  // upper and lower case differ.
  static const std::vector<std::string> words = {
      "\n", "\t", " ",
      "エッチ", "陰毛", "いんもう", "まんこ", "ま○こ", "まんk", "マソコ", "オメコ", "ヴァギナ", "クリトリス",
      "ちんこ", "ちんk", "ちんちん", "チンポ", "ペニス", "penis", "きんたま", "肉棒", "勃起", "ボッキ", "精子",
      "射精", "ザーメン", "●～", "○～", "セックス", "SEX", "S○X", "体位", "淫乱", "アナル", "anus", "おっぱい",
      "oppai", "おっぱお", "巨乳", "きょにゅう", "きょにゅー", "貧乳", "ひんにゅう", "ひんにゅー", "谷間", "たにま",
      "何カップ", "なにカップ", "手ブラ", "てブラ", "パンティ", "ノーパン", "乳首", "ちくび", "自慰", "オナニ",
      "オナ二", "オナヌ", "マスターベーション", "しこって", "しこしこ", "脱げ", "ぬげ", "脱いで", "ぬいで", "脱ごう",
      "ぬごう", "喘いで", "あえいで", "クンニ", "フェラ", "まんぐり", "パイズリ", "風俗", "ふうぞく", "ふーぞく",
      "ソープ", "デリヘル", "ヘルス", "姦", "包茎", "ほうけい", "童貞", "どうてい", "どうてー", "どーてー",
      "どーてい", "性器", "処女", "やりまん", "乱交", "バイブ", "ローター", "パイパン", "中出し", "中田氏",
      "スカトロ", "糞", "うんこ", "パコパコ", "ぱいぱい", "ノーブラ", "手コキ", "手マン", "潮吹", "きもい", "きめえ",
      "変態", "馬鹿", "ばーか", "baka", "fuck", "f*ck", "ファック", "不細工", "ぶさいく", "ブス", "かす", "基地外",
      "気違い", "くたばれ", "潰せ", "bitch", "ビッチ", "死す", "死な", "死ぬ", "しぬ", "死ね", "氏ね", "死ん",
      "殺さ", "殺し", "殺す", "ころす", "ころせ", "殺そ", "乞食", "大麻", "麻薬", "レイプ", "犯し", "うんち",
      "ウンチ"};
  return words;
}

void InputFieldCustom::Awake() {
  // A collider already on the object wins and overwrites the two area fields; the fields shape the
  // collider only when one has to be added.
  touchAreaCollider.Reset(gameObject().GetComponent<engine::BoxCollider>());
  if (!touchAreaCollider) {
    touchAreaCollider.Reset(gameObject().AddComponent<engine::BoxCollider>());
    touchAreaCollider->SetSize(touchArea);
    touchAreaCollider->SetCenter(touchAreaCenter);
  } else {
    touchArea = touchAreaCollider->size();
    touchAreaCenter = touchAreaCollider->center();
  }
}

void InputFieldCustom::Update() {
  if (isOpen) {
    // Comparing with the stored text makes OnChangeText fire on a change and not on each frame.
    if (keyboard && keyboard->text() != decisionText) {
      decisionText = keyboard->text();
      if (OnChangeText) OnChangeText(decisionText);
    }
    // The desktop's keyboard stand-in has no input bar of its own: the field shows what is being
    // typed, with a caret, until the entry is finished and the cleaned text replaces it.
    SetText(decisionText + kCaret);
    // Tested after the copy above, so the last typed characters are taken over first.
    // CloseKeyboard then writes the label again without the caret.
    if (CheckCloseKeyboard()) CloseKeyboard();
    return;
  }
  DetectTap();
}

// A tap needs both the touch and the lift on the field.
void InputFieldCustom::DetectTap() {
  engine::Ref<TouchManager> touch = TouchManager::Instance();
  if (!touch) return;
  if (isTouch) {
    if (touch->CheckTouchUp()) {
      if (touch->CheckHitObject(&gameObject())) OpenKeyboard();
      // Cleared on a lift anywhere, so a finger that slides off the field ends the tap without
      // opening.
      isTouch = false;
    }
  } else if (touch->CheckTouchDown() && touch->CheckHitObject(&gameObject())) {
    isTouch = true;
  }
}

void InputFieldCustom::OnDestroy() {
  // A field that goes away with its keyboard open must not keep every other field locked.
  if (!isOpen) return;
  if (keyboard && keyboard->active()) keyboard->SetActive(false);
  isOpen = false;
  isOpenAnyKeyboard = false;
}

void InputFieldCustom::ResetStatics() {
  isOpenAnyKeyboard = false;
  allDisableFlg = false;
}

std::string InputFieldCustom::LabelText() const { engine::TextRenderer* label = Label();
  return label ? label->text() : decisionText; }

void InputFieldCustom::OpenKeyboard() {
  // Another field holds the keyboard: this returns without an event, unlike the disabled case
  // below.
  if (isOpenAnyKeyboard) return;
  if (disableFlg || allDisableFlg) {
    if (OnInputOpenCancel) OnInputOpenCancel();
    return;
  }
  isCanNotUseCharcterIncude = false;
  // Taken from the label, so text put there through SetText is what the user edits and what a
  // cancel brings back.
  prevText = LabelText();
  nowText = prevText;
  decisionText = prevText;
  const char* placeholder =
      keyboardType == engine::TouchScreenKeyboard::kNumberPad ? kNumberPlaceholder : kNamePlaceholder;
  keyboard = engine::TouchScreenKeyboard::Open(decisionText, keyboardType, false, false, isPassword, isAlert,
                                               placeholder);
  // Both flags are set before OnInputStart, so a handler that tries to open another field is
  // turned away.
  isOpen = true;
  isOpenAnyKeyboard = true;
  if (OnInputStart) OnInputStart();
}

void InputFieldCustom::CloseKeyboard() {
  // Cancel is tested first and wins if the keyboard reports both. If it reports neither, its text
  // is taken over without the filter; with no keyboard at all the stored text stays.
  if (CheckInputCancel()) {
    decisionText = prevText;
    if (OnInputCancel) OnInputCancel(prevText);
  } else if (CheckInputDone()) {
    decisionText = CleanConfirmedText(keyboard->text());
    if (OnInputDone) OnInputDone(decisionText);
  } else if (keyboard) {
    decisionText = keyboard->text();
  }
  SetText(decisionText);
  // Released before OnInputComplete, so that handler may open the next field. OnInputDone and
  // OnInputCancel run while the lock is still held, and an open from them does nothing.
  isOpen = false;
  isOpenAnyKeyboard = false;
  if (OnInputComplete) OnInputComplete(decisionText);
}

std::string InputFieldCustom::CleanConfirmedText(std::string_view typed) {
  const CutomCharacterList* set = AllowedSet();
  // One pass builds both results. If x is not allowed, "AxB" gives "A斷B" as marked and "AB" as
  // allowedOnly.
  std::string marked;
  std::string allowedOnly;
  for (std::string_view element : engine::TextElements(typed)) {
    bool allowed = set && set->CheckCanUseElement(element);
    marked += allowed ? std::string(element) : std::string(CAN_NOT_USE_MARK);
    if (allowed) allowedOnly += element;
  }
  std::string text = std::move(marked);
  // Finds the marks by the same set test, which relies on the set not holding the mark itself. The
  // flag is only raised here; OpenKeyboard lowers it.
  if (CheckCanNotUseCharacter(text)) {
    isCanNotUseCharcterIncude = true;
    if (isCanNotUseCharacterAutoDelete) text = std::move(allowedOnly);
  }
  // The cut comes before the word removal, so removed characters still count: "a b c" with a limit
  // of 4 becomes "a b " and then "ab".
  text = CheckCharacterLimit(text);
  return RemoveForbiddenWords(std::move(text));
}

// One pass in list order: a word that a removal brings together stays.
std::string InputFieldCustom::RemoveForbiddenWords(std::string text) {
  for (const std::string& word : DelWord()) ReplaceAll(text, word);
  return text;
}

std::string InputFieldCustom::CleanOutsideText(std::string_view text, int characterLimit) {
  const CutomCharacterList* set = OutsideTextSet();
  std::string kept = AllowedElementsOnly(set, text);
  float counted = 0.0f;
  // The weight is dropped here because a static method has no characterNum to store it in.
  if (characterLimit != 0) kept = CutToLimit(set, kept, characterLimit, counted);
  return RemoveForbiddenWords(std::move(kept));
}

void InputFieldCustom::Text(std::string_view value) {
  decisionText = CheckCharacterLimit(value);
  SetText(decisionText);
}

void InputFieldCustom::SetText(const std::string& _text) {
  if (engine::TextRenderer* label = Label()) label->SetText(_text);
}

std::string InputFieldCustom::GetInputText() const { return keyboard ? keyboard->text() : std::string(); }

bool InputFieldCustom::CheckCloseKeyboard() const { return !keyboard || !keyboard->active(); }

bool InputFieldCustom::CheckInputCancel() const { return keyboard && keyboard->wasCanceled(); }

bool InputFieldCustom::CheckInputDone() const { return keyboard && keyboard->done(); }

std::string InputFieldCustom::CheckCharacterLimit(std::string_view _text) {
  // With no limit nothing is counted, and characterNum keeps its earlier value.
  if (characterLimit == 0) return std::string(_text);
  return CutToLimit(AllowedSet(), _text, characterLimit, characterNum);
}

bool InputFieldCustom::CheckCanNotUseCharacter(std::string_view _text) {
  const CutomCharacterList* set = AllowedSet();
  // Tests single units, so a surrogate pair passes only if the set accepts both halves. Empty text
  // gives false.
  for (char16_t unit : engine::ToUtf16(_text)) {
    if (!InSet(set, unit)) return true;
  }
  return false;
}

std::string InputFieldCustom::DeleteanNotUseCharacter(std::string_view _text) {
  const CutomCharacterList* set = AllowedSet();
  std::u32string kept;
  for (char32_t c : engine::ToCodePoints(_text)) {
    // A code point above 0xFFFF does not fit in one unit and is dropped.
    if (c <= 0xFFFF && InSet(set, static_cast<char16_t>(c))) kept += c;
  }
  return engine::FromCodePoints(kept);
}

bool InputFieldCustom::CheckBlankOnly(std::string_view _text) {
  for (char32_t c : engine::ToCodePoints(_text)) {
    // Half-width and full-width spaces count as blank, a tab or line break does not; empty text is
    // blank.
    if (c != U' ' && c != U'\u3000') return false;
  }
  return true;
}

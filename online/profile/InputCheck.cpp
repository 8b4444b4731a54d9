/*
 * Removes a fixed list of words and whitespace from text, either in a string through Filter or in
 * place in a text field through Check. Both run Delete once per word in list order, so each word
 * is searched in what the earlier ones left.
 */
#include "online/profile/InputCheck.h"

#include "engine/text/Utf16.h"
#include "engine/sprite/IntegerInputField.h"

// Positions 3 to 104 sexual and scatological words, 105 to 123 insults, 124 to 136 death and
// killing words, then a slur, two drug names and two words of sexual violence. The ideographic
// space is not in the list: it stays.
const std::array<std::string_view, InputCheck::DEL_WORD_NUM> InputCheck::delWord = {
    "\n", "\t", " ", "エッチ", "陰毛", "いんもう", "チン毛", "ちん毛", "まんこ", "ま○こ", "ま●こ", "まんk", "マンコ", "マソコ",
    "オメコ", "ヴァギナ", "クリトリス", "ちんこ", "ち○こ", "ちんk", "ちんちん", "チンコ", "チンポ", "ちんぽ", "ペニス", "penis",
    "きんたま", "金玉", "肉棒", "勃起", "ぼっき", "ボッキ", "精子", "射精", "ザーメン", "セックス", "せっくす", "SEX", "S○X",
    "セ○クス", "体位", "淫乱", "アナル", "anus", "おっぱい", "オッパイ", "oppai", "巨乳", "きょにゅう", "貧乳", "ひんにゅう", "谷間",
    "パンティ", "ノーパン", "ノーブラ", "乳首", "ちくび", "自慰", "オナニ", "おなに", "オナヌ", "マスターベーション", "しこしこ", "脱げ", "ぬげ",
    "脱いで", "ぬいで", "喘いで", "あえいで", "クンニ", "フェラ", "パイズリ", "風俗", "ふうぞく", "ソープ", "デリヘル", "姦", "包茎",
    "ほうけい", "童貞", "どうてい", "どーてー", "性器", "処女", "やりまん", "ヤリマン", "乱交", "バイブ", "ローター", "パイパン", "中出し",
    "中田氏", "手コキ", "手マン", "潮吹", "パコパコ", "スカトロ", "糞", "うんこ", "ウンコ", "うんち", "ウンチ", "大便", "小便", "おしっこ",
    "きもい", "きめえ", "変態", "馬鹿", "ばーか", "baka", "fuck", "f*ck", "ファック", "不細工", "ぶさいく", "ブス", "かす",
    "クズ", "基地外", "気違い", "くたばれ", "bitch", "ビッチ", "死す", "死な", "死ぬ", "しぬ", "死ね", "氏ね", "死ん", "殺さ",
    "殺し", "殺す", "ころす", "ころせ", "殺そ", "乞食", "大麻", "麻薬", "レイプ", "犯し",
};

void InputCheck::OnEnable() {
  // Only the first enabling records the default; a later one would store whatever the field holds
  // by then.
  if (enabledOnce_) return;
  enabledOnce_ = true;
  if (text) defaultText = text->text();
}

// Goes through the text once, without overlaps: taking "aa" out of "aaa" leaves "a". Both strings
// are compared as UTF-16.
std::string InputCheck::Delete(std::string_view text, std::string_view word) {
  const std::u16string needle = engine::ToUtf16(word);
  const std::u16string source = engine::ToUtf16(text);
  // An empty word is found at every position without moving on, so the loop below would never end.
  if (needle.empty()) return std::string(text);
  std::u16string kept;
  std::size_t from = 0;
  for (std::size_t at = source.find(needle); at != std::u16string::npos; at = source.find(needle, from)) {
    kept.append(source, from, at - from);
    from = at + needle.size();
  }
  kept.append(source, from, std::u16string::npos);
  return engine::ToUtf8(kept);
}

// Spaces go before the words, so "ba ka" first becomes "baka" and is then removed whole.
std::string InputCheck::Filter(std::string_view text) {
  std::string kept(text);
  for (std::string_view word : delWord) kept = Delete(kept, word);
  return kept;
}

void InputCheck::Check() {
  if (!text || checking_) return;
  // Should setting the text lead back into Check, the nested call returns at once and this loop
  // finishes the list.
  checking_ = true;
  for (std::string_view word : delWord) text->SetText(Delete(text->text(), word));
  checking_ = false;
}

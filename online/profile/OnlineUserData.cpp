/*
 * Holds the fixed tables behind the profile choices and keeps track of which titles a player has
 * opened. A title is known by its row in AchiveList, and that number forms its preference key.
 * Titles opened through play also join a pending list, which is read from the store on first use
 * and written back only by SaveNewAchieve. Calls that take an achievement type go through
 * CheckIndexBase, which sets the shared IndexBase to the first title of that kind. Each type also
 * has a counter, saved at once when it changes.
 */
#include "online/profile/OnlineUserData.h"

#include <charconv>

#include "engine/core/Log.h"
#include "engine/prefs/PreferenceStore.h"

// The tables are constant-initialised, so they are ready before any dynamic initialiser can
// read them.
const std::array<std::string_view, 2> OnlineUserData::GenderList = {"男", "女"};

const std::array<std::string_view, 11> OnlineUserData::SubjectList = {
    "国語", "数学", "社会", "英語", "理科", "音楽", "美術", "体育", "技術", "家庭", "道徳"};

const std::array<std::string_view, 19> OnlineUserData::ClubList = {
    "野球部",   "サッカー部", "テニス部",     "卓球部",       "陸上部",     "柔道部", "水泳部",
    "バレー部", "バスケ部",   "吹奏楽部",     "美術部",       "演劇部",     "書道部", "帰宅部",
    "生徒会執行部", "漫画アニメ部", "情報処理部", "軽音部", "剣道部"};

// The same 19 clubs as ClubList in another order, so an index into one does not fit the other: 剣道部
// is 18 there and 6 here.
const std::array<std::string_view, 19> OnlineUserData::ClubListSort = {
    "野球部",   "サッカー部", "テニス部", "卓球部", "陸上部",     "柔道部",       "剣道部",
    "水泳部",   "バレー部",   "バスケ部", "吹奏楽部", "軽音部",   "美術部",       "演劇部",
    "書道部",   "情報処理部", "漫画アニメ部", "帰宅部", "生徒会執行部"};

// The form keeps the position in this table, so reordering the phrases would change what a stored
// tactics number means.
const std::array<std::string_view, 4> OnlineUserData::TacticsList = {
    "バランスよく戦おう！", "ガンガン攻めよう！", "慎重に対処！", "テクニックで翻弄！"};

// Rows of AchiveList that CheckNonUse reports: 海外 (139), 得点王 (167), MVP (168) and MIP (169).
const std::array<int, 4> OnlineUserData::nonUseAchive = {139, 167, 168, 169};

// Each row is a title word and its unlock condition. The row number is the title's identity in the
// preference keys, the tag ranges and the index bases, so inserting or moving a row would shift
// saved unlocks onto other titles. The word cannot serve instead: 常連 stands at both 56 and 172, 覇者
// at 176 and 179.
const std::array<OnlineUserData::AchiveRow, OnlineUserData::ACHIEVE_NUM> OnlineUserData::AchiveList = {{
    {"", "[最初から選択可]"},  // 0
    {"初心者", "[最初から選択可]"},  // 1
    {"小学生", "[最初から選択可]"},  // 2
    {"中学生", "[最初から選択可]"},  // 3
    {"高校生", "[最初から選択可]"},  // 4
    {"大学生", "[最初から選択可]"},  // 5
    {"社会人", "[最初から選択可]"},  // 6
    {"無職", "[最初から選択可]"},  // 7
    {"青年", "[最初から選択可]"},  // 8
    {"中年", "[最初から選択可]"},  // 9
    {"老人", "[最初から選択可]"},  // 10
    {"少年", "[最初から選択可]"},  // 11
    {"少女", "[最初から選択可]"},  // 12
    {"男", "[最初から選択可]"},  // 13
    {"女", "[最初から選択可]"},  // 14
    {"お兄さん", "[最初から選択可]"},  // 15
    {"お姉さん", "[最初から選択可]"},  // 16
    {"おじさん", "[最初から選択可]"},  // 17
    {"おばさん", "[最初から選択可]"},  // 18
    {"紳士", "[最初から選択可]"},  // 19
    {"淑女", "[最初から選択可]"},  // 20
    {"王", "[最初から選択可]"},  // 21
    {"姫", "[最初から選択可]"},  // 22
    {"ヒーロー", "[最初から選択可]"},  // 23
    {"ヒロイン", "[最初から選択可]"},  // 24
    {"アイドル", "[最初から選択可]"},  // 25
    {"友達", "[最初から選択可]"},  // 26
    {"ライバル", "[最初から選択可]"},  // 27
    {"精霊", "[最初から選択可]"},  // 28
    {"かけだし", "[強化アイテムを5種類解放]"},  // 29
    {"コレクター", "[強化アイテムを10種類解放]"},  // 30
    {"マニア", "[強化アイテムを15種類解放]"},  // 31
    {"博士", "[強化アイテムを20種類解放]"},  // 32
    {"ルーキー", "[ユニフォームを5種類解放]"},  // 33
    {"アマチュア", "[ユニフォームを10種類解放]"},  // 34
    {"プロ", "[ユニフォームを20種類解放]"},  // 35
    {"レジェンド", "[ユニフォームを30種類解放]"},  // 36
    {"見習い", "[全国遠征を10回行う]"},  // 37
    {"戦士", "[全国遠征を20回行う]"},  // 38
    {"隊長", "[全国遠征を50回行う]"},  // 39
    {"将軍", "[全国遠征を100回行う]"},  // 40
    {"勇者", "[全国遠征を200回行う]"},  // 41
    {"英雄", "[全国遠征を500回行う]"},  // 42
    {"伝説", "[全国遠征を1000回行う]"},  // 43
    {"神", "[全国遠征を3000回行う]"},  // 44
    {"最高神", "[全国遠征を5000回行う]"},  // 45
    {"平凡", "[最初から選択可]"},  // 46
    {"修行中", "[最初から選択可]"},  // 47
    {"自称", "[最初から選択可]"},  // 48
    {"化身", "[最初から選択可]"},  // 49
    {"奇跡", "[最初から選択可]"},  // 50
    {"魔法", "[最初から選択可]"},  // 51
    {"永遠", "[最初から選択可]"},  // 52
    {"通称", "[最初から選択可]"},  // 53
    {"集い", "[最初から選択可]"},  // 54
    {"努力", "[全国遠征で10勝]"},  // 55
    {"常連", "[全国遠征で30勝]"},  // 56
    {"手練れ", "[全国遠征で60勝]"},  // 57
    {"百戦錬磨", "[全国遠征で100勝]"},  // 58
    {"豪傑", "[全国遠征で300勝]"},  // 59
    {"最強", "[全国遠征で600勝]"},  // 60
    {"ラッキー", "[全国遠征で777勝]"},  // 61
    {"一騎当千", "[全国遠征で1000勝]"},  // 62
    {"無敵", "[全国遠征で1500勝]"},  // 63
    {"天下無双", "[全国遠征で3000勝]"},  // 64
    {"古今万勝", "[全国遠征で5000勝]"},  // 65
    {"逆境", "[全国遠征で10敗]"},  // 66
    {"不屈", "[全国遠征で30敗]"},  // 67
    {"闇", "[全国遠征で60敗]"},  // 68
    {"修羅", "[全国遠征で100敗]"},  // 69
    {"不死", "[全国遠征で300敗]"},  // 70
    {"ゾンビ", "[全国遠征で600敗]"},  // 71
    {"死神", "[全国遠征で1000敗]"},  // 72
    {"強い", "[最初から選択可]"},  // 73
    {"弱い", "[最初から選択可]"},  // 74
    {"やさしい", "[最初から選択可]"},  // 75
    {"怖い", "[最初から選択可]"},  // 76
    {"かっこいい", "[最初から選択可]"},  // 77
    {"可愛い", "[最初から選択可]"},  // 78
    {"良い", "[最初から選択可]"},  // 79
    {"悪い", "[最初から選択可]"},  // 80
    {"速い", "[最初から選択可]"},  // 81
    {"遅い", "[最初から選択可]"},  // 82
    {"明るい", "[最初から選択可]"},  // 83
    {"暗い", "[最初から選択可]"},  // 84
    {"好き", "[最初から選択可]"},  // 85
    {"楽しい", "[最初から選択可]"},  // 86
    {"すごい", "[最初から選択可]"},  // 87
    {"めずらしい", "[最初から選択可]"},  // 88
    {"危ない", "[最初から選択可]"},  // 89
    {"怪しい", "[最初から選択可]"},  // 90
    {"恐ろしい", "[最初から選択可]"},  // 91
    {"北海道", "[北海道を選択]"},  // 92
    {"青森", "[青森を選択]"},  // 93
    {"岩手", "[岩手を選択]"},  // 94
    {"宮城", "[宮城を選択]"},  // 95
    {"秋田", "[秋田を選択]"},  // 96
    {"山形", "[山形を選択]"},  // 97
    {"福島", "[福島を選択]"},  // 98
    {"茨城", "[茨城を選択]"},  // 99
    {"栃木", "[栃木を選択]"},  // 100
    {"群馬", "[群馬を選択]"},  // 101
    {"埼玉", "[埼玉を選択]"},  // 102
    {"千葉", "[千葉を選択]"},  // 103
    {"東京", "[東京を選択]"},  // 104
    {"神奈川", "[神奈川を選択]"},  // 105
    {"新潟", "[新潟を選択]"},  // 106
    {"富山", "[富山を選択]"},  // 107
    {"石川", "[石川を選択]"},  // 108
    {"福井", "[福井を選択]"},  // 109
    {"山梨", "[山梨を選択]"},  // 110
    {"長野", "[長野を選択]"},  // 111
    {"岐阜", "[岐阜を選択]"},  // 112
    {"静岡", "[静岡を選択]"},  // 113
    {"愛知", "[愛知を選択]"},  // 114
    {"三重", "[三重を選択]"},  // 115
    {"滋賀", "[滋賀を選択]"},  // 116
    {"京都", "[京都を選択]"},  // 117
    {"大阪", "[大阪を選択]"},  // 118
    {"兵庫", "[兵庫を選択]"},  // 119
    {"奈良", "[奈良を選択]"},  // 120
    {"和歌山", "[和歌山を選択]"},  // 121
    {"鳥取", "[鳥取を選択]"},  // 122
    {"島根", "[島根を選択]"},  // 123
    {"岡山", "[岡山を選択]"},  // 124
    {"広島", "[広島を選択]"},  // 125
    {"山口", "[山口を選択]"},  // 126
    {"徳島", "[徳島を選択]"},  // 127
    {"香川", "[香川を選択]"},  // 128
    {"愛媛", "[愛媛を選択]"},  // 129
    {"高知", "[高知を選択]"},  // 130
    {"福岡", "[福岡を選択]"},  // 131
    {"佐賀", "[佐賀を選択]"},  // 132
    {"長崎", "[長崎を選択]"},  // 133
    {"熊本", "[熊本を選択]"},  // 134
    {"大分", "[大分を選択]"},  // 135
    {"宮崎", "[宮崎を選択]"},  // 136
    {"鹿児島", "[鹿児島を選択]"},  // 137
    {"沖縄", "[沖縄を選択]"},  // 138
    {"海外", "[海外を選択]"},  // 139
    {"日本", "[最初から選択可]"},  // 140
    {"世界", "[最初から選択可]"},  // 141
    {"魔界", "[最初から選択可]"},  // 142
    {"異世界", "[最初から選択可]"},  // 143
    {"地上", "[最初から選択可]"},  // 144
    {"海", "[最初から選択可]"},  // 145
    {"空", "[最初から選択可]"},  // 146
    {"山", "[最初から選択可]"},  // 147
    {"森", "[最初から選択可]"},  // 148
    {"町", "[最初から選択可]"},  // 149
    {"園", "[最初から選択可]"},  // 150
    {"社交場", "[最初から選択可]"},  // 151
    {"砦", "[最初から選択可]"},  // 152
    {"都", "[最初から選択可]"},  // 153
    {"頂点", "[最初から選択可]"},  // 154
    {"修行場", "[最初から選択可]"},  // 155
    {"戦場", "[最初から選択可]"},  // 156
    {"楽園", "[最初から選択可]"},  // 157
    {"地獄", "[最初から選択可]"},  // 158
    {"たまり場", "[最初から選択可]"},  // 159
    {"学び舎", "[最初から選択可]"},  // 160
    {"育成所", "[最初から選択可]"},  // 161
    {"エデン", "[最初から選択可]"},  // 162
    {"スクール", "[最初から選択可]"},  // 163
    {"キング", "[全国遠征 週間勝利数1位]"},  // 164
    {"エース", "[全国遠征 週間勝利数10位以内]"},  // 165
    {"新星", "[全国遠征 週間勝利数100位以内]"},  // 166
    {"得点王", "[全国遠征 週間得点率1位]"},  // 167
    {"MVP", "[全国遠征 週間得点率10位以内]"},  // 168
    {"MIP", "[全国遠征 週間得点率100位以内]"},  // 169
    {"優勝校", "[トーナメント 都道府県大会優勝]"},  // 170
    {"全国制覇", "[トーナメント 全国大会1回優勝]"},  // 171
    {"常連", "[トーナメント 全国大会5回優勝]"},  // 172
    {"古豪", "[トーナメント 全国大会10回優勝]"},  // 173
    {"名門", "[トーナメント 全国大会15回優勝]"},  // 174
    {"強豪", "[トーナメント 全国大会20回優勝]"},  // 175
    {"覇者", "[トーナメント 全国大会50回優勝]"},  // 176
    {"連覇", "[トーナメント 全国大会2連続優勝]"},  // 177
    {"常勝", "[トーナメント 全国大会3連続優勝]"},  // 178
    {"覇者", "[トーナメント 全国大会5連続優勝]"},  // 179
    {"バレー", "[最初から選択可]"},  // 180
    {"ボール", "[最初から選択可]"},  // 181
    {"コート", "[最初から選択可]"},  // 182
    {"サーブ", "[最初から選択可]"},  // 183
    {"レシーブ", "[最初から選択可]"},  // 184
    {"トス", "[最初から選択可]"},  // 185
    {"スパイク", "[最初から選択可]"},  // 186
    {"アタック", "[最初から選択可]"},  // 187
    {"ブロック", "[最初から選択可]"},  // 188
    {"アタッカー", "[最初から選択可]"},  // 189
    {"セッター", "[最初から選択可]"},  // 190
    {"ブロッカー", "[最初から選択可]"},  // 191
    {"リベロ", "[最初から選択可]"},  // 192
    {"レフト", "[最初から選択可]"},  // 193
    {"ライト", "[最初から選択可]"},  // 194
    {"センター", "[最初から選択可]"},  // 195
    {"フロント", "[最初から選択可]"},  // 196
    {"バック", "[最初から選択可]"},  // 197
    {"神童", "[最初から選択可]"},  // 198
    {"黄金", "[最初から選択可]"},  // 199
    {"プラチナ", "[最初から選択可]"},  // 200
    {"世代", "[最初から選択可]"},  // 201
    {"手", "[最初から選択可]"},  // 202
    {"足", "[最初から選択可]"},  // 203
    {"右手", "[最初から選択可]"},  // 204
    {"左手", "[最初から選択可]"},  // 205
    {"使い", "[最初から選択可]"},  // 206
    {"申し子", "[最初から選択可]"},  // 207
    {"コンビ", "[最初から選択可]"},  // 208
    {"トリオ", "[最初から選択可]"},  // 209
    {"ファイブ", "[最初から選択可]"},  // 210
    {"ゴールデン", "[最初から選択可]"},  // 211
    {"太陽", "[最初から選択可]"},  // 212
    {"アジア", "[最初から選択可]"},  // 213
    {"ジャパン", "[最初から選択可]"},  // 214
    {"リアル", "[最初から選択可]"},  // 215
    {"司令塔", "[最初から選択可]"},  // 216
    {"采配", "[最初から選択可]"},  // 217
    {"ミラクル", "[最初から選択可]"},  // 218
    {"キセキ", "[最初から選択可]"},  // 219
    {"スラム", "[最初から選択可]"},  // 220
    {"稀代", "[最初から選択可]"},  // 221
    {"王子", "[最初から選択可]"},  // 222
    {"皇帝", "[最初から選択可]"},  // 223
    {"貴公子", "[最初から選択可]"},  // 224
    {"魔術師", "[最初から選択可]"},  // 225
    {"エア", "[最初から選択可]"},  // 226
    {"巨人", "[最初から選択可]"},  // 227
    {"サイボーグ", "[最初から選択可]"},  // 228
    {"悪魔", "[最初から選択可]"},  // 229
    {"重戦車", "[最初から選択可]"},  // 230
    {"至宝", "[最初から選択可]"},  // 231
    {"赤い", "[最初から選択可]"},  // 232
    {"黒い", "[最初から選択可]"},  // 233
    {"白い", "[最初から選択可]"},  // 234
}};

// The six tags cut the table into neighbouring ranges with no gap or overlap: 46 + 27 + 19 + 72 +
// 16 + 55 = 235 rows. A position within a tag plus the tag's start gives the title number, so
// position 3 of AchiveTag2 is 73 + 3 = 76, 怖い. A change in the row count must be carried through
// the later starts.
const std::span<const OnlineUserData::AchiveRow> OnlineUserData::AchiveTag0 = std::span(AchiveList).subspan(0, 46);
const std::span<const OnlineUserData::AchiveRow> OnlineUserData::AchiveTag1 = std::span(AchiveList).subspan(46, 27);
const std::span<const OnlineUserData::AchiveRow> OnlineUserData::AchiveTag2 = std::span(AchiveList).subspan(73, 19);
// Rows 92 to 139 are opened by choosing a region; 140 to 163 are place words open from the start.
const std::span<const OnlineUserData::AchiveRow> OnlineUserData::AchiveTag3 = std::span(AchiveList).subspan(92, 72);
const std::span<const OnlineUserData::AchiveRow> OnlineUserData::AchiveTag4 = std::span(AchiveList).subspan(164, 16);
const std::span<const OnlineUserData::AchiveRow> OnlineUserData::AchiveTag5 = std::span(AchiveList).subspan(180, 55);

// Words that can join the two title words; the form stores the position, as with the other tables.
const std::array<std::string_view, OnlineUserData::ACHIEVE_LINK_NUM> OnlineUserData::AchiveLinkList = {
    "", "か", "が", "で", "と", "な", "に", "の", "は", "も", "や", "を", "から", "ほど", "より", "&"};

// The first-place titles of the two weekly rankings: キング (164) for wins and 得点王 (167) for scoring
// rate.
const std::array<int, 2> OnlineUserData::rankingRewardDifferentColorNo = {164, 167};

namespace {

constexpr const char* kTag = "OnlineUserData";
// The first title of each kind, looked up by the number of its ACHIEVE_TYPE, so the order here
// must match that enum. For example, entry 3 is 55, where the titles for expedition wins begin,
// and entry 4 is 66, where those for losses begin.
constexpr std::array<int, 10> kIndexBase = {29, 33, 37, 55, 66, 164, 167, 170, 171, 177};
// The start titles, in opening order; the last one opened marks the set as done.
constexpr std::array<std::array<int, 2>, 5> kDefaultOpenRuns = {{{0, 28}, {46, 54}, {73, 91}, {140, 163}, {180, 234}}};
// Must equal the end of the final run above. A run added elsewhere would not reach a player who
// already has this title open, because DefaultOpenAchieve would return early.
constexpr int kLastDefaultOpen = 234;

engine::PreferenceStore& Prefs() { return engine::PreferenceStore::Current(); }

// The loaded flag tells a list that is really empty from one not yet read from the store.
struct NewAchieveState {
  std::vector<int> list;
  bool loaded = false;
};

// A local static is built on first call, so it can be used whatever the order of static
// initialisation.
NewAchieveState& NewAchieve() {
  static NewAchieveState state;
  return state;
}

// The pending list as the store keeps it; a piece that is no decimal integer is dropped.
std::vector<int> ParseNewAchieve(const std::string& text) {
  std::vector<int> list;
  // Without this return, the loop would treat empty text as one unreadable entry and log it.
  if (text.empty()) return list;
  std::size_t from = 0;
  // The bound includes the end of the text, so a trailing comma yields one last empty piece, which
  // is dropped. "29,x,33," gives 29 and 33 and logs twice.
  while (from <= text.size()) {
    std::size_t comma = text.find(',', from);
    std::size_t end = comma == std::string::npos ? text.size() : comma;
    int value = 0;
    auto [ptr, error] = std::from_chars(text.data() + from, text.data() + end, value);
    // The number must fill the whole piece. from_chars stops at the first character it cannot use
    // and skips no leading space, so "12a" and " 12" are both dropped, as is a value too big for
    // int.
    if (error == std::errc() && ptr == text.data() + end && end > from) {
      list.push_back(value);
    } else {
      engine::Log::Write(kTag, "NEW_ACHIEVE_FLG: unreadable entry dropped");
    }
    // Ends after the last piece; adding 1 to npos would wrap to 0 and start the text over.
    if (comma == std::string::npos) break;
    from = comma + 1;
  }
  return list;
}

}  // namespace

// The index is not checked against the table; any number yields a key.
std::string OnlineUserData::OpenKey(int index) { return ACHIEVE_OPEN + std::to_string(index); }

// Built from the enum's number, so renumbering the types would attach saved counters to other
// kinds.
std::string OnlineUserData::IntKey(ACHIEVE_TYPE type) {
  return ACHIEVE_INT + std::to_string(static_cast<int>(type));
}

// Leaves its result in the static IndexBase, which the caller must use before another typed call
// replaces it. A type outside the table leaves IndexBase as it was.
void OnlineUserData::CheckIndexBase(ACHIEVE_TYPE type) {
  int kind = static_cast<int>(type);
  if (kind < 0 || kind >= static_cast<int>(kIndexBase.size())) return;
  IndexBase = kIndexBase[kind];
}

// Reads the store on the first access only, then returns the live list, so changes through the
// reference are seen by later calls.
std::vector<int>& OnlineUserData::NewAchieveList() {
  NewAchieveState& state = NewAchieve();
  if (!state.loaded) {
    state.list = ParseNewAchieve(Prefs().GetString(NEW_ACHIEVE_FLG, ""));
    state.loaded = true;
  }
  return state.list;
}

// Read-only access for other code; it can also trigger the first load.
const std::vector<int>& OnlineUserData::newAchieveList() { return NewAchieveList(); }

// Resets memory, not preferences. The next access reads the stored list again, so pending titles
// that were not saved are lost.
void OnlineUserData::ResetStatics() {
  NewAchieve() = {};
  IndexBase = 0;
}

// Adds in memory without looking for duplicates; OpenAchieve avoids them by calling this only when
// a title first opens.
void OnlineUserData::AddNewAchieve(int index) { NewAchieveList().push_back(index); }

// A title that is already open returns early, so it is not announced twice. The open mark goes to
// the preferences here, but the pending entry waits for SaveNewAchieve. With defaultFlg set, the
// title opens without joining the pending list.
void OnlineUserData::OpenAchieve(int index, bool defaultFlg) {
  if (Prefs().GetInt(OpenKey(index), 0) != 0) return;
  Prefs().SetInt(OpenKey(index), 1);
  if (!defaultFlg) AddNewAchieve(index);
}

bool OnlineUserData::CheckOpenAchieve(int index) { return Prefs().GetInt(OpenKey(index), 0) == 1; }

// Opens 29 + 9 + 19 + 24 + 55 = 136 titles without marking them as new. The runs go upwards and
// 234 comes last, so a pass that was cut short is repeated on the next call, skipping those
// already open.
void OnlineUserData::DefaultOpenAchieve() {
  if (CheckOpenAchieve(kLastDefaultOpen)) return;
  for (const auto& run : kDefaultOpenRuns) {
    for (int i = run[0]; i <= run[1]; ++i) OpenAchieve(i, true);
  }
}

// Titles still closed are queued as new, including those that CheckNonUse reports.
void OnlineUserData::AllOpenAchieve() {
  for (int i = 0; i < ACHIEVE_NUM; ++i) OpenAchieve(i, false);
}

// The index counts from 0 within its kind. For the type numbered 3, index 2 opens 55 + 2 = 57,
// 手練れ, the title for 60 wins.
void OnlineUserData::OpenAchieveType(ACHIEVE_TYPE type, int index) {
  CheckIndexBase(type);
  OpenAchieve(index + IndexBase, false);
}

// Uses the same offset as OpenAchieveType, and also moves IndexBase although it only asks.
bool OnlineUserData::CheckOpenAchieveType(ACHIEVE_TYPE type, int index) {
  CheckIndexBase(type);
  return CheckOpenAchieve(index + IndexBase);
}

bool OnlineUserData::CheckNonUse(int no) {
  for (int hidden : nonUseAchive) {
    if (hidden == no) return true;
  }
  return false;
}

bool OnlineUserData::CheckNewAchieve() { return !NewAchieveList().empty(); }

// Writes the list joined by commas, so 29 and 33 become "29,33", the form ParseNewAchieve reads.
// Going through NewAchieveList loads the stored entries first, so a save before any other access
// does not erase them.
void OnlineUserData::SaveNewAchieve() {
  std::string text;
  for (int index : NewAchieveList()) {
    if (!text.empty()) text += ',';
    text += std::to_string(index);
  }
  Prefs().SetString(NEW_ACHIEVE_FLG, text);
}

// Reads the store again even when the list is already loaded, replacing any pending titles not yet
// saved.
void OnlineUserData::LoadNewAchieve() {
  NewAchieve().list = ParseNewAchieve(Prefs().GetString(NEW_ACHIEVE_FLG, ""));
  NewAchieve().loaded = true;
}

void OnlineUserData::DeleteNewAchieve() {
  NewAchieve().list.clear();
  // Marks the emptied list as loaded, so the next access does not parse the store again.
  NewAchieve().loaded = true;
  Prefs().SetString(NEW_ACHIEVE_FLG, "");
}

// Replaces the counter and saves at once. It opens no title by itself; that takes a call to
// OpenAchieveType.
void OnlineUserData::SetAchieveInt(ACHIEVE_TYPE type, int num) {
  CheckIndexBase(type);
  Prefs().SetInt(IntKey(type), num);
  Prefs().Save();
}

// A counter never stored starts from 0, so the first call with 5 leaves 5 and a second leaves 10.
void OnlineUserData::PlusAchieveInt(ACHIEVE_TYPE type, int num) {
  CheckIndexBase(type);
  Prefs().SetInt(IntKey(type), Prefs().GetInt(IntKey(type), 0) + num);
  Prefs().Save();
}

// Gives 0 for a type that has never been counted.
int OnlineUserData::GetAchieveInt(ACHIEVE_TYPE type) {
  CheckIndexBase(type);
  return Prefs().GetInt(IntKey(type), 0);
}

/*
 * Defines the words the guide speaks and the banner titles as fixed arrays, one text array per
 * lesson. The lesson tables refer to them by position only, so inserting or moving an entry shifts
 * the face, marks and voice that go with it.
 */
#include "match_presentation/tutorial/TutorialTextData.h"

// The title numbers in the lesson rows index this array: 0 is the welcome, 1 to 4 the practices, 5
// the closing.
const std::array<std::string, 6> TutorialTextData::themeDesc{"チュートリアルへようこそ！", "サーブしてみよう！",
                                                             "レシーブとトスをしてみよう！", "スパイクしてみよう！",
                                                             "ブロックしてみよう！", "お疲れ様でした！"};

// An array size larger than its list leaves empty strings at the end, which still count as texts
// to tap through.
const std::array<std::string, 10> TutorialTextData::arrayText_0{
    "チュートリアルへ\nようこそ！",
    "今から\n基本的な遊び方を\n説明するね！",
    "まずは\nサーブをしてみよう！",
    "左下の<color=#ffff00>操作パッド</color>を\nスライドさせると\nその方向にキャラが\n動くよ！",
    "サーブする場所が\n決まったら！\n<color=#ffff00>ACTIONボタン</color>を\nタップすると\nサーブするよ！",
    "<color=#ffff00>ボタン</color>を押す長さで\nサーブの方法を\n切り替えられるよ！",
    "短く押せば立ったまま\n長く押せばジャンプ\nサーブになるよ！",
    "だけど\n長く押しすぎると\n失敗しやすくなるから\n気をつけてね！",
    "サーブで狙う場所は\n<color=#ffff00>パッド</color>を動かした\n方向で決まるよ！",
    "それじゃあ、実際に\nサーブをやってみて！",
};
// Entry 0 praises the serve, as it appears right after that practice is passed.
const std::array<std::string, 8> TutorialTextData::arrayText_1{
    "その調子！\nサーブはばっちりだね！",
    "次はレシーブと\nトスのやり方を\n説明するね！",
    "ボールが黄色く\n光っているときに\n<color=#ffff00>ボタン</color>をタップすると\nレシーブやトスが\nできるよ！",
    "ボールがキャラに\n当たる少し前が\n目安だよ！",
    "ボールが少し\n離れていても\nダイビングして\nくれるから\n諦めないで！",
    "<color=#ffff00>ボタン</color>を押す長さで\n上げる高さを\n変えられるよ！",
    "レシーブやトスを\n上げる場所は\n<color=#ffff00>パッド</color>を動かした\n方向で決まるよ！",
    "それじゃあ、実際に\nレシーブとトスを\nやってみて！",
};
const std::array<std::string, 8> TutorialTextData::arrayText_2{
    "うん、いい感じ！",
    "次は\nスパイクのやり方を\n説明するね！",
    "ボールが赤く\n光っているときに\n<color=#ffff00>ボタン</color>をタップすると\nスパイクができるよ！",
    "ボールがネットより\n上にあるときが\n目安だよ！",
    "<color=#ffff00>ボタン</color>を押す長さで\nスパイクの強さが\n変えられるよ！",
    "だけど\n長く押しすぎると\n失敗しやすくなるから\n気をつけてね！",
    "スパイクで\n狙う場所は\n<color=#ffff00>パッド</color>を動かした\n方向で決まるよ！",
    "それじゃあ、実際に\nスパイクをやってみて！",
};
const std::array<std::string, 6> TutorialTextData::arrayText_3{
    "ばっちりだね！",
    "最後はブロックに\nついて説明するね！",
    "相手が攻撃するときに\n<color=#ffff00>ボタン</color>をタップすると\nブロックができるよ！",
    "スパイクするのと\n同じぐらいの\nタイミングが\n目安だよ！",
    "ブロックで返す場所は\n<color=#ffff00>パッド</color>を動かした\n方向で決まるよ！",
    "それじゃあ\nブロックをやってみて！",
};
// The last entry is followed by no practice; the next tap ends the tutorial.
const std::array<std::string, 4> TutorialTextData::arrayText_4{
    "やるじゃん！\nナイスブロック！",
    "これで基本操作の\n説明は終わりだよ",
    "他の操作やルールは\nヘルプで確認してね！",
    "お疲れ様！\n本番も頑張って！",
};

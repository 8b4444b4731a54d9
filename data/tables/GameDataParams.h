/*
 * Holds the game's fixed limits, engine names, enumerations and lookup tables, with a few
 * functions that read them. Many tables are linked only by position: an enumeration value, stage
 * number or region number picks the entry, so reordering one list silently changes what its
 * partners mean. Reward tables are keyed by uniform, item or rank bound instead, and their texts
 * repeat numbers held in other tables. The CPU pickers are the exception to the fixed data, as
 * they depend on callbacks handed in at run time.
 */
#pragma once
#include <array>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "data/tables/OrderedTable.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "framework/widgets/ColorPalet.h"

// Every fixed number, name and table of the game. The tables are constant-initialised
// (constexpr), so they are ready before any other static initialiser can read them, and
// nothing changes them at run time. Keyed tables keep the order they are written in.
class GameDataParams {
 public:
  // Everything is reached through the class name; only the nested records are ever created as
  // objects.
  GameDataParams() = delete;

  // ---- Limits and values ----
  static constexpr int MAX_HAVE_POINT = 9999999;
  static constexpr int MAX_PLAYER_NUM = 2;
  static constexpr int SCHOOL_NAME_CHAR_LIMIT = 8;
  // ServerTeamString passes this limit when it cleans names received from other players, so
  // changing it also changes how their names read.
  static constexpr int CHARACTER_NAME_CHAR_LIMIT = 5;
  static constexpr int TEAM_INFIELD_NUM = 6;
  static constexpr int TOURNAMENT_PT_SCHOOLS_NUM = 8;
  // Equals the number of halvings that bring TOURNAMENT_PT_SCHOOLS_NUM down to one: 8, 4, 2, 1.
  // Neither value is computed from the other.
  static constexpr int TOURNAMENT_BATTLE_NUM = 3;
  // The same number as ServerTeamString::STATUS_VALUE_MAX, which is written separately; raising
  // only this one would leave received values above 10 refused.
  static constexpr int TEAM_STATUS_SCALE_NUM = 10;
  // Equals four status values at 10 each, the top of the scale above.
  static constexpr int TEAM_STATUS_POINT_MAX = 40;
  // Equals four status values at 3 each.
  static constexpr int TEAM_STATUS_POINT_MIN = 12;
  static constexpr std::string_view SOUND_ON_TEX_NAME = "btn_sound_on";
  static constexpr std::string_view SOUND_OFF_TEX_NAME = "btn_sound_off";
  static constexpr float BGM_VOLUME = 0.75f;
  static constexpr int VIDEO_AD_POINT = 100;
  static constexpr int BAT_HAVE_NUM_MAX = 36;
  static constexpr float MIN_POWER = 100.0f;
  static constexpr float MAX_POWER = 200.0f;
  static constexpr float MIN_SPEED = 100.0f;
  static constexpr float MAX_SPEED = 300.0f;
  static constexpr int ITEM_HAVE_NUM_MAX = 99;

  // ---- Engine tags ----
  static constexpr std::string_view TAG_BALL = "Ball";
  static constexpr std::string_view TAG_DESK = "Desk";
  static constexpr std::string_view TAG_FLOOR = "Floor";
  static constexpr std::string_view TAG_FIELD = "Field";
  static constexpr std::string_view TAG_GOAL = "Goal";
  static constexpr std::string_view TAG_GOAL_BARRIER = "GoalBarrier";
  static constexpr std::string_view TAG_GOAL_NET = "GoalNet";
  static constexpr std::string_view TAG_GOALPOST = "Goalpost";
  // The tag text differs from the constant's name: it is "GoalHoop", so a search for "GoalRing"
  // will not find it.
  static constexpr std::string_view TAG_GOAL_RING = "GoalHoop";
  static constexpr std::string_view TAG_BACKBOARD = "Backboard";
  static constexpr std::string_view TAG_CHARACTER = "Character";
  static constexpr std::string_view TAG_OBJECT = "Object";
  static constexpr std::string_view TAG_NET = "Net";
  static constexpr std::string_view TAG_CHECK_COLLIDER = "CheckCollider";
  static constexpr std::string_view TAG_VERTICAL_WALL = "VerticalWall";
  static constexpr std::string_view TAG_HORIZONTAL_WALL = "HorizontalWall";
  static constexpr std::string_view TAG_WALL = "Wall";
  static constexpr std::string_view TAG_NO_HIT = "NoHit";
  static constexpr std::string_view TAG_MINIGAME_TARGET = "MiniGameTarget";
  static constexpr std::string_view TAG_ANTENNA = "Antenna";

  // ---- Engine collision layers ----
  static constexpr std::string_view LAYER_BALL = "Ball";
  // These texts are the keys ConvertLayerNo compares. Some match a tag's text, as "Floor" does,
  // but tags and layers are separate sets of names.
  static constexpr std::string_view LAYER_FLOOR = "Floor";
  static constexpr std::string_view LAYER_CHECK_COLLIDER = "CheckCollider";
  static constexpr std::string_view LAYER_OBJECT = "Object";
  static constexpr std::string_view LAYER_CAPSULE = "Capsule";
  static constexpr std::string_view LAYER_CHARACTER = "Character";
  static constexpr std::string_view LAYER_CHARA_IGNORE_BALL = "CharaIgnoreBall";
  static constexpr std::string_view LAYER_FIELD = "Field";
  static constexpr std::string_view LAYER_WALL = "Wall";
  static constexpr std::string_view LAYER_GOAL = "Goal";
  static constexpr std::string_view LAYER_BACKBOARD = "Backboard";
  static constexpr std::string_view LAYER_NO_HIT = "NoHit";
  static constexpr std::string_view LAYER_KEEPER = "Keeper";
  static constexpr std::string_view LAYER_PENALTY_AREA = "PenaltyArea";
  static constexpr std::string_view LAYER_INVISIBLE_CHARA = "InvisibleChara";
  // The game's layer numbers: engine layers 0 to 7 are the engine's own ("Default" is 0);
  // the game's layers follow from 8 in the order above. The physics set-up registers them.
  static constexpr int FIRST_GAME_LAYER = 8;
  // Position plus FIRST_GAME_LAYER is the layer number, so LAYER_BALL is 8 and
  // LAYER_INVISIBLE_CHARA, at position 14, is 22. Inserting a name in the middle shifts every
  // later number; adding at the end does not.
  static constexpr std::array<std::string_view, 15> LAYER_NAMES = {
      LAYER_BALL,   LAYER_FLOOR, LAYER_CHECK_COLLIDER, LAYER_OBJECT,   LAYER_CAPSULE,
      LAYER_CHARACTER, LAYER_CHARA_IGNORE_BALL, LAYER_FIELD, LAYER_WALL, LAYER_GOAL,
      LAYER_BACKBOARD, LAYER_NO_HIT, LAYER_KEEPER, LAYER_PENALTY_AREA, LAYER_INVISIBLE_CHARA};

  // ---- Enumerations ----
  enum class Rarity { NORMAL = 0, RARE = 1, SUPER_RARE = 2, MAX = 3 };
  // The values index the BALL_SPEED tables below, which carry a fourth entry so that MAX is a
  // valid position too.
  enum class BallSpeedType { SLOW = 0, NORMAL = 1, FAST = 2, MAX = 3 };
  // Same order as the store's statusParams. The server text carries the four values by position
  // alone, so a reorder would change the meaning of teams already written.
  enum class TeamStatusType { OFFENSE = 0, DEFENSE = 1, SPEED = 2, JUMP = 3, MAX = 4 };
  enum class AiTacticsType { BALANCE = 0, OFFENSIVE = 1, PRUDENCE = 2, TECHNIC = 3, MAX = 4 };
  enum class AiStrength { NOOB = 0, WEAK = 1, COMMON = 2, STRONG = 3, VERY_STRONG = 4 };
  enum class SuspendDataDefine { AREA_NUM = 0, PLAYER_POINT = 1, CPU_POINT = 2 };
  // Seven positions, matching SCHOOL_MEMBER_NUM in the store. The name and texture tables have
  // eight rows, the last one for MAX.
  enum class PositionType { BR = 0, FR = 1, FC = 2, FL = 3, BL = 4, BC = 5, LIBERO = 6, MAX = 7 };
  enum class ReceiveSeType { NORMAL = 0, LIGHT = 1, HEAVY = 2, WOOD = 3, METAL = 4 };
  // BATTING_TYPE_NAME has three entries, so MAX is a count here and not a valid index into it.
  enum class BattingType { RIGHT_HANDED = 0, LEFT_HANDED = 1, SWITCH_HITTER = 2, MAX = 3 };
  // Each value is a position in BAT_MAIN_COLOR, whose 13 entries end with THREE; a new colour
  // needs a new entry there.
  enum class BatMainColorType {
    RED = 0, WHITE = 1, PURPLE = 2, GREEN = 3, YELLOW = 4, BLUE = 5, BROWN = 6,
    LIGHT_BLUE = 7, PINK = 8, ORANGE = 9, BLACK = 10, RAINBOW = 11, THREE = 12
  };
  // The values line up with arraySingleAreaObjRes: DROP_DICE is 8 and entry 8 is "Dice". The names
  // do not always agree, as TUMBLIT (7) lines up with "Eraser".
  enum class AREA_OBJ_TYPE {
    NONE = 0, PLACE_DESKPAD_ONE = 1, PLACE_DESKPAD_TWO = 2, PLACE_DESKPAD_THREE = 3,
    PLACE_NOTE_ONE = 4, PLACE_NOTE_TWO = 5, PLACE_NOTE_THREE = 6, TUMBLIT = 7, DROP_DICE = 8,
    DROP_DUCK = 9, DROP_RULER = 10, DROP_PENCIL = 11, DROP_GLUE_STICK = 12, DROP_CORN = 13
  };

  // ---- Value records ----
  struct FormationData {
    std::string name;
    std::string info;
    Rarity rarity = Rarity::NORMAL;
    FormationData() = default;
    FormationData(std::string name_, std::string info_, Rarity rarity_)
        : name(std::move(name_)), info(std::move(info_)), rarity(rarity_) {}
  };

  // In the default record the three lists are empty, so code that indexes them must first know
  // that the racket number was valid.
  struct RacketData {
    std::vector<float> power;
    std::vector<float> control;
    float offsetY = 0.0f;
    int gripType = 0;
    ReceiveSeType seType = ReceiveSeType::NORMAL;
    Rarity rarity = Rarity::NORMAL;
    int price = 0;
    std::string name;
    engine::Vector3 mainScale;
    std::vector<BatMainColorType> ballTrailColor;
    engine::Vector3 buttonOffset;
    engine::Vector3 buttonSize;
    engine::Vector3 eulerAngles;
    engine::Vector3 selectScale;
    engine::Vector3 selectOffset;
    std::string message;
    int hitEffect = 0;

    RacketData() = default;
    // Five Vector3 arguments stand in a row after the trail colours, so swapping two of them still
    // compiles. Check a new table row against this order.
    RacketData(std::vector<float> power_, std::vector<float> control_, float offsetY_,
               int gripType_, ReceiveSeType seType_, Rarity rarity_, int price_, std::string name_,
               engine::Vector3 mainScale_, std::vector<BatMainColorType> ballTrailColor_,
               engine::Vector3 buttonOffset_, engine::Vector3 buttonSize_,
               engine::Vector3 eulerAngles_, engine::Vector3 selectScale_,
               engine::Vector3 selectOffset_, std::string message_, int hitEffect_);
    // Compares every member, floats exactly. A member added later joins the comparison by itself,
    // provided its type can be compared.
    bool operator==(const RacketData&) const = default;
  };

  // ---- Tables, in the order the game builds them ----
  static constexpr std::array<std::string_view, 4> BALL_SPEED_TYPE_NAME = {"おそい", "ふつう",
                                                                          "はやい", "MAX"};
  // FAST is 1.15 times NORMAL and SLOW 0.8 times; the entry for MAX repeats the NORMAL factor.
  static constexpr std::array<float, 4> BALL_SPEED_TABLE = {0.8f, 1.0f, 1.15f, 1.0f};
  static constexpr std::array<engine::Color, 4> BALL_SPEED_TYPE_COLOR = {
      engine::Color::FromBytes(0, 234, 255, 255), engine::Color::FromBytes(108, 255, 0, 255),
      engine::Color::FromBytes(255, 228, 77, 255), engine::Color(1.0f, 1.0f, 1.0f, 1.0f)};

  static constexpr std::array<int, 3> PLAY_MATCH_TIME = {1, 3, 5};
  static constexpr std::array<int, 3> PLAY_POINT = {5, 15, 25};
  static constexpr std::array<int, 3> PLAY_POINT_LAST_SET = {3, 10, 15};
  // Every count is odd, so a match played to its full number of sets cannot end level.
  static constexpr std::array<int, 3> PLAY_SET_NUM = {1, 3, 5};

  // Standard Earth gravity in metres per second squared, pointing down the y axis.
  static constexpr engine::Vector3 DEF_GRAVITY = {0.0f, -9.81f, 0.0f};

  static constexpr std::array<std::string_view, 8> PositionTypeName = {"BR", "FR", "FC", "FL",
                                                                      "BL", "BC", "LI", "MAX"};
  // In each player row the second texture name is the first with "_s" added. The row order follows
  // PositionType.
  static constexpr std::array<std::array<std::string_view, 2>, 8> PositionTypeTexName = {{
      {"formation_player_br", "formation_player_br_s"},
      {"formation_player_fr", "formation_player_fr_s"},
      {"formation_player_fc", "formation_player_fc_s"},
      {"formation_player_fl", "formation_player_fl_s"},
      {"formation_player_bl", "formation_player_bl_s"},
      {"formation_player_bc", "formation_player_bc_s"},
      {"formation_player_li", "formation_player_li_s"},
      {"MAX", "MAX"},
  }};

  // The number at the end of each name equals its position.
  static constexpr std::array<std::string_view, 3> charaModelNames = {
      "fbx_Character_0", "fbx_Character_1", "fbx_Character_2"};

  // A uniform row's colour class is a position in this list.
  static constexpr std::array<std::string_view, 10> uniformColorType = {
      "WHITE", "BLACK", "RED", "BLUE", "GREEN", "YELLOW", "PINK", "ORANGE", "GRAY", "PURPLE"};

  // No keys, so a loop over this table does nothing and no bat has a required count here.
  static constexpr OrderedTable<int, 0> BAT_UNLOCK_NEED_NUM{{}};
  static constexpr OrderedTable<std::string_view, 0> BAT_UNLOCK_DESC{{}};

  // Uniform 50 is a gift; the gacha never draws it.
  static constexpr OrderedTable<int, 1> UNIFORM_UNLOCK_PRESENT_LIST{{{{50, 0}}}};
  // Online wins needed for each reward uniform; a key's position is its reward number.
  static constexpr OrderedTable<int, 6> UNIFORM_UNLOCK_NEED_NUM{
      {{{32, 20}, {33, 50}, {34, 100}, {35, 200}, {36, 500}, {37, 1000}}}};
  // Uniform 151 is the third key, so its reward number is 2, and it needs 100 wins.
  static constexpr OrderedTable<int, 6> UNIFORM_1VS1_UNLOCK_NEED_NUM{
      {{{149, 20}, {150, 50}, {151, 100}, {152, 200}, {153, 500}, {154, 1000}}}};
  // The win counts inside these texts repeat UNIFORM_UNLOCK_NEED_NUM, for example 100 for uniform
  // 34. Nothing ties them together, so a changed threshold needs its text changed by hand; the
  // 1VS1 and tournament pairs work the same way.
  static constexpr OrderedTable<std::string_view, 6> UNIFORM_UNLOCK_DESC{{{
      {32, "全国遠征で20勝すると\n解放されます"},
      {33, "全国遠征で50勝すると\n解放されます"},
      {34, "全国遠征で100勝すると\n解放されます"},
      {35, "全国遠征で200勝すると\n解放されます"},
      {36, "全国遠征で500勝すると\n解放されます"},
      {37, "全国遠征で1000勝すると\n解放されます"},
  }}};
  static constexpr OrderedTable<std::string_view, 6> UNIFORM_1VS1_UNLOCK_DESC{{{
      {149, "1VS1対戦で20勝すると\n解放されます"},
      {150, "1VS1対戦で50勝すると\n解放されます"},
      {151, "1VS1対戦で100勝すると\n解放されます"},
      {152, "1VS1対戦で200勝すると\n解放されます"},
      {153, "1VS1対戦で500勝すると\n解放されます"},
      {154, "1VS1対戦で1000勝すると\n解放されます"},
  }}};
  // Counts national tournament victories, as the texts below say, not single wins: 5 for uniform
  // 38 and 10 for uniform 39.
  static constexpr OrderedTable<int, 2> UNIFORM_TOURNAMENT_UNLOCK_NEED_NUM{{{{38, 5}, {39, 10}}}};
  static constexpr OrderedTable<std::string_view, 2> UNIFORM_TOURNAMENT_UNLOCK_DESC{{{
      {38, "トーナメント全国大会で\n5回優勝すると\n解放されます"},
      {39, "トーナメント全国大会で\n10回優勝すると\n解放されます"},
  }}};
  static constexpr OrderedTable<std::string_view, 0> FORMATION_UNLOCK_DESC{{}};
  static constexpr OrderedTable<std::string_view, 0> FORMATION_TOURNAMENT_UNLOCK_DESC{{}};
  // The first key (21) is the item a national tournament victory gives.
  static constexpr OrderedTable<std::string_view, 5> ITEM_REWORD_UNLOCK_DESC{{{
      {21, "トーナメント大会で\n全国優勝すると\n報酬で獲得できます"},
      {17, "全国遠征のランキング\n300位以内に入ると\n報酬で獲得できます"},
      {18, "全国遠征のランキング\n100位以内に入ると\n報酬で獲得できます"},
      {19, "全国遠征のランキング\n10位以内に入ると\n報酬で獲得できます"},
      {20, "全国遠征のランキング\n1位になると\n報酬で獲得できます"},
  }}};

  // Weekly ranking rewards by rank bound; the first key not smaller than the rank pays.
  static constexpr OrderedTable<int, 4> RANKING_REWARD_POINT_RANK{
      {{{1, 2000}, {10, 1500}, {100, 1000}, {300, 500}}}};
  // Rank 57 passes over 1 and 10 and stops at 100, which gives 2. Rank 150 has no bound here,
  // though the point and item tables still cover it with 300. The rule needs the keys in ascending
  // order.
  static constexpr OrderedTable<int, 3> RANKING_REWARD_ACHIEVE_RANK{{{{1, 0}, {10, 1}, {100, 2}}}};
  // Rank 57 gives item 18, whose text in ITEM_REWORD_UNLOCK_DESC promises it for the top 100. A
  // change to a bound or item here must be matched there.
  static constexpr OrderedTable<int, 4> RANKING_REWARD_ITEM_RANK{
      {{{1, 20}, {10, 19}, {100, 18}, {300, 17}}}};

  // Indexed by BattingType: right, left, both.
  static constexpr std::array<std::string_view, 3> BATTING_TYPE_NAME = {"右打ち", "左打ち",
                                                                       "両打ち"};
  // Plain white for RAINBOW and THREE.
  static constexpr std::array<engine::Color, 13> BAT_MAIN_COLOR = {
      ColorPalet::red,       ColorPalet::white, ColorPalet::purple, ColorPalet::green,  ColorPalet::yellow,
      ColorPalet::blue,      ColorPalet::brown, ColorPalet::lightblue, ColorPalet::pink, ColorPalet::orange,
      ColorPalet::black,     ColorPalet::white, ColorPalet::white};

  // A function and not a constexpr table, because its rows own strings and vectors that need
  // memory at run time.
  static const std::vector<RacketData>& racketData();

  static constexpr std::array<std::string_view, 7> REGION_0 = {
      "北海道", "青森県", "岩手県", "宮城県", "秋田県", "山形県", "福島県"};
  static constexpr std::array<std::string_view, 8> REGION_1 = {
      "茨城県", "栃木県", "群馬県", "埼玉県", "千葉県", "東京都", "神奈川県", "山梨県"};
  // The order is not numeric: 長野県 is prefecture 19 and 新潟県 is 14, as REGION_ADDRESS_2 lists them.
  // Sorting only one of the two lists would attach wrong names.
  static constexpr std::array<std::string_view, 5> REGION_2 = {"富山県", "石川県", "福井県",
                                                               "長野県", "新潟県"};
  static constexpr std::array<std::string_view, 4> REGION_3 = {"愛知県", "岐阜県", "三重県",
                                                               "静岡県"};
  static constexpr std::array<std::string_view, 6> REGION_4 = {
      "大阪府", "京都府", "兵庫県", "奈良県", "滋賀県", "和歌山県"};
  static constexpr std::array<std::string_view, 5> REGION_5 = {"鳥取県", "島根県", "岡山県",
                                                               "広島県", "山口県"};
  static constexpr std::array<std::string_view, 4> REGION_6 = {"徳島県", "香川県", "愛媛県",
                                                               "高知県"};
  static constexpr std::array<std::string_view, 8> REGION_7 = {
      "福岡県", "佐賀県", "長崎県", "熊本県", "大分県", "宮崎県", "鹿児島県", "沖縄県"};
  // Region number → full prefecture names.
  static constexpr OrderedTable<std::span<const std::string_view>, 8> REGIONAL_DATA_LIST{{{
      {0, REGION_0}, {1, REGION_1}, {2, REGION_2}, {3, REGION_3},
      {4, REGION_4}, {5, REGION_5}, {6, REGION_6}, {7, REGION_7},
  }}};
  // The one region mapping: prefecture numbers (PrefectureTable::AddressList) of each region,
  // position for position with REGION_0..7. The labels and the tournament's rival search both
  // read it; a prefecture belongs to the first region that holds it.
  static constexpr std::array<int, 7> REGION_ADDRESS_0 = {0, 1, 2, 3, 4, 5, 6};
  // The 18 at the end belongs to 山梨県, the last name of REGION_1.
  static constexpr std::array<int, 8> REGION_ADDRESS_1 = {7, 8, 9, 10, 11, 12, 13, 18};
  static constexpr std::array<int, 5> REGION_ADDRESS_2 = {15, 16, 17, 19, 14};
  // Number 20 sits at position 1, so it resolves to region 3 and 岐阜県.
  static constexpr std::array<int, 4> REGION_ADDRESS_3 = {22, 20, 23, 21};
  static constexpr std::array<int, 6> REGION_ADDRESS_4 = {26, 25, 27, 28, 24, 29};
  static constexpr std::array<int, 5> REGION_ADDRESS_5 = {30, 31, 32, 33, 34};
  static constexpr std::array<int, 4> REGION_ADDRESS_6 = {35, 36, 37, 38};
  // The eight lists together hold each number from 0 to 46 exactly once, so no prefecture depends
  // on the order in which regions are searched.
  static constexpr std::array<int, 8> REGION_ADDRESS_7 = {39, 40, 41, 42, 43, 44, 45, 46};
  // Spans let arrays of different lengths share one list. They point at the static arrays above,
  // so they stay valid for the whole run.
  static constexpr std::array<std::span<const int>, 8> REGIONAL_ADDRESS_LIST = {
      REGION_ADDRESS_0, REGION_ADDRESS_1, REGION_ADDRESS_2, REGION_ADDRESS_3,
      REGION_ADDRESS_4, REGION_ADDRESS_5, REGION_ADDRESS_6, REGION_ADDRESS_7};
  // Indexed by region number. Region 0 also contains 北海道, so prefecture 0 has the regional name
  // 東北.
  static constexpr std::array<std::string_view, 8> REGIONAL_LIST = {
      "東北", "関東", "北信越", "東海", "近畿", "中国", "四国", "九州"};

  // Single-mode desk tables, by stage number 0 to 55.
  static constexpr std::array<int, 56> arraySingleModeCpuUseRacket = {
      0,  0,  0,  1,  1,  2,  3,  3,  4,  4,  5,  6,  6,  7,  7,  10, 8,  8,  9,
      9,  11, 12, 12, 14, 14, 13, 15, 15, 16, 16, 17, 20, 20, 21, 21, 18, 19, 19,
      20, 20, 21, 22, 22, 23, 23, 24, 26, 26, 27, 27, 34, 35, 36, 37, 38, 39};
  // Stage 55, the last position of the 56-entry stage tables, gets its own desk; any other number,
  // even one outside the tables, gets "Desk_0".
  static std::string_view arraySingleModeDeskString(int stageNo);
  static constexpr std::array<std::string_view, 14> arraySingleAreaObjRes = {
      "",       "Deskpad_0", "Deskpad_1", "Deskpad_2", "Note_0", "Note_1",    "Note_2",
      "Eraser", "Dice",      "Duck",      "Ruler",     "Pencil", "GlueStick", "Corn"};
  // Stage 3 holds 10, which is DROP_RULER and "Ruler" in the list above. The inner array has room
  // for one object per stage.
  static constexpr std::array<std::array<int, 1>, 56> arraySingleAreaObj = {{
      {0}, {0}, {0}, {10}, {7}, {12}, {0}, {8}, {9}, {11}, {1}, {0}, {7}, {13},
      {9}, {10}, {0}, {4}, {8}, {11}, {2}, {0}, {9}, {12}, {4}, {7}, {0}, {9},
      {10}, {13}, {3}, {0}, {7}, {13}, {8}, {12}, {0}, {4}, {5}, {7}, {1}, {0},
      {8}, {9}, {2}, {7}, {0}, {11}, {10}, {7}, {6}, {7}, {3}, {7}, {3}, {0},
  }};

  // ---- Operations ----
  static int GetPlayMatchTime(int _no) { return PLAY_MATCH_TIME[static_cast<std::size_t>(_no)]; }
  // Valid choices are 0 to 2, so 2 gives 25 points. There is no range check in these three
  // getters, and the cast turns a negative number into a huge index, so the caller must pass a
  // valid choice.
  static int GetPlayPoint(int _no) { return PLAY_POINT[static_cast<std::size_t>(_no)]; }
  static int GetPlaySetNum(int _no) { return PLAY_SET_NUM[static_cast<std::size_t>(_no)]; }

  // The engine layer number of a game layer name; -1 for a name the game does not define.
  static int ConvertLayerNo(std::string_view _layerName);
  // False for a name the game does not define, whatever _layer is.
  static bool IsLayer(int _layer, std::string_view _layerName);

  // What the CPU pickers read of the save store and the catalogues: the item and bat counts
  // and whether the player owns an item or a bat colour. The save store connects it when it
  // starts; until then the pickers see an empty catalogue and fall back to item 0 / bat 0.
  struct CpuPickSource {
    // The item pair and the bat pair are tested separately, so one can work without the other. The
    // counts are asked for on every draw, so a catalogue that grows is picked up without
    // connecting again.
    std::function<int()> itemNum;
    std::function<bool(int)> isUnlockItem;
    std::function<int()> batNum;
    std::function<bool(int, int)> isUnlockBat;
  };
  // Replaces all four callbacks at once; passing only the item pair disconnects the bats. The
  // callbacks are kept until the next call, so whatever they refer to must live as long.
  static void SetCpuPickSource(CpuPickSource source);

  static std::vector<int> GetRandomCpuItem(int cpuNum, int _strength);
  // Takes the catalogue as arguments and never looks at the connected source; the shorter form
  // ends up here. _strength is the number of times the owned pool may be refilled.
  static std::vector<int> GetRandomCpuItem(int cpuNum, int _strength, int itemNum,
                                           const std::function<bool(int)>& isUnlockItem);
  // Row i: {bat number, bat colour}.
  static std::vector<std::array<int, 2>> GetRandomCpuBat(int cpuNum, int _strength);
  // isUnlockBat is asked for every bat below batNum with colours 0 to 2.
  static std::vector<std::array<int, 2>> GetRandomCpuBat(
      int cpuNum, int _strength, int batNum, const std::function<bool(int, int)>& isUnlockBat);
  // A bat colour number: 0 or 1 with equal chance.
  static int GetRandomCpuBatColor();

  // Returns a copy, so the caller may change it without touching the table.
  static RacketData GetRacketData(int _no);
  static int GetRacketNum();

  // `_prefecturalNo` indexes PrefectureTable::AddressList.
  static int CheckRegional(int _prefecturalNo);
  // The returned view points at static text and stays valid for the whole run.
  static std::string_view GetRegionalName(int _prefecturalNo);
  static std::string_view GetPrefecturalFullName(int _prefecturalNo);
};

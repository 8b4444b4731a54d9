/*
 * Runs the catalogue managers against two sources of rows: small hand-made lists, whose orders and
 * colour classes can be worked out on paper, and the rows that CatalogueLoader::LoadAll()
 * delivers. A test moves or copies the rows into a manager, queries it, and where logging matters
 * reads the text back through a Log::Capture, which has to exist before the call it should hear.
 * Order counts elsewhere too: Start() comes before the colour-class queries, and templates are
 * registered before copies are expected from them.
 */
#include <gtest/gtest.h>

#include <numeric>

#include "data/catalogue/BallListManager.h"
#include "data/catalogue/BatListManager.h"
#include "data/catalogue/CatalogueLoader.h"
#include "data/catalogue/FormationListManager.h"
#include "data/catalogue/ItemListManager.h"
#include "data/catalogue/StageListManager.h"
#include "data/catalogue/UniformListManager.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"

namespace {

// Builds one uniform per pair, the pair being its colour class for boys and then for girls, so a
// row's number equals its position in the argument. No girl material is set, and two hair
// materials are present.
UniformCatalogueData UniformsWithClasses(const std::vector<std::pair<int, int>>& classes) {
  UniformCatalogueData d;
  d.hairMaterialsList = {{"Hair0", {}, {}}, {"Hair1", {}, {}}};
  for (std::size_t i = 0; i < classes.size(); ++i) {
    Uniform u;
    u.boyMaterial = {"Boy" + std::to_string(i), {}, {}};
    u.boyLiberoMaterial = {"BoyLibero" + std::to_string(i), {}, {}};
    u.colorTypeBoy = classes[i].first;
    u.colorTypeGirl = classes[i].second;
    d.uniforms.push_back(u);
  }
  return d;
}

// Both ends are included, hence the + 1: Range(0, 29) holds 30 numbers. A `to` more than one below
// `from` would turn the size negative and wrap it to a huge value in the cast.
std::vector<int> Range(int from, int to) {
  std::vector<int> v(static_cast<std::size_t>(to - from + 1));
  std::iota(v.begin(), v.end(), from);
  return v;
}

std::vector<int> Concat(std::initializer_list<std::vector<int>> parts) {
  std::vector<int> out;
  for (const auto& p : parts) out.insert(out.end(), p.begin(), p.end());
  return out;
}

}  // namespace

TEST(CatalogueManagersTest, SelectionOrdersFollowTheInsertionRules) {
  UniformListManager uniforms(UniformsWithClasses(std::vector<std::pair<int, int>>(57, {0, 0})));
  // Rows 0 to 29 keep their places, the next 18 are rearranged, then come 32 to 39 and finally 48:
  // 30 + 18 + 8 + 1 = 57, so every row appears once. Row 40 therefore sits at position 30.
  std::vector<int> expected = Concat({Range(0, 29), {40, 45, 30, 31, 55, 56, 41, 42, 43, 44, 46, 47, 49, 50, 51, 52, 53, 54},
                                      Range(32, 39), {48}});
  EXPECT_EQ(uniforms.GetSelectuniformOrder(), expected);
  EXPECT_EQ(uniforms.GetSelectuniformOrder()[30], 40);
  EXPECT_EQ(uniforms.GetSelectuniformOrder().back(), 48);
  EXPECT_EQ(uniforms.CheckOrderInsertData(29), 0);
  EXPECT_EQ(uniforms.CheckOrderInsertData(30), -1);

  std::vector<std::unique_ptr<BatData>> bats;
  for (int i = 0; i < 35; ++i) {
    bats.push_back(std::make_unique<BatData>());
    bats.back()->objName = "Bat_" + std::to_string(i);
  }
  BatListManager batList(std::move(bats));
  // Rows 28 to 34 move ahead of 20 to 27. They fill positions 20 to 26, and 20, 21 and 27 follow
  // at positions 27 to 29, which is why position 29 answers row 27.
  EXPECT_EQ(batList.GetSelectBatOrder(), Concat({Range(0, 19), Range(28, 34), {20, 21, 27}, Range(22, 26)}));
  EXPECT_EQ(batList.GetSelectBatOrder()[20], 28);
  EXPECT_EQ(batList.GetSelectBatOrder()[29], 27);

  // A shorter catalogue still lists every row once.
  UniformListManager few(UniformsWithClasses(std::vector<std::pair<int, int>>(33, {0, 0})));
  // With 33 rows, the numbers 40, 45, 55 and so on from the long order do not exist and are left
  // out, and the remaining 30, 31 and 32 fall back into plain sequence.
  EXPECT_EQ(few.GetSelectuniformOrder(), Concat({Range(0, 29), {30, 31, 32}}));

  // The order is cached: later rows do not change it.
  BallListManager balls(std::vector<BallData>(3));
  EXPECT_EQ(balls.GetSelectOrder(), (std::vector<int>{0, 1, 2}));
  balls.ballDataList.emplace_back();
  EXPECT_EQ(balls.GetSelectOrder(), (std::vector<int>{0, 1, 2}));
}

TEST(CatalogueManagersTest, GuardedLookupsLogTheirTextAndAnswerRowZero) {
  CatalogueData data = CatalogueLoader::LoadAll();
  UniformListManager uniforms(data.uniform);
  BallListManager balls(data.balls);
  FormationListManager formations(std::move(data.formations));
  ItemListManager items(std::move(data.items));
  // Rows count from 0, so the number of rows is the first number past the end.
  const int n = uniforms.GetNum();

  engine::Log::Capture capture;
  EXPECT_EQ(uniforms.GetMaterial(n, false), uniforms.data().uniforms[0].boyMaterial);
  EXPECT_TRUE(capture.Contains("ユニフォーム番号が存在しません！ --> " + std::to_string(n)));
  EXPECT_EQ(balls.GetTexNo(balls.GetNum()), balls.ballDataList[0].texNo);
  EXPECT_TRUE(capture.Contains("ボール番号が存在しません！ --> " + std::to_string(balls.GetNum())));
  EXPECT_EQ(formations.GetName(99), formations.GetName(0));
  EXPECT_TRUE(capture.Contains("フォーメーション番号が存在しません！ --> 99"));
  // The same pattern with a literal: 22 is one past the last item, and the answer is the name of
  // the fallback row.
  EXPECT_EQ(items.GetName(22), "なし");
  EXPECT_TRUE(capture.Contains("アイテム番号が存在しません！ --> 22"));
  EXPECT_EQ(uniforms.GetHairMaterial(2).name, "Hair_Team0");
  EXPECT_TRUE(capture.Contains("髪マテリアル番号が存在しません！ --> 2"));
  EXPECT_EQ(formations.GetPosType(3, 7), formations.GetPlayerData(3)[0].posType);
  EXPECT_TRUE(capture.Contains("ポジション番号が存在しません！ --> 7"));
  // Emptying the capture lets the lines below prove silence: position 6 and item 21 are the
  // highest valid numbers, one below the 7 and 22 that were logged above.
  capture.Clear();
  EXPECT_EQ(formations.GetPosType(3, 6), GameDataParams::PositionType::LIBERO);
  EXPECT_EQ(items.GetStatus(21), (StatusType{3, 3, 3, 3}));
  EXPECT_TRUE(capture.Lines().empty());

  // A row without a girl material answers its boy material.
  ASSERT_FALSE(uniforms.data().uniforms[3].girlMaterial.has_value());
  EXPECT_EQ(uniforms.GetMaterial(3, true), uniforms.data().uniforms[3].boyMaterial);
  // The expected value dereferences the optional, so row 4 of the loaded catalogue must have a
  // girl material.
  EXPECT_EQ(uniforms.GetMaterial(4, true), *uniforms.data().uniforms[4].girlMaterial);
}

TEST(CatalogueManagersTest, ColourClassesCollectUniformsPerGender) {
  // classes (boy, girl): uniform 1 is red for girls only
  UniformListManager uniforms(UniformsWithClasses({{0, 0}, {1, 2}, {2, 2}, {2, 0}, {9, 9}, {2, 2}}));
  uniforms.Start();
  // The first argument is a uniform number, not a class. Uniform 2 is class 2 for girls, shared by
  // rows 1, 2 and 5; for boys the class holds 2, 3 and 5, because row 3 is class 2 for boys only.
  EXPECT_EQ(uniforms.GetMyUniformColorArray(2, 1), (std::vector<int>{1, 2, 5}));
  EXPECT_EQ(uniforms.GetMyUniformColorArray(2, 0), (std::vector<int>{2, 3, 5}));
  // Uniform 4 is alone in class 9 and answers just itself. Number 77 has no row and is also
  // answered with itself.
  EXPECT_EQ(uniforms.GetMyUniformColorArray(4, 0), (std::vector<int>{4}));
  EXPECT_EQ(uniforms.GetMyUniformColorArray(77, 0), (std::vector<int>{77}));
  // The answer is the caller's own copy: appending 42 must not show up in the manager's class
  // list, which is read again below.
  std::vector<int> answer = uniforms.GetMyUniformColorArray(1, 1);
  answer.push_back(42);
  EXPECT_EQ(uniforms.ColorClassList(2, 1), (std::vector<int>{1, 2, 5}));
  // Each uniform is judged by its own gender: uniform 1 for girls and uniform 2 for boys are both
  // class 2, while for boys uniform 1 is class 1 and does not clash.
  EXPECT_TRUE(uniforms.CheckOverlapColor(1, 2, 1, 0));
  EXPECT_FALSE(uniforms.CheckOverlapColor(1, 2, 0, 0));
}

TEST(CatalogueManagersTest, TournamentOpponentGetsAnotherColourThatIsNotARewardUniform) {
  CatalogueData data = CatalogueLoader::LoadAll();
  UniformListManager uniforms(data.uniform);
  uniforms.Start();
  std::optional<int> given;
  bool tournament = true;
  int u0 = 12, u1 = 22;  // both red for boys
  // The manager reaches the match state through these callbacks. They capture the locals by
  // reference, so changing `tournament` or `u1` later changes what the next call sees, and the
  // locals must outlive those calls. The last callback records the uniform handed to the opponent.
  uniforms.SetTournamentSeam({[&] { return tournament; }, [&](int side) { return side == 0 ? u0 : u1; },
                              [](int) { return 0; }, [&](int u) { given = u; }});
  engine::Log::Capture capture;
  // The replacement is drawn at random, so fifty fixed seeds give repeatable draws. Clearing
  // `given` each round keeps an earlier round's answer from satisfying the assertion.
  for (uint64_t seed = 0; seed < 50; ++seed) {
    engine::Random::Seed(seed);
    given.reset();
    uniforms.ChangeEnemyUniformTournament();
    ASSERT_TRUE(given.has_value());
    EXPECT_NE(uniforms.GetColorTypeNo(*given, 0), uniforms.GetColorTypeNo(u0, 0));
    EXPECT_NE(*given, u0);
    EXPECT_FALSE(UniformListManager::IsRewardOnlyUniform(*given)) << *given;
  }
  EXPECT_TRUE(capture.Contains("ユニフォームの色かぶり 相手のユニフォーム変更"));
  capture.Clear();
  given.reset();
  // Two reasons to leave the uniform alone, one per call: first different colours in a tournament,
  // then clashing colours outside one. A single check afterwards covers both, since either call
  // would have filled `given`.
  u1 = 13;  // blue: no clash
  uniforms.ChangeEnemyUniformTournament();
  tournament = false;
  u1 = 22;
  uniforms.ChangeEnemyUniformTournament();
  EXPECT_FALSE(given.has_value());
  EXPECT_TRUE(capture.Lines().empty());

  // A catalogue with nothing acceptable keeps the uniform instead of drawing for ever.
  UniformListManager allRed(UniformsWithClasses({{2, 2}, {2, 2}, {2, 2}}));
  EXPECT_FALSE(allRed.PickEnemyUniform(0, 0, 1, 0).has_value());
  EXPECT_TRUE(capture.Contains("no uniform of another colour for the opponent: uniform kept"));
}

TEST(CatalogueManagersTest, CopiesAreMadeOnlyForTheServedType) {
  engine::Engine engine;
  CatalogueData data = CatalogueLoader::LoadAll();
  ItemListManager items(std::move(data.items));
  StageListManager stages(std::move(data.stage));
  BatListManager bats(std::move(data.bats));
  items.RegisterTemplates(engine.templates());
  stages.RegisterTemplates(engine.templates());

  ItemData* copy = items.InstantiateObj(5, {1, 2, 3}, engine::Quaternion());
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->name, items.GetName(5));
  EXPECT_EQ(copy->gameObject().name(), "Item/Item_05(Clone)");
  EXPECT_EQ(copy->transform().position(), engine::Vector3(1, 2, 3));
  // The number of roots is taken before the refused requests, so a copy made first and rejected
  // afterwards would show as an extra root.
  std::size_t roots = engine.roots().size();
  EXPECT_EQ(items.InstantiateObjAs<ItemData>(5, {}, engine::Quaternion()), nullptr);
  EXPECT_EQ(stages.InstantiateObjAs<StageData>(0, {}, engine::Quaternion()), nullptr);
  EXPECT_EQ(engine.roots().size(), roots);  // no orphan copy
  // Courts are served as GameObject; their StageData is reached as a component of the copy.
  engine::GameObject* court = stages.InstantiateObjAs<engine::GameObject>(2, {}, engine::Quaternion());
  ASSERT_NE(court, nullptr);
  EXPECT_NE(court->GetComponent<StageData>(), nullptr);

  // Bats: a missing template logs and answers nothing, and is tried again next time.
  engine::Log::Capture capture;
  EXPECT_EQ(bats.GetBatPref(0), nullptr);
  EXPECT_TRUE(capture.Contains("Nothing Prefab : Bat_00"));
  // Registering after the failed lookup shows that the failure was not remembered: the same
  // manager now finds its bats.
  bats.RegisterTemplates(engine.templates());
  ASSERT_NE(bats.GetBatPref(99), nullptr);  // past the end: bat 0
  EXPECT_EQ(bats.GetBatPref(99)->name, bats.GetBatPref(0)->name);
  EXPECT_NE(bats.InstantiateObjAs<engine::GameObject>(3, {}, engine::Quaternion()), nullptr);
  EXPECT_TRUE(bats.CheckSingleColorBatNo(20));
  EXPECT_FALSE(bats.CheckSingleColorBatNo(99));  // tests bat 0
  EXPECT_FLOAT_EQ(BatData().GetSpeed(0, true), 0.0f);
  // The two ends of the scale: a default row answers 0, and a speed of 300 answers 1.
  BatData fast;
  fast.speed = 300;
  EXPECT_FLOAT_EQ(fast.GetSpeed(1, true), 1.0f);
}

TEST(CatalogueManagersTest, CourtsLoadOnFirstUseAndOutlinesFallBackToRed) {
  engine::Engine engine;
  StageListManager stages(CatalogueLoader::LoadAll().stage);
  stages.RegisterTemplates(engine.templates());
  // Registering templates loads no court. The first lookup loads court 3, and the second, through
  // the other getter, returns the same object, so the count stays at 1.
  EXPECT_EQ(stages.LoadCount(), 0);
  const StageData& a = stages.GetStageData(3);
  const StageData& b = stages.GetStagePref(3);
  EXPECT_EQ(&a, &b);
  EXPECT_EQ(stages.LoadCount(), 1);
  // Both sides of the valid range are tried, one below the first thumbnail and one past the last;
  // each answers null instead of another court's picture.
  EXPECT_EQ(stages.GetThumbnailSprite(-1), nullptr);
  EXPECT_EQ(stages.GetThumbnailSprite(stages.GetStageNum()), nullptr);
  ASSERT_NE(stages.GetThumbnailSprite(0), nullptr);
  engine::Log::Capture capture;
  // The size is the first colour number without an entry, so it takes the red fallback and logs
  // its number, while 0 still answers the stored colour.
  int n = static_cast<int>(a.ballOutLineColor.size());
  EXPECT_EQ(a.GetBallOutLineColor(n), engine::Color(1, 0, 0, 1));
  EXPECT_TRUE(capture.Contains(std::to_string(n) + "番のアウトラインカラーが定義されていません"));
  EXPECT_EQ(a.GetBallOutLineColor(0), a.ballOutLineColor[0]);
}

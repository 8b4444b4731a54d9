/*
 * Opens the lobby, the ranking list and the registration form and checks that the figure under a
 * card's anchor is visible, tall enough and inside the screen. FigureBox merges the bounds of the
 * meshes into one box and ShowsAFigure judges that box, so the tests share one measure. Each test
 * lets time pass before it measures, and saves a picture afterwards.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/math/Bounds.h"
#include "engine/render/MeshRenderer.h"
#include "tests/online/ProfileFixture.h"
#include "tests/online/lobby/LobbyFixture.h"
#include "tests/online/ranking/RankingFixture.h"

namespace online_testing {
namespace {

// The screens draw on the interface camera, one world unit to a design pixel; a figure shorter
// than this is a speck on its card.
constexpr float kMinFigureHeight = 100.0f;
// Half of a 750 by 1334 screen centred on the origin, so x runs from -375 to 375 and y from -667
// to 667.
constexpr float kHalfWidth = 375.0f;
constexpr float kHalfHeight = 667.0f;

// The world box of every live mesh under the anchor.
std::optional<engine::Bounds> FigureBox(const engine::Ref<engine::GameObject>& anchor) {
  // activeInHierarchy is also false when a parent is off, so a figure on a hidden card counts as
  // nothing shown.
  if (!anchor || !anchor->activeInHierarchy()) return std::nullopt;
  std::vector<engine::MeshRenderer*> meshes = anchor->GetComponentsInChildren<engine::MeshRenderer>();
  if (meshes.empty()) return std::nullopt;
  // Starting from a real mesh's box keeps points outside the figure out of the result; the loop
  // meets this mesh again, which changes nothing.
  engine::Bounds box = meshes.front()->bounds();
  for (engine::MeshRenderer* mesh : meshes) {
    box.Encapsulate(mesh->bounds().min());
    box.Encapsulate(mesh->bounds().max());
  }
  return box;
}

::testing::AssertionResult ShowsAFigure(const engine::Ref<engine::GameObject>& anchor) {
  std::optional<engine::Bounds> box = FigureBox(anchor);
  if (!box) return ::testing::AssertionFailure() << "the anchor shows nothing";
  if (box->size().y < kMinFigureHeight) {
    return ::testing::AssertionFailure() << "the figure is " << box->size().y << " pixels tall";
  }
  // Depth is left out: a figure passes wherever it stands in z.
  if (box->min().x < -kHalfWidth || box->max().x > kHalfWidth || box->min().y < -kHalfHeight ||
      box->max().y > kHalfHeight) {
    return ::testing::AssertionFailure() << "the figure leaves the screen";
  }
  return ::testing::AssertionSuccess();
}

class LobbyCardModelTest : public LobbyFixture {};

// The player's card from the lobby's entry; both cards in the battle-start face-off.
TEST_F(LobbyCardModelTest, BothCardsShowTheirSchoolsFigure) {
  Register();
  SeedRival("Card0000000000000001");
  EnterLobby();
  Seconds(0.5f);
  EXPECT_TRUE(ShowsAFigure(Lobby().myUser->charaAnchor)) << "own card";
  SaveShot("online_cards_lobby.png");
  Press("OnlineMain/Frame/ButtonFrame/FindBtn");
  // The face-off checks mean nothing in another state, so a search that runs out of its 1800 ends
  // the test here.
  ASSERT_TRUE(StepUntil([this] { return Lobby().stateType == LOBBY::APPEAR_RIVAL; }, 1800));
  Seconds(10.0f);
  EXPECT_TRUE(ShowsAFigure(Lobby().myUser->charaAnchor)) << "own card in the face-off";
  EXPECT_TRUE(ShowsAFigure(Lobby().rivalUser->charaAnchor)) << "rival card in the face-off";
  SaveShot("online_cards_faceoff.png");
}

class RankingCardModelTest : public RankingFixture {};

TEST_F(RankingCardModelTest, ATappedRowsCardShowsItsSchoolsFigure) {
  EnterRanking(1);
  // The second row's uniform and gender are set before the answer is shown, and that same row is
  // tapped below.
  auto rows = Rows(5);
  (*rows)[1].schoolData.uniformNo = 4;
  (*rows)[1].schoolData.genderNo = 1;
  Show(Answer(9999, 0, rows));
  ASSERT_NE(RowAt(1), nullptr);
  RowAt(1)->Click();
  Seconds(0.5f);
  ASSERT_TRUE(List()->user->showFlg);
  EXPECT_TRUE(ShowsAFigure(List()->user->charaAnchor));
  SaveShot("online_cards_ranking.png");
}

class FormModelTest : public ProfileFixture {};

TEST_F(FormModelTest, TheRegistrationFormShowsThePreviewPlayer) {
  EnterUnregistered();
  Seconds(0.5f);
  EXPECT_TRUE(ShowsAFigure(Form().charaAnchor));
  SaveShot("online_cards_form.png");
}

}  // namespace
}  // namespace online_testing

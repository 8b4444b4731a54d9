#pragma once
#include <gtest/gtest.h>
#include "engine/core/BuildPaths.h"

#include <filesystem>
#include <string>

#include "../setup/SetupFixture.h"
#include "data/save/GameSaveData.h"
#include "framework/core/TimeScaleOwner.h"
#include "gacha/production/GachaProduction.h"
#include "gacha/result/GachaResult.h"
#include "gacha/screen/Scene_Gacha.h"

namespace gacha_testing {

using program_testing::Scene;

// The program as main() builds it, entered into the gacha screen from the title menu.
class GachaFixture : public setup_testing::SetupFixture {
 protected:
  void TearDown() override {
    Scene_Gacha::retryNo = 0;
    TimeScaleOwner::Release(TimeScaleOwner::Reason::SLOW_MOTION);
    SetupFixture::TearDown();
  }

  // From the title, as its gacha button goes (the first start's login bonus and tutorial prompt
  // are the title's own walk), with `points` on the balance.
  void EnterGacha(int points) {
    Launch();
    GameSaveData::SetHavePoint(points);
    Enter(setup_testing::Mode::GACHA, Scene::GACHA);
  }
  static engine::GameObject* FindBelow(const engine::GameObject& root, const std::string& name) {
    for (const auto& child : root.children()) {
      if (child->name() == name) return child.get();
      if (auto* found = FindBelow(*child, name)) return found;
    }
    return nullptr;
  }
  engine::GameObject& Named(const std::string& name) {
    engine::GameObject* found = FindBelow(CurrentScreen(), name);
    if (!found) throw std::runtime_error("no object " + name);
    return *found;
  }
  // A button of the result layer (the screen's own bottom row has the same names).
  engine::GameObject& ResultButton(const std::string& name) {
    engine::GameObject* found = FindBelow(*Result().active, name);
    if (!found) throw std::runtime_error("no result button " + name);
    return *found;
  }
  Scene_Gacha& Gacha() { return *CurrentScreen().GetComponentInChildren<Scene_Gacha>(true); }
  GachaProduction& Production() { return *Gacha().gachaProduction; }
  GachaResult& Result() { return *Gacha().result; }
  // Waits for the buttons after the screen's appearance.
  void WaitForButtons() { ASSERT_TRUE(StepUntil([this] { return Gacha().InPushWait(); }, 240)); }
  void WaitForPick() { ASSERT_TRUE(StepUntil([this] { return Gacha().InSelectCharaWait(); }, 600)); }
  // A character whose pick button stands on the screen now.
  int OnScreenChara() {
    for (int i = 0; i < GachaProduction::CHARA_NUM; ++i) {
      engine::Vector3 p = PickButton(i).transform().position();
      if (p.x > -300 && p.x < 300 && p.y > -500 && p.y < 400) return i;
    }
    return 0;
  }
  engine::GameObject& PickButton(int chara) {
    return *Production().charaAnchor[static_cast<std::size_t>(chara)]->FindChild("CharaSelectBtn");
  }
  void Pick(int chara) {
    engine::Vector3 p = PickButton(chara).transform().position();
    program->input().FingerDown(0, program_testing::ScreenPoint(p.x, p.y));
    Step();
    program->input().FingerUp(0, program_testing::ScreenPoint(p.x, p.y));
    Step(20);
  }
  void GachaShot(const std::string& name) {
    std::filesystem::path out = std::filesystem::path(engine::BuildPaths::TestOutputDir()) / "gacha";
    std::filesystem::create_directories(out);
    ASSERT_TRUE(program->SaveScreenshot((out / (name + ".png")).string()));
  }
};

}  // namespace gacha_testing

/*
 * Covers the start-up work on game data: turning loaded catalogues into scene managers, installing
 * the framework's hooks and reading the allowed-character file. The first two tests touch static
 * state that outlives their engine, so they reset it before they end. The last two check that a
 * good file loads and that a bad one stops with an error naming the file and the problem.
 */
#include "data/GameDataSetup.h"
#include "engine/core/BuildPaths.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "data/catalogue/BatListManager.h"
#include "data/catalogue/CatalogueLoader.h"
#include "data/catalogue/CatalogueQueries.h"
#include "data/catalogue/DataLoadError.h"
#include "data/catalogue/UniformListManager.h"
#include "data/tables/GameDataParams.h"
#include "engine/core/Engine.h"
#include "engine/physics/PhysicsWorld.h"
#include "framework/core/CAC.h"
#include "framework/core/FrameworkHooks.h"
#include "framework/input/CutomCharacterList.h"

namespace {

namespace fs = std::filesystem;

TEST(GameDataSetupTest, ShippedDataBuildsTheManagersAndConnectsTheSaveStore) {
  engine::Engine engine;
  auto data = GameDataSetup::LoadAll();
  engine::GameObject* main = engine::GameObject::Create("SceneManager");
  GameDataSetup::BuildManagers(*main, std::move(*data));
  auto* uniforms = engine.FindObjectOfType<UniformListManager>();
  // An assertion that ends the test, since the lines below dereference the pointer.
  ASSERT_NE(uniforms, nullptr);
  EXPECT_GE(uniforms->GetNum(), CatalogueLoader::MIN_UNIFORM_NUM);
  EXPECT_EQ(CatalogueQueries::UniformNum(), uniforms->GetNum());
  EXPECT_GE(engine.FindObjectOfType<BatListManager>()->GetBatNum(), CatalogueLoader::MIN_BAT_NUM);
  CatalogueQueries::Reset();
}

TEST(GameDataSetupTest, HooksGiveTheUniformShortcutAndTheScreenBuildsGravity) {
  engine::Engine engine;
  auto* physics = engine.AddSystem(std::make_unique<engine::PhysicsWorld>());
  GameDataSetup::InstallHooks();
  EXPECT_FALSE(CAC::ULM());
  auto* object = engine::GameObject::Create("UniformListManager");
  auto* catalogue = object->AddComponent<UniformListManager>();
  EXPECT_EQ(CAC::ULM().get(), catalogue);
  object->SetActive(false);
  // The component still exists here, so the shortcut must look at whether its object is active and
  // not just return a pointer it found earlier.
  EXPECT_FALSE(CAC::ULM());

  // Zero first, so that the check below cannot pass on a value that was already there.
  physics->SetGravity({0, 0, 0});
  FrameworkHooks::Get().resetPhysicsGravity();
  EXPECT_EQ(physics->gravity(), GameDataParams::DEF_GRAVITY);
  CAC::ResetLookups();
  FrameworkHooks::Reset();
}

TEST(GameDataSetupTest, TheShippedAllowedCharacterSetLoads) {
  std::string font = GameDataSetup::LoadCustomFont(CutomCharacterList::DefaultCustomFontPath());
  EXPECT_EQ(font, CutomCharacterList::DefaultCustomFont());
  EXPECT_NE(font.find("あ"), std::string::npos);
}

TEST(GameDataSetupTest, AnUnusableAllowedCharacterSetStopsWithTheFileNamed) {
  fs::path dir = fs::path(engine::BuildPaths::TestOutputDir()) / "custom-font";
  fs::create_directories(dir);
  struct Case {
    const char* name;
    std::string bytes;  // nothing written when empty and the name says missing
    const char* problem;
  };
  // Positions count characters from 1, not bytes: in "あい\nうえ" the newline is character 3 although
  // six bytes precede it. A lone newline counts as no content, while one between lines is a
  // control character. The explicit length 4 keeps the text after the NUL.
  const Case cases[] = {
      {"missing.txt", "", "cannot be read"},
      {"empty.txt", "\n", "holds no characters"},
      {"binary.txt", std::string("ab\xff\xfe", 4), "is not UTF-8 text at character 3"},
      {"nul.txt", std::string("ab\0c", 4), "holds a control character at character 3"},
      {"lines.txt", "あい\nうえ\n", "holds a control character at character 3"},
      {"separator.txt", "あ區い", "holds a character the game reserves at character 2"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fs::path file = dir / c.name;
    // A file left by an earlier run would spoil the missing case.
    fs::remove(file);
    // Binary mode keeps the bytes as given, and the temporary stream closes at the end of the
    // statement, before the load.
    if (std::string(c.name) != "missing.txt") std::ofstream(file, std::ios::binary) << c.bytes;
    try {
      GameDataSetup::LoadCustomFont(file.string());
      ADD_FAILURE() << "accepted";
    } catch (const DataLoadError& e) {
      EXPECT_EQ(e.file(), file.string());
      EXPECT_NE(std::string(e.what()).find(file.string()), std::string::npos);
      EXPECT_NE(std::string(e.what()).find(c.problem), std::string::npos) << e.what();
    }
  }
}

}  // namespace

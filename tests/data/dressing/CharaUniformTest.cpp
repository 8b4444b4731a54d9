/*
 * Checks how a uniform number, girl, outline and libero flags and a team turn into materials and
 * mesh names on a hand-built rig, without drawing anything. The static ChangeMaterial is given its
 * catalogue and root, while the component's SetUniform looks up a live catalogue and works from
 * rootBone. The last tests cover ChangeDepth, which adds a Material_Depth to each active renderer
 * of a model and so shifts its render queue.
 */
#include "data/dressing/CharaUniform.h"

#include <gtest/gtest.h>

#include "data/catalogue/CatalogueLoader.h"
#include "data/dressing/DressablePart.h"
#include "data/catalogue/UniformListManager.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "framework/effects/Material_Depth.h"

namespace {

// A small rig: two body parts, the two-slot head and both shoulders.
struct Rig {
  engine::GameObject* root;
  DressablePart* body;
  DressablePart* leg;
  DressablePart* head;
  DressablePart* shoulderL;
  DressablePart* shoulderR;
};

// Leg and both shoulders hang under Body, so dressing has to search below the root's direct
// children. Head gets two slots because face and hair are coloured separately.
Rig MakeRig() {
  Rig r{};
  r.root = engine::GameObject::Create("Root");
  auto part = [&](const char* name, int slots, engine::GameObject* parent) {
    return engine::GameObject::Create(name, parent)->AddComponent<DressablePart>(slots, "Mesh_Template");
  };
  r.body = part("Body", 1, r.root);
  r.leg = part("Leg", 1, &r.body->gameObject());
  r.head = part("Head", 2, r.root);
  r.shoulderL = part("Shoulder_L", 1, &r.body->gameObject());
  r.shoulderR = part("Shoulder_R", 1, &r.body->gameObject());
  return r;
}

// Starts from the real catalogue and edits a copy, so that the special cases exist whatever the
// data says. Clearing row 2's girl material also forces the fallback to the boy's.
UniformCatalogueData Catalogue() {
  UniformCatalogueData d = CatalogueLoader::LoadAll().uniform;
  // Row 1 has its own girl materials; row 2 is a no-hair uniform, row 3 shares the boys' model.
  d.uniforms[2].noHair = true;
  d.uniforms[2].girlMaterial.reset();
  d.uniforms[3].commonModel = true;
  return d;
}

class CharaUniformTest : public ::testing::Test {
 protected:
  engine::Engine engine;
  UniformListManager catalogue{Catalogue()};
  // Refers into catalogue, so it has to be declared after it: members are initialised in the order
  // of declaration.
  const UniformCatalogueData& d = catalogue.data();
};

}  // namespace

TEST_F(CharaUniformTest, BoyWithOutline) {
  Rig r = MakeRig();
  // After the uniform number come the flags for girl, no outline and libero, then the team that
  // picks the hair.
  CharaUniform::ChangeMaterial(catalogue, r.root->transform(), 1, false, false, false, 1);
  const MaterialData& boy = d.uniforms[1].boyMaterial;
  EXPECT_EQ(r.body->materials[0], boy);
  EXPECT_EQ(r.leg->materials[0], boy);
  EXPECT_EQ(r.head->materials[0], boy);                      // face
  EXPECT_EQ(r.head->materials[1], d.hairMaterialsList[1]);   // hair of team 1
  EXPECT_EQ(r.head->mesh, d.boyFaceMesh);
  EXPECT_EQ(r.shoulderL->mesh, d.boyShoulderMesh[0]);
  EXPECT_EQ(r.shoulderR->mesh, d.boyShoulderMesh[1]);
  EXPECT_EQ(r.shoulderL->materials[0], boy);
}

TEST_F(CharaUniformTest, GirlWithoutOutline) {
  Rig r = MakeRig();
  CharaUniform::ChangeMaterial(catalogue, r.root->transform(), 1, true, true, false, 0);
  EXPECT_EQ(r.body->materials[0], *d.uniforms[1].girlMaterial);
  // The girl's head has its slots the other way round: hair in slot 0 and face in slot 1, where
  // the boy has face first. Her face also has a material of its own instead of the uniform's.
  EXPECT_EQ(r.head->materials[0], d.hairMaterialsList[0]);
  EXPECT_EQ(r.head->materials[1], d.girlFaceMaterial);
  EXPECT_EQ(r.head->mesh, d.girlFaceMeshNoneOutLine);
  EXPECT_EQ(r.shoulderL->mesh, d.girlShoulderMeshNoneOutLine[0]);
  EXPECT_EQ(r.shoulderR->mesh, d.girlShoulderMeshNoneOutLine[1]);

  // A shared model keeps the boys' shoulders for girls.
  CharaUniform::ChangeMaterial(catalogue, r.root->transform(), 3, true, true);
  EXPECT_EQ(r.shoulderL->mesh, d.boyShoulderMeshNoneOutLine[0]);
}

TEST_F(CharaUniformTest, NoHairUniformDressesTheWholeHeadWithTheBoysFace) {
  Rig r = MakeRig();
  // The girl flag is set, yet the no-hair row overrides it: both slots take the uniform material
  // and the head takes the boys' mesh.
  CharaUniform::ChangeMaterial(catalogue, r.root->transform(), 2, true, false);
  const MaterialData& m = d.uniforms[2].boyMaterial;  // no girl material: the boy one serves
  EXPECT_EQ(r.head->materials, (std::vector<MaterialData>{m, m}));
  EXPECT_EQ(r.head->mesh, d.boyFaceMesh);
}

TEST_F(CharaUniformTest, LiberoMaterialForBodyAndBoysFaceWhileHairFollowsTheTeam) {
  Rig r = MakeRig();
  CharaUniform::ChangeMaterial(catalogue, r.root->transform(), 5, false, false, true, 1);
  const MaterialData& libero = d.uniforms[5].boyLiberoMaterial;
  EXPECT_EQ(r.body->materials[0], libero);
  EXPECT_EQ(r.head->materials[0], libero);
  EXPECT_EQ(r.head->materials[1], d.hairMaterialsList[1]);
}

TEST_F(CharaUniformTest, ComponentFormFindsTheCatalogueAndSetMaterialFillsEverySlot) {
  Rig r = MakeRig();
  engine::GameObject* holder = engine::GameObject::Create("Catalogue");
  UniformListManager* live = holder->AddComponent<UniformListManager>(Catalogue());
  auto* chara = r.root->AddComponent<CharaUniform>();
  // Names the hierarchy that the component works on; it must be set before the calls below.
  chara->rootBone = &r.root->transform();
  engine.StepFrames(1);
  chara->SetUniform(7, false);
  EXPECT_EQ(r.body->materials[0], live->data().uniforms[7].boyMaterial);
  // The material comes from the fixture's own catalogue, not from the live one, and slots are
  // compared by value. Slot roles do not count here: face and hair both receive it.
  chara->SetMaterial(d.outLineMat);
  for (DressablePart* p : {r.body, r.leg, r.head, r.shoulderL, r.shoulderR}) {
    for (const MaterialData& slot : p->materials) EXPECT_EQ(slot, d.outLineMat);
  }
  // A number past the end falls back to uniform 0 with the catalogue's line.
  engine::Log::Capture capture;
  // Valid numbers run from 0 to GetNum() - 1, so the count itself is the first one past the end.
  chara->SetUniform(live->GetNum());
  EXPECT_EQ(r.body->materials[0], live->data().uniforms[0].boyMaterial);
  EXPECT_TRUE(capture.Contains("ユニフォーム番号が存在しません！ --> " + std::to_string(live->GetNum())));
}

namespace {

// A model of five drawn parts (two nested) and one hidden part, every part on its own queue.
std::vector<engine::MeshRenderer*> MakeDrawnModel(engine::GameObject* root, engine::MeshRenderer** hidden) {
  std::vector<engine::MeshRenderer*> drawn;
  auto part = [&](const char* name, engine::GameObject* parent, int queue) {
    auto material = std::make_shared<engine::Material>();
    // Separate materials with distinct queues show whether each part was shifted exactly once; one
    // shared material would add up the shifts of all its users.
    material->SetRenderQueue(queue);
    return engine::GameObject::Create(name, parent)->AddComponent<engine::MeshRenderer>(material);
  };
  drawn.push_back(part("Body", root, 2000));
  drawn.push_back(part("Leg", &drawn[0]->gameObject(), 2001));
  drawn.push_back(part("Head", root, 2002));
  drawn.push_back(part("Shoulder_L", &drawn[0]->gameObject(), 2003));
  // Shoulder_R sits under Leg, which sits under Body, so the walk has to go three levels deep.
  drawn.push_back(part("Shoulder_R", &drawn[1]->gameObject(), 2004));
  *hidden = part("Spare", root, 2005);
  (*hidden)->gameObject().SetActive(false);
  return drawn;
}

std::size_t DepthCount(const engine::GameObject& o) {
  std::size_t n = 0;
  // Counts by cast because GetComponent would show whether there is one, not how many have piled
  // up.
  for (const auto& c : o.components()) n += dynamic_cast<Material_Depth*>(c.get()) != nullptr;
  return n;
}

}  // namespace

TEST_F(CharaUniformTest, ChangeDepthShiftsEveryDrawnPartAndRepeatedCallsAddUp) {
  engine::GameObject* root = engine::GameObject::Create("Root");
  engine::MeshRenderer* hidden = nullptr;
  std::vector<engine::MeshRenderer*> drawn = MakeDrawnModel(root, &hidden);
  auto* chara = root->AddComponent<CharaUniform>();
  chara->rootBone = &root->transform();

  engine::Log::Capture log;
  chara->ChangeDepth(1000);
  for (int i = 0; i < 5; ++i) EXPECT_TRUE(log.Contains("Change : " + std::to_string(i))) << i;
  // Indices 0 to 4 belong to the five drawn parts; a sixth line would mean that the hidden part
  // was counted too.
  EXPECT_FALSE(log.Contains("Change : 5"));
  for (std::size_t i = 0; i < drawn.size(); ++i) {
    EXPECT_EQ(drawn[i]->materials()[0]->renderQueue(), 3000 + static_cast<int>(i)) << i;
    EXPECT_EQ(DepthCount(drawn[i]->gameObject()), 1u) << i;
  }

  // The static form adds a second Material_Depth beside the first, so the shifts sum: 2000 becomes
  // 3000 and then 4000.
  CharaUniform::ChangeDepth(root->transform(), 1000);
  for (std::size_t i = 0; i < drawn.size(); ++i) {
    EXPECT_EQ(drawn[i]->materials()[0]->renderQueue(), 4000 + static_cast<int>(i)) << i;
    EXPECT_EQ(DepthCount(drawn[i]->gameObject()), 2u) << i;
  }
  // A hidden part is left alone, so waking it later shifts nothing twice.
  EXPECT_EQ(hidden->gameObject().GetComponent<Material_Depth>(), nullptr);
  hidden->gameObject().SetActive(true);
  EXPECT_EQ(hidden->materials()[0]->renderQueue(), 2005);
}

TEST_F(CharaUniformTest, ChangeDepthWithoutRootBoneDoesNothing) {
  engine::GameObject* o = engine::GameObject::Create("Model");
  auto* renderer = o->AddComponent<engine::MeshRenderer>(std::make_shared<engine::Material>());
  // rootBone is left null, so the call must return without falling back to the component's own
  // object.
  o->AddComponent<CharaUniform>()->ChangeDepth(1000);
  EXPECT_EQ(o->GetComponent<Material_Depth>(), nullptr);
  // A fresh material supplies the default queue, so the check does not depend on its number.
  EXPECT_EQ(renderer->materials()[0]->renderQueue(), engine::Material().renderQueue());
}

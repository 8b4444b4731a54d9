/*
 * Dresses a small rig from the shipped uniform catalogue and checks which material and mesh end up
 * on which part. The outcome turns on boy or girl, outline or none, libero, team, and the row's
 * no-hair and shared-model flags. Most tests hand a catalogue to the static ChangeMaterial, while
 * the last goes through the component, which has to find one in the scene. Expected values are
 * read from catalogue data instead of being written out, so a changed colour in the shipped files
 * does not break them.
 */
#include "data/CharaUniform.h"

#include <gtest/gtest.h>

#include "data/CatalogueLoader.h"
#include "data/DressablePart.h"
#include "data/UniformListManager.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"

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

// Leg and shoulders hang below the body while the head sits directly under the root, so dressing
// has to reach nested parts too.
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

UniformCatalogueData Catalogue() {
  UniformCatalogueData d = CatalogueLoader::LoadAll().uniform;
  // Row 1 has its own girl materials; row 2 is a no-hair uniform, row 3 shares the boys' model.
  d.uniforms[2].noHair = true;
  // Forces the fallback to the boy's material, whatever the shipped row holds.
  d.uniforms[2].girlMaterial.reset();
  d.uniforms[3].commonModel = true;
  return d;
}

class CharaUniformTest : public ::testing::Test {
 protected:
  engine::Engine engine;
  UniformListManager catalogue{Catalogue()};
  // Refers into the member above, so it must stay declared after it: members are initialised in
  // declaration order.
  const UniformCatalogueData& d = catalogue.data();
};

}  // namespace

TEST_F(CharaUniformTest, BoyWithOutline) {
  Rig r = MakeRig();
  // After the uniform number come girl, no outline, libero and team.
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
  // The girl's head has its slots the other way round from the boy's: hair in 0 and face in 1. Her
  // face also takes a material of its own instead of the uniform's.
  EXPECT_EQ(r.head->materials[0], d.hairMaterialsList[0]);
  EXPECT_EQ(r.head->materials[1], d.girlFaceMaterial);
  EXPECT_EQ(r.head->mesh, d.girlFaceMeshNoneOutLine);
  EXPECT_EQ(r.shoulderL->mesh, d.girlShoulderMeshNoneOutLine[0]);
  EXPECT_EQ(r.shoulderR->mesh, d.girlShoulderMeshNoneOutLine[1]);

  // A shared model keeps the boys' shoulders for girls.
  CharaUniform::ChangeMaterial(catalogue, r.root->transform(), 3, true, true);
  // The same rig is dressed again, so this also shows that the girl's shoulder mesh from the first
  // call is replaced.
  EXPECT_EQ(r.shoulderL->mesh, d.boyShoulderMeshNoneOutLine[0]);
}

TEST_F(CharaUniformTest, NoHairUniformDressesTheWholeHeadWithTheBoysFace) {
  Rig r = MakeRig();
  CharaUniform::ChangeMaterial(catalogue, r.root->transform(), 2, true, false);
  const MaterialData& m = d.uniforms[2].boyMaterial;  // no girl material: the boy one serves
  // Comparing the whole vector also proves that the head still has exactly two slots.
  EXPECT_EQ(r.head->materials, (std::vector<MaterialData>{m, m}));
  EXPECT_EQ(r.head->mesh, d.boyFaceMesh);
}

TEST_F(CharaUniformTest, LiberoMaterialForBodyAndBoysFaceWhileHairFollowsTheTeam) {
  Rig r = MakeRig();
  CharaUniform::ChangeMaterial(catalogue, r.root->transform(), 5, false, false, true, 1);
  const MaterialData& libero = d.uniforms[5].boyLiberoMaterial;
  EXPECT_EQ(r.body->materials[0], libero);
  EXPECT_EQ(r.head->materials[0], libero);
  // The hair comes from the team's entry even for a libero.
  EXPECT_EQ(r.head->materials[1], d.hairMaterialsList[1]);
}

TEST_F(CharaUniformTest, ComponentFormFindsTheCatalogueAndSetMaterialFillsEverySlot) {
  Rig r = MakeRig();
  engine::GameObject* holder = engine::GameObject::Create("Catalogue");
  // A second catalogue, this time attached to a scene object, because the component is given none
  // and must look it up.
  UniformListManager* live = holder->AddComponent<UniformListManager>(Catalogue());
  auto* chara = r.root->AddComponent<CharaUniform>();
  chara->rootBone = &r.root->transform();
  // Lets a frame pass so that the new components can start before the first call.
  engine.StepFrames(1);
  chara->SetUniform(7, false);
  EXPECT_EQ(r.body->materials[0], live->data().uniforms[7].boyMaterial);
  chara->SetMaterial(d.outLineMat);
  for (DressablePart* p : {r.body, r.leg, r.head, r.shoulderL, r.shoulderR}) {
    for (const MaterialData& slot : p->materials) EXPECT_EQ(slot, d.outLineMat);
  }
  // A number past the end falls back to uniform 0 with the catalogue's line.
  engine::Log::Capture capture;
  // Valid numbers run from 0 to GetNum() - 1, so this is the first one past the end. The log
  // capture has to exist before the call to catch its line.
  chara->SetUniform(live->GetNum());
  EXPECT_EQ(r.body->materials[0], live->data().uniforms[0].boyMaterial);
  EXPECT_TRUE(capture.Contains("ユニフォーム番号が存在しません！ --> " + std::to_string(live->GetNum())));
}

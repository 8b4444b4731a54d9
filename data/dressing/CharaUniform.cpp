/*
 * Dressing rewrites the material slots and mesh names of the DressablePart components under a root
 * bone; it touches no renderer, so a change shows when each part's DressablePartRenderer next
 * applies it. The member forms check the root bone and hand over to the static forms, which do the
 * work. Without a root bone they change nothing, and only SetUniform logs that. ChangeDepth is the
 * exception, as it works on the mesh renderers and not on the part data.
 */
#include "data/dressing/CharaUniform.h"

#include "data/dressing/DressablePart.h"
#include "data/catalogue/UniformListManager.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/MeshRenderer.h"
#include "framework/effects/Material_Depth.h"

namespace {

// The true asks for parts on inactive objects too, so a hidden part is already in the right
// uniform when it is shown.
std::vector<DressablePart*> PartsUnder(engine::Transform& root) {
  return root.gameObject().GetComponentsInChildren<DressablePart>(true);
}

}  // namespace

void CharaUniform::SetUniform(int _uniformNo, bool _isGirl, bool _noneOutLine, bool _libero, int _teamNo) {
  UniformListManager* catalogue = UniformListManager::Instance().get();
  if (!catalogue || !rootBone) {
    engine::Log::Write("CharaUniform", "no uniform catalogue or root bone: model not dressed");
    return;
  }
  ChangeMaterial(*catalogue, *rootBone, _uniformNo, _isGirl, _noneOutLine, _libero, _teamNo);
}

void CharaUniform::SetMaterial(const MaterialData& _mat) {
  if (rootBone) SetMaterial(*rootBone, _mat);
}

void CharaUniform::ChangeDepth(int _adjustmentValue) {
  if (rootBone) ChangeDepth(*rootBone, _adjustmentValue);
}

void CharaUniform::SetUniform(const UniformListManager& catalogue, engine::Transform& _rootBone, int _uniformNo,
                              bool _isGirl, bool _noneOutLine, bool _libero, int _teamNo) {
  ChangeMaterial(catalogue, _rootBone, _uniformNo, _isGirl, _noneOutLine, _libero, _teamNo);
}

void CharaUniform::ChangeMaterial(const UniformListManager& catalogue, engine::Transform& _rootBone, int _uniformNo,
                                  bool _isGirl, bool _noneOutLine, bool _libero, int _teamNo) {
  const MaterialData m = _libero ? catalogue.GetLiberoMaterial(_uniformNo, _isGirl)
                                 : catalogue.GetMaterial(_uniformNo, _isGirl);
  const UniformCatalogueData& d = catalogue.data();
  for (DressablePart* part : PartsUnder(_rootBone)) {
    // Shoulders are known only by an object name starting with "S", so renaming a part in the rig
    // can change which mesh it gets.
    if (part->gameObject().name().starts_with("S")) {
      ChangeShoulderMesh(catalogue, part->gameObject(), part->mesh, _uniformNo, _isGirl, _noneOutLine);
    }
    // The slot count decides what a part is: one slot is a body part, two slots are the head.
    // Parts with any other count keep their materials.
    if (part->materials.size() == 1) {
      part->materials[0] = m;
    } else if (part->materials.size() == 2) {
      // A uniform without hair puts its own material in both slots and takes the boy face mesh,
      // for girls as well.
      if (catalogue.CheckNoneHair(_uniformNo)) {
        part->materials = {m, m};
        part->mesh = _noneOutLine ? d.boyFaceMeshNoneOutLine : d.boyFaceMesh;
      } else {
        // Slot order and face mesh must switch together, because the two face variants paint from
        // opposite slots. Without outline hairSlot is 0 and the face goes to 1 - 0 = 1; with
        // outline hair is in 1 and the face in 0.
        std::size_t hairSlot = _noneOutLine ? 0 : 1;
        part->materials[hairSlot] = catalogue.GetHairMaterial(_teamNo);
        part->materials[1 - hairSlot] = _isGirl ? d.girlFaceMaterial : m;
        if (_isGirl) {
          part->mesh = _noneOutLine ? d.girlFaceMeshNoneOutLine : d.girlFaceMesh;
        } else {
          part->mesh = _noneOutLine ? d.boyFaceMeshNoneOutLine : d.boyFaceMesh;
        }
      }
    }
  }
}

void CharaUniform::ChangeShoulderMesh(const UniformListManager& catalogue, engine::GameObject& part,
                                      std::string& mesh, int _uniformNo, bool _isGirl, bool _noneOutLine) {
  const UniformCatalogueData& d = catalogue.data();
  // A uniform with a common model gives girls the boy shoulders.
  bool girls = _isGirl && !catalogue.CheckCommonModel(_uniformNo);
  const std::array<std::string, 2>& pair =
      girls ? (_noneOutLine ? d.girlShoulderMeshNoneOutLine : d.girlShoulderMesh)
            : (_noneOutLine ? d.boyShoulderMeshNoneOutLine : d.boyShoulderMesh);
  // Index 0 of the pair is the left shoulder; a name with any ending but "L" takes index 1.
  mesh = part.name().ends_with("L") ? pair[0] : pair[1];
}

void CharaUniform::SetMaterial(engine::Transform& _rootBone, const MaterialData& _mat) {
  for (DressablePart* part : PartsUnder(_rootBone)) {
    for (MaterialData& slot : part->materials) slot = _mat;
  }
}

// Call this after dressing: when a part's slots change, its DressablePartRenderer sets new
// materials, and a shift made on the old ones is lost with them.
void CharaUniform::ChangeDepth(engine::Transform& _rootBone, int _adjustmentValue) {
  // Live renderers only: a shift added to an inactive object would be applied again when it wakes.
  std::vector<engine::MeshRenderer*> renderers = _rootBone.gameObject().GetComponentsInChildren<engine::MeshRenderer>();
  for (std::size_t i = 0; i < renderers.size(); ++i) {
    engine::Log::Write("CharaUniform", "Change : " + std::to_string(i));
    renderers[i]->gameObject().AddComponent<Material_Depth>()->ChangeDepth(_adjustmentValue);
  }
}

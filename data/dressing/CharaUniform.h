#pragma once
#include "data/catalogue/MaterialData.h"
#include "engine/core/Component.h"
#include "engine/core/Transform.h"

class UniformListManager;

// Dresses a character model in a uniform of the catalogue: body parts in the uniform (or
// libero) material, hair and face on the two-slot head, and the shoulder and face meshes for
// the gender and the outline variant. Stores nothing; every call dresses again.
class CharaUniform : public engine::Component {
 public:
  engine::Transform* rootBone = nullptr;

  // The catalogue the component form dresses from: the first active one in the scene.
  void SetUniform(int _uniformNo, bool _isGirl = false, bool _noneOutLine = false, bool _libero = false,
                  int _teamNo = 0);
  void SetMaterial(const MaterialData& _mat);
  void ChangeDepth(int _adjustmentValue);

  static void SetUniform(const UniformListManager& catalogue, engine::Transform& _rootBone, int _uniformNo,
                         bool _isGirl = false, bool _noneOutLine = false, bool _libero = false, int _teamNo = 0);
  static void ChangeMaterial(const UniformListManager& catalogue, engine::Transform& _rootBone, int _uniformNo,
                             bool _isGirl = false, bool _noneOutLine = false, bool _libero = false,
                             int _teamNo = 0);
  static void ChangeShoulderMesh(const UniformListManager& catalogue, engine::GameObject& part,
                                 std::string& mesh, int _uniformNo, bool _isGirl, bool _noneOutLine);
  static void SetMaterial(engine::Transform& _rootBone, const MaterialData& _mat);
  // Shifts the draw queues of every live mesh renderer under the root by one more
  // Material_Depth each; repeated calls add up.
  static void ChangeDepth(engine::Transform& _rootBone, int _adjustmentValue);
};

#pragma once
#include <memory>
#include <string_view>
#include <vector>

#include "data/dressing/CharaPaint.h"
#include "engine/render/Mesh.h"

// The character model's meshes by the names the uniform catalogue and the figure use, each
// with one paint per sub-mesh. Face meshes paint from the head's two slots in the order the
// dressing fills them: with outline slot 0 is the face and slot 1 the hair, without outline
// the other way round. Built once from primitives at three details, shared by every figure. Each
// sub-mesh holds the pieces of one paint; pieces drawn on another (a face's eyes) may go without
// an outline of their own. Pieces hidden inside others are left out.
class CharaMeshLibrary {
 public:
  struct Entry {
    std::shared_ptr<engine::Mesh> mesh;
    std::vector<CharaPaint> paints;  // one per sub-mesh
    std::vector<bool> outlined;      // one per sub-mesh: false for features drawn on a piece
  };

  // Close for a player shown large, Far for one about 100 pixels tall, Distant for one 50 to 85
  // pixels tall, as in a match. Finest first.
  enum class Detail { Close, Far, Distant };

  static constexpr std::string_view BODY = "Mesh_Body";
  static constexpr std::string_view HIPS = "Mesh_Hips";
  static constexpr std::string_view ARM = "Mesh_Arm";
  static constexpr std::string_view LEG = "Mesh_Leg";
  static constexpr std::string_view BOY_FACE = "Mesh_Face_Boy";
  static constexpr std::string_view GIRL_FACE = "Mesh_Face_Girl";
  static constexpr std::string_view BOY_FACE_NO_OUT_LINE = "Mesh_Face_Boy_NoOutLine";
  static constexpr std::string_view GIRL_FACE_NO_OUT_LINE = "Mesh_Face_Girl_NoOutLine";
  static constexpr std::string_view BOY_SHOULDER_L = "Mesh_Shoulder_Boy_L";
  static constexpr std::string_view BOY_SHOULDER_R = "Mesh_Shoulder_Boy_R";
  static constexpr std::string_view GIRL_SHOULDER_L = "Mesh_Shoulder_Girl_L";
  static constexpr std::string_view GIRL_SHOULDER_R = "Mesh_Shoulder_Girl_R";
  static constexpr std::string_view NO_OUT_LINE_SUFFIX = "_NoOutLine";

  // Null for a name no mesh has.
  static const Entry* Find(std::string_view name, Detail detail = Detail::Close);
};

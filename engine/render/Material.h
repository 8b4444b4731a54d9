#pragma once
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/math/Color.h"

namespace engine {

struct Image;

// How a mesh surface looks: named colour and float properties, an optional texture and a
// render queue. The renderer reads:
//   "_Color"         tint (white when unset)
//   "_Outline"       outline width in world units (none when unset or 0)
//   "_OutlineColor"  outline colour (black when unset)
//   "_Cutoff"        alpha test: pixels whose alpha is below it are not drawn (no test when unset)
// Queues up to 2500 are opaque and drawn first; higher queues blend, far to near.
class Material {
 public:
  static constexpr int kGeometryQueue = 2000;
  static constexpr int kTransparentQueue = 3000;
  static constexpr const char* kCutoffProperty = "_Cutoff";

  explicit Material(std::string name = "Material", Color color = Color::white());

  const std::string& name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }

  Color color() const { return GetColor("_Color"); }
  void SetColor(Color color) { SetColor("_Color", color); }
  void SetColor(std::string_view property, Color color);
  // An unset colour reads white for "_Color", black otherwise.
  Color GetColor(std::string_view property) const;
  void SetFloat(std::string_view property, float value);
  float GetFloat(std::string_view property) const;
  bool HasProperty(std::string_view property) const;

  int renderQueue() const { return renderQueue_; }
  void SetRenderQueue(int queue) { renderQueue_ = queue; }
  bool transparent() const { return renderQueue_ > 2500; }

  const std::shared_ptr<const Image>& mainTexture() const { return mainTexture_; }
  void SetMainTexture(std::shared_ptr<const Image> image) { mainTexture_ = std::move(image); }
  // Unlit surfaces show their colour as it is; lit ones take lambert shading.
  bool lit() const { return lit_; }
  void SetLit(bool lit) { lit_ = lit; }

  // A copy named "<name> (Instance)", as renderers make when one object needs its own.
  std::shared_ptr<Material> Instantiate() const;

 private:
  std::string name_;
  std::map<std::string, Color, std::less<>> colors_;
  std::map<std::string, float, std::less<>> floats_;
  int renderQueue_ = kGeometryQueue;
  std::shared_ptr<const Image> mainTexture_;
  bool lit_ = true;
};

}  // namespace engine

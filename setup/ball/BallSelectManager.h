#pragma once
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/sprite/RichLabel.h"
#include "setup/catalogue/CataloguePreviewRotation.h"

// The ball screen's preview: the chosen ball's model with its outline at its showing
// rotation, turning, and its speed class in words and colour.
class BallSelectManager : public engine::Component {
 public:
  // Scene data.
  engine::Ref<engine::GameObject> rootBatOperation;
  engine::Ref<engine::MeshRenderer> obj;
  engine::Ref<engine::RichLabel> speedText;
  engine::Ref<CataloguePreviewRotation> rotation;
  float ballOutLineWidth = 2800.0f;
  // World units of one outline-width unit (the catalogue's widths are tuned for another renderer).
  float outlineUnit = 1.0f;

  // `_nowUerNo` has no effect.
  void SetNo(int _no, int _nowUerNo);
  int GetSelectNo() const { return selectNo; }
  int selectNo = 0;

 private:
  std::shared_ptr<engine::Material> material;
};

#pragma once
#include <memory>
#include <vector>

#include "framework/core/SingletonCustom.h"
#include "data/catalogue/CatalogueData.h"
#include "data/catalogue/TemplateShelf.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/TemplateRegistry.h"
#include "engine/math/Quaternion.h"

// The court catalogue: thumbnails and the court templates "Stage/" + objName: a court object
// carrying its StageData, with its two decorations as children (a box each, beyond the near and
// far ends, in half-court units). A court's template is loaded on first use (kept out of the
// scene) and its StageData read from then on.
class StageListManager : public SingletonCustom<StageListManager> {
 public:
  explicit StageListManager(StageCatalogueData data = {});
  StageListManager(const StageListManager&) = delete;
  StageListManager& operator=(const StageListManager&) = delete;

  void RegisterTemplates(engine::TemplateRegistry& templates) const;
  static std::string TemplateName(const StageThumbnail& t) { return "Stage/" + t.objName; }

  int GetStageNum() const { return static_cast<int>(thumbnails.size()); }
  // Without its template (none registered, no engine) the court's row answers, with a log line.
  const StageData& GetStagePref(int _no);
  const StageData& GetStageData(int _no) { return GetStagePref(_no); }
  // The thumbnail sprite name, or nothing for a number outside the list.
  const std::string* GetThumbnailSprite(int _no) const;
  // A copy of the court template; only the scene object is served (see ItemListManager).
  engine::GameObject* InstantiateObj(int _no, engine::Vector3 _pos, engine::Quaternion _rot) const;
  template <class T>
  T* InstantiateObjAs(int _no, engine::Vector3 _pos, engine::Quaternion _rot) const {
    if constexpr (std::is_same_v<T, engine::GameObject>) {
      return InstantiateObj(_no, _pos, _rot);
    } else {
      return nullptr;
    }
  }
  // How many template look-ups have filled the cache (for tests of the on-demand load).
  int LoadCount() const { return loadCount_; }

  std::vector<StageThumbnail> thumbnails;

 private:
  int Clamp(int no) const { return no >= 0 && no < GetStageNum() ? no : 0; }
  std::vector<std::unique_ptr<StageData>> templates_;
  std::vector<engine::Ref<StageData>> objListPref;
  TemplateShelf shelf_{"StageTemplates"};
  int loadCount_ = 0;
};

#pragma once
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "framework/core/SingletonCustom.h"
#include "data/catalogue/BatData.h"
#include "data/catalogue/SelectOrder.h"
#include "data/catalogue/TemplateShelf.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/TemplateRegistry.h"
#include "engine/math/Quaternion.h"

// The bat (racket) catalogue: template names "Bat/" + name, loaded on first use (kept out of
// the scene) and read from then on. A number at or past the end quietly becomes 0.
class BatListManager : public SingletonCustom<BatListManager> {
 public:
  static constexpr const char* LOG_TAG = "BatListManager";
  static constexpr std::array<int, 8> singleColorBatNo = {20, 21, 22, 23, 24, 25, 26, 27};

  explicit BatListManager(std::vector<std::unique_ptr<BatData>> rows = {});
  BatListManager(const BatListManager&) = delete;
  BatListManager& operator=(const BatListManager&) = delete;

  void RegisterTemplates(engine::TemplateRegistry& templates) const;
  static std::string TemplateName(const std::string& objName) { return "Bat/" + objName; }

  int GetBatNum() const { return static_cast<int>(objNameList.size()); }
  // The loaded bat template's data, or null (with a log line) when no such template is
  // registered; a later call tries again.
  BatData* GetBatPref(int _no);
  BatData* GetBatData(int _no) { return GetBatPref(_no); }
  engine::MeshRenderer* GetMeshRenderer(int _no);
  engine::MeshFilter* GetMeshFilter(int _no);
  engine::GameObject* InstantiateObj(int _no, engine::Vector3 _pos, engine::Quaternion _rot);
  template <class T>
  T* InstantiateObjAs(int _no, engine::Vector3 _pos, engine::Quaternion _rot) {
    if constexpr (std::is_same_v<T, engine::GameObject>) {
      return InstantiateObj(_no, _pos, _rot);
    } else {
      return nullptr;  // no copy is made for a type that is not served
    }
  }
  bool CheckSingleColorBatNo(int _no) const;
  const std::vector<int>& GetSelectBatOrder() { return selectOrder_.Get(GetBatNum()); }
  int CheckOrderInsertData(int _orderNo) const { return selectOrder_.CheckOrderInsertData(_orderNo); }

  std::vector<std::string> objNameList;

 private:
  int Clamp(int no) const { return no >= 0 && no < GetBatNum() ? no : 0; }
  std::vector<std::unique_ptr<BatData>> templates_;
  std::vector<engine::Ref<BatData>> objListPref;
  TemplateShelf shelf_{"BatTemplates"};
  SelectOrder selectOrder_;
};

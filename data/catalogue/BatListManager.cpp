/*
 * Turns bat rows into named engine templates and hands out their data by number. RegisterTemplates
 * must run before a lookup can succeed, because GetBatPref loads by template name through the
 * shelf. The mesh getters and InstantiateObj go through GetBatPref first, so a bat that cannot be
 * loaded gives null there too. objNameList and objListPref run in parallel, one entry per row.
 */
#include "data/catalogue/BatListManager.h"

#include <algorithm>

#include "data/catalogue/BatModel.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"

BatListManager::BatListManager(std::vector<std::unique_ptr<BatData>> rows)
    : templates_(std::move(rows)),
      selectOrder_(std::vector<SelectOrder::OrderInsertData>{{19, {28, 29, 30, 31, 32, 33, 34}}, {21, {27}}}) {
  for (const auto& bat : templates_) objNameList.push_back(bat->objName);
  objListPref.resize(objNameList.size());
}

void BatListManager::RegisterTemplates(engine::TemplateRegistry& templates) const {
  for (const auto& bat : templates_) {
    // The lambda captures its own copy of the row, so a later build does not reach back into
    // templates_.
    BatData row = *bat;
    templates.Register(TemplateName(row.objName), [row](engine::GameObject& o) { BatModel::Build(o, row); });
  }
}

BatData* BatListManager::GetBatPref(int _no) {
  if (objNameList.empty()) return nullptr;
  // Clamp's fallback of 0 is a valid index only because the empty list has already returned.
  std::size_t no = static_cast<std::size_t>(Clamp(_no));
  if (!objListPref[no]) {
    engine::GameObject* loaded = shelf_.Load(TemplateName(objNameList[no]));
    objListPref[no].Reset(loaded ? loaded->GetComponent<BatData>() : nullptr);
    if (!objListPref[no]) engine::Log::Write(LOG_TAG, "Nothing Prefab : " + objNameList[no]);
  }
  return objListPref[no].get();
}

engine::MeshRenderer* BatListManager::GetMeshRenderer(int _no) {
  BatData* bat = GetBatPref(_no);
  return bat ? bat->GetMeshRenderer() : nullptr;
}

engine::MeshFilter* BatListManager::GetMeshFilter(int _no) {
  BatData* bat = GetBatPref(_no);
  return bat ? bat->GetMeshFilter() : nullptr;
}

engine::GameObject* BatListManager::InstantiateObj(int _no, engine::Vector3 _pos, engine::Quaternion _rot) {
  engine::Engine* engine = engine::Engine::CurrentOrNull();
  if (!engine || !GetBatPref(_no)) return nullptr;
  return engine->templates().Instantiate(TemplateName(objNameList[static_cast<std::size_t>(Clamp(_no))]), _pos, _rot);
}

bool BatListManager::CheckSingleColorBatNo(int _no) const {
  // With 35 rows, 99 becomes 0, which is not in the list, so the answer is false.
  int no = Clamp(_no);
  return std::find(singleColorBatNo.begin(), singleColorBatNo.end(), no) != singleColorBatNo.end();
}

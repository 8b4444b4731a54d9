#include "backend/records/RecordFields.h"

#include <string>

#include "engine/datastore/DataObject.h"

namespace RecordFields {

void Read(const engine::DataObject& obj, std::string_view field, int& out) {
  if (obj.Has(field)) out = static_cast<int>(obj.Get(field).AsInt(out));
}

void Read(const engine::DataObject& obj, std::string_view field, double& out) {
  if (obj.Has(field)) out = obj.Get(field).AsDouble(out);
}

void Read(const engine::DataObject& obj, std::string_view field, std::string& out) {
  if (obj.Has(field)) out = obj.Get(field).AsText();
}

void Read(const engine::DataObject& obj, std::string_view field, engine::DateTime& out) {
  if (!obj.Has(field)) return;
  if (auto date = obj.Get(field).AsDate()) out = *date;
}

}  // namespace RecordFields

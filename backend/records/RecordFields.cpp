#include "backend/records/RecordFields.h"

#include <string>

#include "backend/records/NetworkConstants.h"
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

// The server stamps records in universal time; the client's records and clock are on Japan
// time, so an edit lock or a login time compares with the server clock as it stands.
void Read(const engine::DataObject& obj, std::string_view field, engine::DateTime& out) {
  if (!obj.Has(field)) return;
  auto date = obj.Get(field).AsDate();
  if (!date) return;
  out = date->Kind() == engine::DateTimeKind::Utc
            ? engine::DateTime::SpecifyKind(date->AddHours(NetworkConstants::SERVER_TIME_OFFSET_HOURS),
                                            engine::DateTimeKind::Unspecified)
            : *date;
}

}  // namespace RecordFields

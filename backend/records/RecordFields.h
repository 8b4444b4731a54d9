#pragma once
#include <string_view>

#include "engine/datetime/DateTime.h"

namespace engine {
class DataObject;
}

// Reads of one field into a record that leave the record's value when the object lacks it.
namespace RecordFields {
void Read(const engine::DataObject& obj, std::string_view field, int& out);
void Read(const engine::DataObject& obj, std::string_view field, double& out);
void Read(const engine::DataObject& obj, std::string_view field, std::string& out);
void Read(const engine::DataObject& obj, std::string_view field, engine::DateTime& out);
}  // namespace RecordFields

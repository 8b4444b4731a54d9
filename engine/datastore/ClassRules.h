#pragma once
#include <map>
#include <string>
#include <vector>

#include "engine/datastore/DataValue.h"
#include "engine/datastore/LocalBackend.h"

namespace engine {

// What a client, without the master key, may do with one class in the in-process stores;
// the shared server holds the same rules in its schema. Reads (find, get, count) and writes
// (create, update) are switched separately; an update is also limited to the object's owner
// (the user whose session created it). Protected fields are never returned to a client.
// Declared fields fix their kind (Int and Double are one kind: a number).
struct ClassRules {
  std::string className;
  bool clientRead = true;
  bool clientCreate = false;
  bool clientUpdate = false;
  std::map<std::string, DataValue::Type> fields;
  std::vector<std::string> protectedFields;
  std::vector<UniqueIndex> uniqueIndexes;
  std::vector<std::string> sortIndexes;  // fields finds sort by, kept in order where a store can
};

}  // namespace engine

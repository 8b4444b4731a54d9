/*
 * Fills both halves of a ranking row from the same store object.
 */
#include "backend/records/UserData.h"

void UserData::Init(const engine::DataObject& _obj) {
  schoolData.Init(_obj);
  weeklyData.Init(_obj);
}

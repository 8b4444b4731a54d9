/*
 * Builds a query by chained calls, checks it, and answers it for objects held in memory. The
 * builder calls accept whatever they are given, and Problem reports the first fault afterwards.
 * Matches and CompareOrder rely on a query without problems: they read a condition's first value
 * and the near field without checking that these exist. An object has to pass Matches before
 * CompareOrder may sort it.
 */
#include "engine/datastore/DataQuery.h"

#include <algorithm>

namespace engine {
namespace {

bool IsAsciiLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

bool MatchesOne(const DataValue& stored, const DataCondition& condition) {
  const DataValue& value = condition.values.front();
  // Comes before the general test for missing because this is the one operator here that a missing
  // field satisfies.
  if (condition.op == DataOp::NotEqual) return stored.IsMissing() || !(stored == value);
  if (stored.IsMissing()) return false;
  switch (condition.op) {
    case DataOp::Equal:
      return stored == value;
    case DataOp::Less:
      // Values that cannot be compared give no order. Reading that as 0 makes both Less and
      // Greater fail.
      return stored.Compare(value).value_or(0) < 0;
    case DataOp::Greater:
      return stored.Compare(value).value_or(0) > 0;
    case DataOp::GreaterOrEqual:
      // Here 0 would count as a match, so the fallback for values that cannot be compared is -1.
      return stored.Compare(value).value_or(-1) >= 0;
    default:
      return false;
  }
}

bool MatchesList(const DataValue& stored, const DataCondition& condition) {
  bool listed = std::any_of(condition.values.begin(), condition.values.end(),
                            [&](const DataValue& v) { return stored == v; });
  if (condition.op == DataOp::In) return !stored.IsMissing() && listed;
  // Has to come before the missing test: a missing field passes NotIn with an empty list but fails
  // it with the list {1}.
  if (condition.values.empty()) return true;
  return !stored.IsMissing() && !listed;
}

int CompareKey(const DataValue& a, const DataValue& b, bool descending) {
  if (a.IsMissing() || b.IsMissing()) {
    if (a.IsMissing() && b.IsMissing()) return 0;
    // Missing is the largest value: last going up, first going down.
    int missingLast = a.IsMissing() ? 1 : -1;
    // With only a missing, ascending gives 1 and puts a last; descending gives -1 and puts it
    // first.
    return descending ? -missingLast : missingLast;
  }
  // Values that cannot be compared are ordered by the position of their kinds in the enum, so a
  // field of mixed kinds still sorts into groups. Two such values of the same kind count as equal
  // here.
  int order = a.Compare(b).value_or(static_cast<int>(a.type()) - static_cast<int>(b.type()));
  return descending ? -order : order;
}

}  // namespace

bool IsValidDataName(std::string_view name) {
  if (name.empty() || name.size() > 64) return false;
  if (!IsAsciiLetter(name[0]) && name[0] != '_') return false;
  return std::all_of(name.begin(), name.end(), [](char c) {
    return IsAsciiLetter(c) || (c >= '0' && c <= '9') || c == '_';
  });
}

// Conditions are only appended, never merged or replaced, and an object has to meet every one of
// them.
DataQuery& DataQuery::Add(std::string field, DataOp op, std::vector<DataValue> values) {
  conditions_.push_back({std::move(field), op, std::move(values)});
  return *this;
}

DataQuery& DataQuery::EqualTo(std::string field, DataValue value) {
  return Add(std::move(field), DataOp::Equal, {std::move(value)});
}
DataQuery& DataQuery::NotEqualTo(std::string field, DataValue value) {
  return Add(std::move(field), DataOp::NotEqual, {std::move(value)});
}
DataQuery& DataQuery::LessThan(std::string field, DataValue value) {
  return Add(std::move(field), DataOp::Less, {std::move(value)});
}
DataQuery& DataQuery::GreaterThan(std::string field, DataValue value) {
  return Add(std::move(field), DataOp::Greater, {std::move(value)});
}
DataQuery& DataQuery::GreaterThanOrEqualTo(std::string field, DataValue value) {
  return Add(std::move(field), DataOp::GreaterOrEqual, {std::move(value)});
}
DataQuery& DataQuery::ContainedIn(std::string field, std::vector<DataValue> values) {
  return Add(std::move(field), DataOp::In, std::move(values));
}
DataQuery& DataQuery::NotContainedIn(std::string field, std::vector<DataValue> values) {
  return Add(std::move(field), DataOp::NotIn, std::move(values));
}

DataQuery& DataQuery::Near(std::string field, GeoPoint point) {
  // A second call replaces the earlier point.
  near_ = std::make_pair(std::move(field), point);
  return *this;
}

DataQuery& DataQuery::OrderByAscending(std::string field) {
  // Tested before the key is added, so the third call finds two keys and sets the flag. The chain
  // cannot return an error, so Problem reports it later.
  tooManyKeys_ = tooManyKeys_ || sortKeys_.size() >= 2;
  sortKeys_.push_back({std::move(field), false});
  return *this;
}

DataQuery& DataQuery::OrderByDescending(std::string field) {
  tooManyKeys_ = tooManyKeys_ || sortKeys_.size() >= 2;
  sortKeys_.push_back({std::move(field), true});
  return *this;
}

DataQuery& DataQuery::Limit(int limit) {
  limit_ = limit;
  return *this;
}

// Gives the first problem found. An empty list is allowed for In and NotIn, and so is a limit of
// 0; the other operators need exactly one value.
std::optional<std::string> DataQuery::Problem() const {
  if (!IsValidDataName(className_)) return "bad class name";
  for (const DataCondition& c : conditions_) {
    if (!IsValidDataName(c.field)) return "bad field name: " + c.field;
    bool list = c.op == DataOp::In || c.op == DataOp::NotIn;
    if (!list && c.values.size() != 1) return "one value expected: " + c.field;
    for (const DataValue& v : c.values) {
      if (v.IsMissing()) return "missing value in a condition: " + c.field;
    }
  }
  for (const DataSortKey& k : sortKeys_) {
    if (!IsValidDataName(k.field)) return "bad sort field: " + k.field;
  }
  if (tooManyKeys_) return "at most two sort keys";
  if (near_ && (!IsValidDataName(near_->first) || !near_->second.IsValid())) return "bad near point";
  if (limit_ && *limit_ < 0) return "negative limit";
  return std::nullopt;
}

// Only an empty In is recognised. Conditions that contradict each other, such as equal to 1 and
// equal to 2, are not detected.
bool DataQuery::MatchesNothing() const {
  return std::any_of(conditions_.begin(), conditions_.end(), [](const DataCondition& c) {
    return c.op == DataOp::In && c.values.empty();
  });
}

bool DataQuery::Matches(const DataObject& object) const {
  // Drops objects without a point, which lets CompareOrder read the point unchecked.
  if (near_ && !object.Get(near_->first).AsGeo()) return false;
  return std::all_of(conditions_.begin(), conditions_.end(), [&](const DataCondition& c) {
    const DataValue& stored = object.Get(c.field);
    bool list = c.op == DataOp::In || c.op == DataOp::NotIn;
    return list ? MatchesList(stored, c) : MatchesOne(stored, c);
  });
}

int DataQuery::CompareOrder(const DataObject& a, const DataObject& b) const {
  if (near_) {
    double da = a.Get(near_->first).AsGeo()->DistanceKm(near_->second);
    double db = b.Get(near_->first).AsGeo()->DistanceKm(near_->second);
    if (da != db) return da < db ? -1 : 1;
  } else {
    for (const DataSortKey& key : sortKeys_) {
      int order = CompareKey(a.Get(key.field), b.Get(key.field), key.descending);
      if (order != 0) return order;
    }
  }
  // Ids break ties, so objects that are equal in every key still come out in the same order each
  // time.
  return a.objectId().compare(b.objectId());
}

}  // namespace engine

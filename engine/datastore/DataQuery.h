#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/datastore/DataObject.h"
#include "engine/datastore/DataValue.h"

namespace engine {

enum class DataOp { Equal, NotEqual, Less, Greater, GreaterOrEqual, In, NotIn };

struct DataCondition {
  std::string field;
  DataOp op = DataOp::Equal;
  std::vector<DataValue> values;  // one value, or the list of In and NotIn
};

struct DataSortKey {
  std::string field;
  bool descending = false;
};

// A find or count on one class. The rules are those of the shared server, so that every
// store answers alike:
// - a missing field matches NotEqual and nothing else (not NotIn); an empty In matches
//   nothing, an empty NotIn everything;
// - numbers compare by value whatever their kind; values of different kinds never match an
//   order condition;
// - up to two sort keys; a missing value sorts last ascending and first descending;
// - Near orders by distance to the point (nearest first) in place of the sort keys and takes
//   only objects that hold the point field;
// - without a limit a find gives at most kDefaultLimit objects; a count ignores the limit.
class DataQuery {
 public:
  static constexpr int kDefaultLimit = 100;

  explicit DataQuery(std::string className) : className_(std::move(className)) {}

  DataQuery& EqualTo(std::string field, DataValue value);
  DataQuery& NotEqualTo(std::string field, DataValue value);
  DataQuery& LessThan(std::string field, DataValue value);
  DataQuery& GreaterThan(std::string field, DataValue value);
  DataQuery& GreaterThanOrEqualTo(std::string field, DataValue value);
  DataQuery& ContainedIn(std::string field, std::vector<DataValue> values);
  DataQuery& NotContainedIn(std::string field, std::vector<DataValue> values);
  DataQuery& Near(std::string field, GeoPoint point);
  DataQuery& OrderByAscending(std::string field);
  DataQuery& OrderByDescending(std::string field);
  DataQuery& Limit(int limit);

  const std::string& className() const { return className_; }
  const std::vector<DataCondition>& conditions() const { return conditions_; }
  const std::vector<DataSortKey>& sortKeys() const { return sortKeys_; }
  const std::optional<std::pair<std::string, GeoPoint>>& near() const { return near_; }
  int limit() const { return limit_.value_or(kDefaultLimit); }

  // Why the query cannot be asked (a bad class or field name, a third sort key, a negative
  // limit, a point off the globe), or nothing.
  std::optional<std::string> Problem() const;
  // True when no object can match (an empty In): stores answer without looking.
  bool MatchesNothing() const;

  bool Matches(const DataObject& object) const;
  // Negative when a comes first; by the sort keys or the distance, then by object id.
  int CompareOrder(const DataObject& a, const DataObject& b) const;

 private:
  DataQuery& Add(std::string field, DataOp op, std::vector<DataValue> values);

  std::string className_;
  std::vector<DataCondition> conditions_;
  std::vector<DataSortKey> sortKeys_;
  std::optional<std::pair<std::string, GeoPoint>> near_;
  std::optional<int> limit_;
  bool tooManyKeys_ = false;
};

// Class and field names the stores accept: a letter or '_' then letters, digits and '_'.
bool IsValidDataName(std::string_view name);

}  // namespace engine

/*
 * Seeds six rows into a store through its public calls, runs a table of queries against them and
 * compares the names that come back, then checks how saves and increments combine. Store calls
 * answer through callbacks, so small helpers turn each one into a blocking call by polling the
 * store until the answer is in. The query part must start on an empty class, while the write part
 * adds a row to that same class.
 */
#pragma once
// The contract every data store keeps, as one table of cases run on the test double, the
// embedded store and the shared server (tests/server). The store is used with full rights.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/datastore/DataStore.h"
#include "support/DataStoreWait.h"

namespace quorvel_test {

inline constexpr const char* kContractClass = "ContractCase";

// One seeded object. The name identifies it in the expected lists, and the other fields are there
// to be filtered and sorted on.
struct ContractRow {
  std::string name;
  engine::DataValue n;  // int, real or missing
  int tag;
  int k;
  int day;  // 2020-01-<day>
  std::optional<engine::GeoPoint> geo;
};

// The rows stand in name order, and RunQueryContract indexes its sorted result by these places.
// Charlie's 3 and foxtrot's 3.0 are equal in value but differ in type, and echo has neither n nor
// geo. A new or changed row alters the expected lists below.
inline const std::vector<ContractRow>& ContractRows() {
  static const std::vector<ContractRow> rows{
      {"alpha", 1, 1, 2, 1, engine::GeoPoint{0, 0}},
      {"bravo", 2.5, 2, 2, 2, engine::GeoPoint{10, 10}},
      {"charlie", 3, 1, 1, 3, engine::GeoPoint{20, 20}},
      {"delta", 2, 3, 1, 4, engine::GeoPoint{-5, -5}},
      {"echo", engine::DataValue(), 2, 3, 5, std::nullopt},
      {"foxtrot", 3.0, 4, 3, 6, engine::GeoPoint{45, 90}},
  };
  return rows;
}

// Fixed to UTC, so dates compare the same whatever the time zone of the machine.
inline engine::DateTime ContractDay(int day) { return engine::DateTime(2020, 1, day, 0, 0, 0, 0, engine::DateTimeKind::Utc); }

// When ordered is false the names found are sorted before the comparison, so expected must be
// written in name order; when it is true, expected is the exact order the store must give.
struct ContractCase {
  const char* what;
  std::function<void(engine::DataQuery&)> build;
  std::vector<std::string> expected;
  bool ordered;
};

// A case with a limit must be marked ordered: the unordered ones are also checked with Count,
// which ignores limits.
inline std::vector<ContractCase> ContractCases() {
  using engine::DataQuery;
  using engine::DataValue;
  // A missing field passes "not equal" but fails "not contained in": echo is found by n != 3, yet
  // not by n outside {1, 3}. With two sort keys, k going down gives the groups 3, 2, 1, and n
  // going up sorts within each: foxtrot (3.0) before echo (missing), alpha (1) before bravo (2.5),
  // delta (2) before charlie (3). Where n is equal, as for charlie and foxtrot, the name decides.
  // Near drops echo, which has no point.
  return {
      {"eq int", [](DataQuery& q) { q.EqualTo("n", 2); }, {"delta"}, false},
      {"eq real", [](DataQuery& q) { q.EqualTo("n", 2.5); }, {"bravo"}, false},
      {"eq takes int and real of one value", [](DataQuery& q) { q.EqualTo("n", 3); }, {"charlie", "foxtrot"}, false},
      {"eq text", [](DataQuery& q) { q.EqualTo("name", "echo"); }, {"echo"}, false},
      {"ne", [](DataQuery& q) { q.NotEqualTo("tag", 1); }, {"bravo", "delta", "echo", "foxtrot"}, false},
      {"ne takes a missing field", [](DataQuery& q) { q.NotEqualTo("n", 3); }, {"alpha", "bravo", "delta", "echo"}, false},
      {"lt across int and real", [](DataQuery& q) { q.LessThan("n", 2.5); }, {"alpha", "delta"}, false},
      {"gt", [](DataQuery& q) { q.GreaterThan("n", 2); }, {"bravo", "charlie", "foxtrot"}, false},
      {"gte", [](DataQuery& q) { q.GreaterThanOrEqualTo("n", 2.5); }, {"bravo", "charlie", "foxtrot"}, false},
      {"lt on dates", [](DataQuery& q) { q.LessThan("at", DataValue(ContractDay(3))); }, {"alpha", "bravo"}, false},
      {"in ints", [](DataQuery& q) { q.ContainedIn("tag", {1, 3}); }, {"alpha", "charlie", "delta"}, false},
      {"in texts", [](DataQuery& q) { q.ContainedIn("name", {"echo", "zulu"}); }, {"echo"}, false},
      {"in nothing", [](DataQuery& q) { q.ContainedIn("tag", {}); }, {}, false},
      {"nin ints", [](DataQuery& q) { q.NotContainedIn("tag", {1, 2}); }, {"delta", "foxtrot"}, false},
      {"nin leaves out a missing field", [](DataQuery& q) { q.NotContainedIn("n", {1, 3}); }, {"bravo", "delta"}, false},
      {"nin texts", [](DataQuery& q) { q.NotContainedIn("name", {"alpha", "bravo", "charlie"}); }, {"delta", "echo", "foxtrot"}, false},
      {"nin nothing", [](DataQuery& q) { q.NotContainedIn("name", {}); }, {"alpha", "bravo", "charlie", "delta", "echo", "foxtrot"}, false},
      {"two sort keys, missing last going up", [](DataQuery& q) { q.OrderByDescending("k").OrderByAscending("n"); },
       {"foxtrot", "echo", "alpha", "bravo", "delta", "charlie"}, true},
      {"missing first going down", [](DataQuery& q) { q.OrderByDescending("n").OrderByAscending("name").Limit(3); },
       {"echo", "charlie", "foxtrot"}, true},
      {"limit", [](DataQuery& q) { q.OrderByAscending("name").Limit(2); }, {"alpha", "bravo"}, true},
      {"limit 0", [](DataQuery& q) { q.OrderByAscending("name").Limit(0); }, {}, true},
      {"conditions with a sort", [](DataQuery& q) { q.NotEqualTo("tag", 1).GreaterThanOrEqualTo("n", 2).OrderByDescending("n"); },
       {"foxtrot", "bravo", "delta"}, true},
      {"two conditions on one field", [](DataQuery& q) { q.GreaterThan("n", 1).LessThan("n", 3); }, {"bravo", "delta"}, false},
      {"nearest first, no point no place", [](DataQuery& q) { q.Near("geo", {0.5, 0.5}); },
       {"alpha", "delta", "bravo", "charlie", "foxtrot"}, true},
      {"nearest with conditions and a limit", [](DataQuery& q) { q.Near("geo", {44, 89}).NotEqualTo("tag", 4).Limit(2); },
       {"charlie", "bravo"}, true},
  };
}

// Sorting makes the comparison independent of the order in which a store returns rows when the
// query asks for none.
inline std::vector<std::string> Names(const std::vector<engine::DataObject>& objects, bool ordered) {
  std::vector<std::string> names;
  for (const auto& o : objects) names.push_back(o.Get("name").AsText());
  if (!ordered) std::sort(names.begin(), names.end());
  return names;
}

// Sends every save first and then waits for them together. The callbacks hold a reference to the
// local counter, so the wait must not end before they have all run.
inline void SeedContractRows(engine::DataStore& store) {
  int saved = 0;
  for (const ContractRow& row : ContractRows()) {
    auto object = std::make_shared<engine::DataObject>(kContractClass);
    object->Set("name", row.name);
    // A missing value is left unset, so the field is absent from the stored object and the cases
    // on missing fields have something to test.
    if (!row.n.IsMissing()) object->Set("n", row.n);
    object->Set("tag", row.tag);
    object->Set("k", row.k);
    object->Set("at", engine::DataValue(ContractDay(row.day)));
    if (row.geo) object->Set("geo", *row.geo);
    store.Save(object, [&saved](std::optional<engine::DataError> e) {
      // The message is read only when the check fails, that is, when there is an error. The
      // assertion then leaves just this callback, so the counter falls short and the wait below
      // cannot be met.
      ASSERT_FALSE(e) << e->message;
      ++saved;
    });
  }
  ASSERT_TRUE(PollUntil(store, [&] { return saved == static_cast<int>(ContractRows().size()); }));
}

// The optional tells "no answer yet" from an answer with no rows. An error or a missing answer
// fails the test here, and the caller still gets a list it can compare.
inline std::vector<engine::DataObject> FindAll(engine::DataStore& store, const engine::DataQuery& query) {
  std::optional<std::vector<engine::DataObject>> answer;
  store.Find(query, [&](std::optional<engine::DataError> e, std::vector<engine::DataObject> found) {
    EXPECT_FALSE(e) << e->message;
    answer = std::move(found);
  });
  EXPECT_TRUE(PollUntil(store, [&] { return answer.has_value(); }));
  return answer.value_or(std::vector<engine::DataObject>{});
}

inline int64_t CountAll(engine::DataStore& store, const engine::DataQuery& query) {
  std::optional<int64_t> answer;
  store.Count(query, [&](std::optional<engine::DataError> e, int64_t n) {
    EXPECT_FALSE(e) << e->message;
    answer = n;
  });
  EXPECT_TRUE(PollUntil(store, [&] { return answer.has_value(); }));
  // No real count is -1, so a missing answer cannot pass for a count of 0.
  return answer.value_or(-1);
}

// An error from the store gives false without failing the test, which leaves the verdict to the
// caller; only a missing answer fails here.
inline bool SaveNow(engine::DataStore& store, const std::shared_ptr<engine::DataObject>& object) {
  std::optional<bool> ok;
  store.Save(object, [&](std::optional<engine::DataError> e) { ok = !e; });
  EXPECT_TRUE(PollUntil(store, [&] { return ok.has_value(); }));
  return ok.value_or(false);
}

// Runs the whole table on a store seeded here (the class must be empty).
inline void RunQueryContract(engine::DataStore& store) {
  SeedContractRows(store);
  for (const ContractCase& c : ContractCases()) {
    engine::DataQuery query(kContractClass);
    c.build(query);
    EXPECT_EQ(Names(FindAll(store, query), c.ordered), c.expected) << c.what;
    // Ordered cases are left out because several carry a limit, and their count would be that of
    // all matching rows.
    if (!c.ordered) {
      EXPECT_EQ(CountAll(store, query), static_cast<int64_t>(c.expected.size())) << "count: " << c.what;
    }
  }
  engine::DataQuery limited(kContractClass);
  // Bravo, delta, echo and foxtrot have a tag other than 1, so the count is 4 although Find would
  // return one row.
  limited.NotEqualTo("tag", 1).Limit(1);
  EXPECT_EQ(CountAll(store, limited), 4) << "a count ignores the limit";
  engine::DataQuery kinds(kContractClass);
  kinds.OrderByAscending("name");
  auto all = FindAll(store, kinds);
  // Stops here on a wrong size, since the lines below index up to 5.
  ASSERT_EQ(all.size(), 6u);
  // Int and real must keep their types in storage even though queries treat 3 and 3.0 as equal:
  // alpha's 1 comes back as Int, bravo's 2.5 as Double.
  EXPECT_EQ(all[0].Get("n").type(), engine::DataValue::Type::Int);
  EXPECT_EQ(all[1].Get("n").type(), engine::DataValue::Type::Double);
  EXPECT_FALSE(all[4].Has("n"));
  EXPECT_FALSE(all[4].Has("geo"));
  EXPECT_EQ(all[3].Get("at").AsDate(), ContractDay(4));
  EXPECT_EQ(all[5].Get("geo").AsGeo(), (engine::GeoPoint{45, 90}));
}

// Sets and increments in one save, increments on a new object, increments from two stale
// copies both counting, and the update time the store gives.
inline void RunWriteContract(engine::DataStore& store) {
  auto object = std::make_shared<engine::DataObject>(kContractClass);
  object->Set("name", "writer");
  object->Set("count", 5);
  // Adds to the value set just before in the same save, 5 + 2 = 7, while "hits" has no value yet
  // and counts from 0 to 3.
  object->Increment("count", 2);
  object->Increment("hits", 3);
  ASSERT_TRUE(SaveNow(store, object));
  EXPECT_FALSE(object->IsNew());
  ASSERT_TRUE(object->updatedAt().has_value());
  EXPECT_EQ(object->Get("count").AsInt(), 7);
  EXPECT_EQ(object->Get("hits").AsInt(), 3);
  EXPECT_FALSE(object->HasChanges());

  // Both copies are taken while hits is 3, so the second no longer matches the store once the
  // first is saved.
  auto first = std::make_shared<engine::DataObject>(*object);
  auto second = std::make_shared<engine::DataObject>(*object);
  first->Increment("hits", 1);
  first->Set("label", "one");
  second->Increment("hits", 10);
  ASSERT_TRUE(SaveNow(store, first));
  ASSERT_TRUE(SaveNow(store, second));
  // The store adds to what it holds: 3 + 1 = 4, then 4 + 10 = 14. Writing back the copy's own sum
  // would give 13 and lose the first increment.
  EXPECT_EQ(second->Get("hits").AsInt(), 14) << "the answer gives the stored sum, not the stale copy's";
  // Not strictly greater, as two saves may fall on the same tick.
  EXPECT_GE(second->updatedAt()->Ticks(), object->updatedAt()->Ticks());

  engine::DataQuery query(kContractClass);
  query.EqualTo("name", "writer");
  auto found = FindAll(store, query);
  ASSERT_EQ(found.size(), 1u);
  EXPECT_EQ(found[0].Get("hits").AsInt(), 14);
  EXPECT_EQ(found[0].Get("count").AsInt(), 7);
  // The second copy never had this label, so its save must leave alone the fields it did not
  // change.
  EXPECT_EQ(found[0].Get("label").AsText(), "one");
  EXPECT_EQ(found[0].updatedAt(), second->updatedAt());
}

}  // namespace quorvel_test

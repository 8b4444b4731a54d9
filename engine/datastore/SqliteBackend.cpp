/*
 * Stores each class as an SQLite table, one row per object, and turns queries into SQL. The
 * constructor opens and checks the file, falls back to memory when it cannot be used, and loads
 * the schema into classes_; the Ensure methods then add tables, columns and point indexes as they
 * are needed and keep classes_ in step. Queries bind their values by number and run through
 * Statement, which keeps prepared statements for reuse by their text. A rollback reads classes_
 * afresh, since it may have undone schema changes.
 */
#include "engine/datastore/SqliteBackend.h"
#include "engine/sqlite/SqliteFile.h"

#include <sqlite3.h>

#include <cmath>
#include <random>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/datetime/DeviceClock.h"

namespace engine {
namespace {

constexpr std::string_view kLogTag = "DataStore";
// The file keeps times in whole milliseconds; 10,000 ticks of 100 nanoseconds make one.
constexpr int64_t kTicksPerMs = 10'000;

// The prefixes keep class and field names apart from _fields and from the columns id, created and
// updated, and LoadSchema knows tables and columns by them. Quotes are put round a name without
// looking inside it, so EnsureClass and EnsureColumn test names before they make anything.
std::string Table(std::string_view className) { return "\"c_" + std::string(className) + "\""; }
std::string Column(std::string_view field) { return "\"f_" + std::string(field) + "\""; }
// A point takes two columns: its latitude is in the f_ column and its longitude in this one.
std::string LngColumn(std::string_view field) { return "\"g_" + std::string(field) + "\""; }
std::string GeoIndex(std::string_view className, std::string_view field) {
  return "\"r_" + std::string(className) + "_" + std::string(field) + "\"";
}

// Must not be larger than the radius DistanceKm reckons with, or a point that it puts within the
// reach could lie outside the box and be missed.
constexpr double kEarthRadiusKm = 6371.0;
constexpr double kPi = 3.14159265358979323846;
constexpr double kDegreesPerRadian = 180.0 / kPi;
// The first box's reach, and the reach past which a box would hold most of the earth anyway.
constexpr double kFirstReachKm = 100.0;
// Doubling from 100 gives 200, 400, 800, 1600 and 3200; 6400 passes this bound, so at most six
// boxes are tried.
constexpr double kLastReachKm = 5000.0;

// Latitude and longitude ranges that hold every point within `reachKm` of `centre` (one or two
// longitude ranges, two where the box crosses the 180th meridian).
struct GeoBox {
  double latMin, latMax;
  std::vector<std::pair<double, double>> longitudes;
};

// For a reach of 100 km the angle is 100 / 6371 = 0.0157 radians, or 0.9 degrees of latitude
// either way. Meridians close up towards the poles, so longitude needs more: at latitude 60 the
// cosine is 0.5, and half comes to asin(0.0157 / 0.5), about 1.8 degrees.
GeoBox BoxAround(const GeoPoint& centre, double reachKm) {
  double angle = reachKm / kEarthRadiusKm;
  GeoBox box{centre.latitude - angle * kDegreesPerRadian, centre.latitude + angle * kDegreesPerRadian, {}};
  double cosLat = std::cos(centre.latitude / kDegreesPerRadian);
  // The circle reaches a pole, where all meridians meet, so no longitude can be ruled out. This
  // also keeps the argument of asin below 1.
  if (box.latMin <= -90.0 || box.latMax >= 90.0 || std::sin(angle) >= cosLat) {
    box.longitudes = {{-180.0, 180.0}};
    return box;
  }
  double half = std::asin(std::sin(angle) / cosLat) * kDegreesPerRadian;
  double west = centre.longitude - half, east = centre.longitude + half;
  if (west < -180.0) {
    box.longitudes = {{west + 360.0, 180.0}, {-180.0, east}};
  } else if (east > 180.0) {
    // A centre at longitude 179.5 with a half of 1.8 has its east at 181.3, which gives the ranges
    // 177.7 to 180 and -180 to -178.7.
    box.longitudes = {{west, 180.0}, {-180.0, east - 360.0}};
  } else {
    box.longitudes = {{west, east}};
  }
  return box;
}

// Ten characters drawn from 62. sizeof counts the closing null as well, so the last index is 63 -
// 2 = 61. Whether an id is taken is left to the primary key, whose refusal LastError reports as a
// duplicate value.
std::string NewObjectId() {
  static constexpr char kAlphabet[] = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
  static std::mt19937_64 random{std::random_device{}()};
  std::uniform_int_distribution<int> pick(0, static_cast<int>(sizeof kAlphabet) - 2);
  std::string id(10, '0');
  for (char& c : id) c = kAlphabet[pick(random)];
  return id;
}

void GeoKm(sqlite3_context* context, int, sqlite3_value** args) {
  GeoPoint a{sqlite3_value_double(args[0]), sqlite3_value_double(args[1])};
  GeoPoint b{sqlite3_value_double(args[2]), sqlite3_value_double(args[3])};
  sqlite3_result_double(context, a.DistanceKm(b));
}

// What a value must be stored as to be compared with `value`.
std::string KindGuard(const std::string& column, const DataValue& value) {
  // SQLite compares across storage classes and puts every number below any text, so without the
  // guard a text would pass "greater than 5". Integers and reals compare by value and count as one
  // kind.
  if (value.type() == DataValue::Type::Text) return "typeof(" + column + ") = 'text'";
  return "typeof(" + column + ") IN ('integer', 'real')";
}

}  // namespace

// Holds one prepared statement for the length of a scope. ok() is false when the SQL did not
// compile or there is no connection; it has to be gone before the connection closes.
class SqliteBackend::Statement {
 public:
  Statement(sqlite3* db, const std::string& sql) {
    if (db != nullptr) sqlite3_prepare_v2(db, sql.c_str(), -1, &statement_, nullptr);
  }
  // Taken from the owner's kept statements (or prepared) and given back reset when done; one in
  // use is not kept, so a second statement of the same text meanwhile is prepared on its own.
  Statement(SqliteBackend& owner, std::string sql) : owner_(&owner), sql_(std::move(sql)) {
    if (auto kept = owner.statements_.find(sql_); kept != owner.statements_.end()) {
      statement_ = kept->second;
      owner.statements_.erase(kept);
    } else if (owner.db_ != nullptr) {
      sqlite3_prepare_v2(owner.db_, sql_.c_str(), -1, &statement_, nullptr);
    }
  }
  // Gives the statement back to its owner unless it has none, 64 are kept already, or one of the
  // same text was returned meanwhile. A reset ends its read or write but leaves the bindings, so
  // those are cleared separately.
  ~Statement() {
    constexpr std::size_t kMostKept = 64;
    if (owner_ == nullptr || statement_ == nullptr || owner_->statements_.size() >= kMostKept ||
        owner_->statements_.contains(sql_)) {
      sqlite3_finalize(statement_);
      return;
    }
    sqlite3_reset(statement_);
    sqlite3_clear_bindings(statement_);
    owner_->statements_.emplace(std::move(sql_), statement_);
  }
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;

  bool ok() const { return statement_ != nullptr; }
  sqlite3_stmt* get() const { return statement_; }

  void Bind(int index, const DataValue& value) {
    switch (value.type()) {
      case DataValue::Type::Int: sqlite3_bind_int64(statement_, index, value.AsInt()); break;
      case DataValue::Type::Double: sqlite3_bind_double(statement_, index, value.AsDouble()); break;
      case DataValue::Type::Text: {
        std::string text = value.AsText();
        // SQLITE_TRANSIENT makes SQLite take its own copy, as text ends with this block.
        sqlite3_bind_text64(statement_, index, text.c_str(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
        break;
      }
      case DataValue::Type::Date: sqlite3_bind_int64(statement_, index, value.AsDate()->Ticks() / kTicksPerMs); break;
      default: sqlite3_bind_null(statement_, index); break;
    }
  }
  void BindAll(const std::vector<DataValue>& values) {
    for (size_t i = 0; i < values.size(); ++i) Bind(static_cast<int>(i + 1), values[i]);
  }

 private:
  sqlite3_stmt* statement_ = nullptr;
  SqliteBackend* owner_ = nullptr;
  std::string sql_;
};

SqliteBackend::SqliteBackend(std::filesystem::path file, int busyTimeoutMs)
    : file_(std::move(file)), busyTimeoutMs_(busyTimeoutMs) {
  std::error_code error;
  if (file_.has_parent_path()) std::filesystem::create_directories(file_.parent_path(), error);
  SqliteFile::CreateWhole(file_);
  if (SqliteFile::IsEmpty(file_) || (Open(file_) && !Check())) {
    MoveAside();
    if (movedAsideTo_) Open(file_);
  }
  // Open and MoveAside leave db_ null when they fail, which marks a file that could be neither
  // opened nor moved. A fresh file in place of a damaged one is checked in its turn.
  persistent_ = db_ != nullptr && movedAsideTo_.has_value() ? Check() : db_ != nullptr;
  if (!persistent_) {
    Log::Write(kLogTag, "data store file unavailable, keeping the data in memory only: " + file_.string());
    if (db_ != nullptr) sqlite3_close(db_);
    db_ = nullptr;
    Open(":memory:");
  }
  Execute("PRAGMA journal_mode=WAL");
  Execute("PRAGMA synchronous=NORMAL");
  Execute("CREATE TABLE IF NOT EXISTS _fields (class TEXT NOT NULL, field TEXT NOT NULL, type INTEGER,"
          " PRIMARY KEY (class, field)) WITHOUT ROWID");
  sqlite3_create_function(db_, "geo_km", 4, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr, GeoKm, nullptr, nullptr);
  LoadSchema();
}

SqliteBackend::~SqliteBackend() {
  ForgetStatements();
  if (db_ != nullptr) sqlite3_close(db_);
}

// sqlite3_close refuses while prepared statements remain, so Open, MoveAside and the destructor
// run this first.
void SqliteBackend::ForgetStatements() {
  for (auto& [sql, statement] : statements_) sqlite3_finalize(statement);
  statements_.clear();
}

bool SqliteBackend::Open(const std::filesystem::path& file) {
  ForgetStatements();
  if (db_ != nullptr) sqlite3_close(db_);
  db_ = nullptr;
  if (sqlite3_open_v2(file.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK) {
    // SQLite usually hands out a handle even when opening fails, and it has to be closed too.
    sqlite3_close(db_);
    db_ = nullptr;
    return false;
  }
  sqlite3_busy_timeout(db_, busyTimeoutMs_);
  return true;
}

// Reads the whole file before anything is written, so that a file moved aside is kept as found.
bool SqliteBackend::Check() {
  std::string result;
  auto first = [](void* out, int, char** values, char**) {
    auto* text = static_cast<std::string*>(out);
    if (text->empty() && values[0] != nullptr) *text = values[0];
    return 0;
  };
  if (sqlite3_exec(db_, "PRAGMA quick_check", first, &result, nullptr) != SQLITE_OK) {
    // The mask reduces an extended code to its primary one. Only a file that is corrupt or no
    // database counts as damaged; any other failure, such as a busy file, returns true, so that a
    // file with good data is not moved aside.
    int code = sqlite3_errcode(db_) & 0xFF;
    return code != SQLITE_NOTADB && code != SQLITE_CORRUPT;
  }
  return result == "ok";
}

void SqliteBackend::MoveAside() {
  ForgetStatements();
  sqlite3_close(db_);
  db_ = nullptr;
  std::string stamp = DeviceClock::Current().UtcNow().Format("yyyyMMdd-HHmmss");
  std::filesystem::path target = file_;
  target += ".damaged-" + stamp;
  std::error_code error;
  std::filesystem::rename(file_, target, error);
  if (error) {
    Log::Write(kLogTag, "damaged data store file could not be moved aside: " + file_.string());
    return;
  }
  // The log and its index belong to the old file and have to go with it, or SQLite could take them
  // for the new file's. They may not exist, so errors here are ignored.
  for (const char* side : {"-wal", "-shm"}) {
    std::filesystem::path from = file_;
    from += side;
    std::filesystem::path to = target;
    to += side;
    std::filesystem::rename(from, to, error);
  }
  movedAsideTo_ = target;
  Log::Write(kLogTag, "damaged data store file moved aside, starting empty: " + target.string());
}

bool SqliteBackend::Execute(const std::string& sql) {
  return db_ != nullptr && sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK;
}

// Reads the connection's latest error, so it has to be called before any other statement runs on
// it. Refusals by a unique index or by the primary key become the duplicate error; everything else
// counts as a connection failure.
DataError SqliteBackend::LastError() const {
  int code = sqlite3_extended_errcode(db_);
  if (code == SQLITE_CONSTRAINT_UNIQUE || code == SQLITE_CONSTRAINT_PRIMARYKEY) {
    return {DataErrorCode::kDuplicateValue, "A duplicate value for a field with unique values was provided"};
  }
  return {DataErrorCode::kConnectionFailed, std::string("data store: ") + sqlite3_errmsg(db_)};
}

// Rebuilds classes_ from the file: tables and columns from SQLite's own schema, kinds from
// _fields. It adds to what classes_ holds, which is why Rollback empties it first. Longitude
// columns are not listed, being the second half of a point.
void SqliteBackend::LoadSchema() {
  Statement tables(db_, "SELECT name FROM sqlite_schema WHERE type = 'table' AND name LIKE 'c\\_%' ESCAPE '\\'");
  while (tables.ok() && sqlite3_step(tables.get()) == SQLITE_ROW) {
    std::string className = reinterpret_cast<const char*>(sqlite3_column_text(tables.get(), 0)) + 2;
    if (!IsValidDataName(className)) continue;
    ClassInfo& info = classes_[className];
    Statement columns(db_, "SELECT name FROM pragma_table_info('c_" + className + "')");
    while (columns.ok() && sqlite3_step(columns.get()) == SQLITE_ROW) {
      std::string name = reinterpret_cast<const char*>(sqlite3_column_text(columns.get(), 0));
      if (name.rfind("f_", 0) == 0) info.columns.insert(name.substr(2));
    }
  }
  Statement kinds(db_, "SELECT class, field, type FROM _fields");
  while (kinds.ok() && sqlite3_step(kinds.get()) == SQLITE_ROW) {
    std::string className = reinterpret_cast<const char*>(sqlite3_column_text(kinds.get(), 0));
    std::string field = reinterpret_cast<const char*>(sqlite3_column_text(kinds.get(), 1));
    int type = sqlite3_column_int(kinds.get(), 2);
    auto it = classes_.find(className);
    // Rows of a class without a table, and numbers outside this range, are passed over, so the
    // cast only sees numbers within it.
    if (it != classes_.end() && type > 0 && type <= static_cast<int>(DataValue::Type::Geo)) {
      it->second.fields[field] = static_cast<DataValue::Type>(type);
    }
  }
  // A file that cannot take the index (read-only) is still searched, by a full scan.
  for (auto& [className, info] : classes_) {
    for (const auto& [field, type] : info.fields) {
      if (type == DataValue::Type::Geo && IsValidDataName(field) && info.columns.contains(field)) {
        EnsureGeoIndex(className, field);
      }
    }
  }
}

SqliteBackend::ClassInfo* SqliteBackend::InfoOf(std::string_view className) {
  auto it = classes_.find(className);
  return it != classes_.end() ? &it->second : nullptr;
}

bool SqliteBackend::EnsureClass(std::string_view className) {
  if (InfoOf(className) != nullptr) return true;
  if (!IsValidDataName(className)) return false;
  if (!Execute("CREATE TABLE IF NOT EXISTS " + Table(className) +
               " (id TEXT PRIMARY KEY NOT NULL, created INTEGER, updated INTEGER)")) {
    return false;
  }
  classes_[std::string(className)];
  return true;
}

// Makes the table and column where needed, and records the field's kind at the first value that
// has one. Without a type the column stands with no kind, as when an index is made before any
// object is saved. A kind once recorded is not changed here.
bool SqliteBackend::EnsureColumn(std::string_view className, std::string_view field,
                                 std::optional<DataValue::Type> type) {
  if (!EnsureClass(className) || !IsValidDataName(field)) return false;
  ClassInfo& info = *InfoOf(className);
  if (!info.columns.contains(field)) {
    if (!Execute("ALTER TABLE " + Table(className) + " ADD COLUMN " + Column(field))) return false;
    info.columns.insert(std::string(field));
  }
  if (type && !info.fields.contains(field)) {
    // Whole and fractional numbers share one kind, so a field first saved as 3 can later hold 2.5.
    DataValue::Type kind = *type == DataValue::Type::Int ? DataValue::Type::Double : *type;
    if (kind == DataValue::Type::Geo && !Execute("ALTER TABLE " + Table(className) + " ADD COLUMN " + LngColumn(field))) {
      return false;
    }
    Statement insert(*this, "INSERT OR REPLACE INTO _fields (class, field, type) VALUES (?1, ?2, ?3)");
    insert.Bind(1, DataValue(std::string(className)));
    insert.Bind(2, DataValue(std::string(field)));
    insert.Bind(3, DataValue(static_cast<int>(kind)));
    if (sqlite3_step(insert.get()) != SQLITE_DONE) return false;
    info.fields[std::string(field)] = kind;
    if (kind == DataValue::Type::Geo && !EnsureGeoIndex(className, field)) return false;
  }
  return true;
}

// The R*Tree of a point field and the triggers that keep it with the rows; a file written
// before it had one gets it built from its rows.
bool SqliteBackend::EnsureGeoIndex(std::string_view className, std::string_view field) {
  ClassInfo& info = *InfoOf(className);
  if (info.geoIndexed.contains(field)) return true;
  // Index entries point at rows by rowid. Whatever renumbers rows, as VACUUM may in a table
  // without an INTEGER PRIMARY KEY, would require the index to be built again.
  std::string index = GeoIndex(className, field);
  std::string table = Table(className);
  std::string lat = Column(field), lng = LngColumn(field);
  std::string name = std::string(className) + "_" + std::string(field);
  // An R*Tree holds ranges, and a point is a range with equal ends, so each coordinate is given
  // twice.
  std::string point = "new." + lat + ", new." + lat + ", new." + lng + ", new." + lng;
  std::string present = "new." + lat + " IS NOT NULL AND new." + lng + " IS NOT NULL";
  Statement exists(db_, "SELECT 1 FROM sqlite_schema WHERE name = ?1");
  exists.Bind(1, DataValue("r_" + name));
  // Asked before the index is made, because only a new one has to be filled from the rows; the
  // triggers have kept an older one up to date.
  bool built = exists.ok() && sqlite3_step(exists.get()) == SQLITE_ROW;
  // A savepoint works on its own as well as inside a transaction from Begin, and a failed step
  // undoes the ones before it.
  bool ok = Execute("SAVEPOINT geo_index") &&
            Execute("CREATE VIRTUAL TABLE IF NOT EXISTS " + index + " USING rtree(id, lat0, lat1, lng0, lng1)") &&
            Execute("CREATE TRIGGER IF NOT EXISTS \"ti_" + name + "\" AFTER INSERT ON " + table + " WHEN " + present +
                    " BEGIN INSERT OR REPLACE INTO " + index + " VALUES (new.rowid, " + point + "); END") &&
            Execute("CREATE TRIGGER IF NOT EXISTS \"tu_" + name + "\" AFTER UPDATE OF " + lat + ", " + lng + " ON " + table +
                    " BEGIN DELETE FROM " + index + " WHERE id = old.rowid; INSERT INTO " + index + " SELECT new.rowid, " +
                    point + " WHERE " + present + "; END") &&
            Execute("CREATE TRIGGER IF NOT EXISTS \"td_" + name + "\" AFTER DELETE ON " + table + " BEGIN DELETE FROM " +
                    index + " WHERE id = old.rowid; END") &&
            (built || Execute("INSERT INTO " + index + " SELECT rowid, " + lat + ", " + lat + ", " + lng + ", " + lng +
                              " FROM " + table + " WHERE " + lat + " IS NOT NULL AND " + lng + " IS NOT NULL"));
  if (!ok) {
    Log::Write(kLogTag, std::string("cannot make a point index: ") + sqlite3_errmsg(db_));
    Execute("ROLLBACK TO geo_index");
    Execute("RELEASE geo_index");
    return false;
  }
  Execute("RELEASE geo_index");
  info.geoIndexed.insert(std::string(field));
  return true;
}

std::optional<DataValue::Type> SqliteBackend::FieldType(std::string_view className, std::string_view field) {
  ClassInfo* info = InfoOf(className);
  if (info == nullptr) return std::nullopt;
  auto it = info->fields.find(field);
  if (it == info->fields.end()) return std::nullopt;
  return it->second;
}

// Builds the condition text and appends its values to binds; each placeholder is numbered by the
// size of binds at that moment, so values must be bound in that order. A comparison that cannot
// hold, such as one on an unknown column or with another kind, becomes a plain 0 and binds
// nothing.
std::string SqliteBackend::BuildWhere(const DataQuery& query, const ClassInfo& info,
                                      std::vector<DataValue>& binds) const {
  std::string where = "1";
  auto kindOf = [&](const std::string& field) {
    auto it = info.fields.find(field);
    return it != info.fields.end() ? std::optional(it->second) : std::nullopt;
  };
  // One comparison with a value of the same kind as the field holds, else false. Writes keep
  // a field to one kind, so a field of known kind needs no test of each row's kind.
  auto test = [&](const std::string& field, const char* op, const DataValue& value) -> std::string {
    if (!info.columns.contains(field) || value.type() == DataValue::Type::Geo) return "0";
    auto kind = kindOf(field);
    bool dateField = kind == DataValue::Type::Date;
    // Dates are stored as integers, so without this test a date would compare with a plain number
    // as its milliseconds.
    if (dateField != (value.type() == DataValue::Type::Date)) return "0";
    bool textValue = value.type() == DataValue::Type::Text;
    if (kind && !dateField && (*kind == DataValue::Type::Text) != textValue) return "0";
    std::string column = Column(field);
    binds.push_back(value);
    std::string compare = column + " " + op + " ?" + std::to_string(binds.size());
    if (kind) return "(" + compare + ")";
    return "(" + KindGuard(column, value) + " AND " + compare + ")";
  };
  auto anyOf = [&](const DataCondition& c) {
    std::string any = "0";
    for (const DataValue& v : c.values) any += " OR " + test(c.field, "=", v);
    return "(" + any + ")";
  };
  for (const DataCondition& c : query.conditions()) {
    std::string part;
    switch (c.op) {
      case DataOp::Equal: part = test(c.field, "=", c.values.front()); break;
      // An object without the field counts as not equal. Comparing NULL gives NULL, and NOT NULL
      // is NULL again, which would drop the row; IFNULL makes it 0 first, and NOT 0 keeps the row.
      case DataOp::NotEqual: part = "NOT IFNULL(" + test(c.field, "=", c.values.front()) + ", 0)"; break;
      case DataOp::Less: part = test(c.field, "<", c.values.front()); break;
      case DataOp::Greater: part = test(c.field, ">", c.values.front()); break;
      case DataOp::GreaterOrEqual: part = test(c.field, ">=", c.values.front()); break;
      case DataOp::In: part = anyOf(c); break;
      case DataOp::NotIn:
        // An empty list excludes nothing, so even objects without the field match. With values in
        // the list the field must be present, unlike in NotEqual; on an unknown column that holds
        // for no row.
        if (c.values.empty()) {
          part = "1";
        } else {
          part = info.columns.contains(c.field) ? "(" + Column(c.field) + " IS NOT NULL AND NOT " + anyOf(c) + ")" : "0";
        }
        break;
    }
    where += " AND " + part;
  }
  if (const auto& near = query.near()) {
    bool geo = kindOf(near->first) == DataValue::Type::Geo;
    where += geo ? " AND " + Column(near->first) + " IS NOT NULL" : " AND 0";
  }
  return where;
}

std::vector<DataObject> SqliteBackend::Select(const std::string& sql, const std::vector<DataValue>& binds,
                                              std::string_view className, const ClassInfo& info) {
  std::vector<DataObject> found;
  Statement select(*this, sql);
  if (!select.ok()) {
    Log::Write(kLogTag, std::string("query failed: ") + sqlite3_errmsg(db_));
    return found;
  }
  select.BindAll(binds);
  // Read once the first row is in: a kept statement whose table gained a column since it was
  // prepared is prepared again by its first step, and only then names the new column.
  int columns = -1;
  std::map<std::string, int, std::less<>> longitudes;
  while (sqlite3_step(select.get()) == SQLITE_ROW) {
    sqlite3_stmt* row = select.get();
    if (columns < 0) {
      columns = sqlite3_column_count(row);
      // The first three columns are id, created and updated, as EnsureClass made them; the rest
      // are told apart by prefix.
      for (int c = 3; c < columns; ++c) {
        std::string name = sqlite3_column_name(row, c);
        if (name.rfind("g_", 0) == 0) longitudes[name.substr(2)] = c;
      }
    }
    DataObject object{std::string(className)};
    auto time = [&](int column) -> std::optional<DateTime> {
      if (sqlite3_column_type(row, column) == SQLITE_NULL) return std::nullopt;
      return DateTime(sqlite3_column_int64(row, column) * kTicksPerMs, DateTimeKind::Utc);
    };
    object.SetIdentity(reinterpret_cast<const char*>(sqlite3_column_text(row, 0)), time(1), time(2));
    for (int c = 3; c < columns; ++c) {
      std::string name = sqlite3_column_name(row, c);
      if (name.rfind("f_", 0) != 0 || sqlite3_column_type(row, c) == SQLITE_NULL) continue;
      std::string field = name.substr(2);
      auto kind = info.fields.find(field);
      DataValue::Type type = kind != info.fields.end() ? kind->second : DataValue::Type::Missing;
      switch (sqlite3_column_type(row, c)) {
        // Dates and whole numbers are both stored as integers, and only the recorded kind tells
        // them apart: 1500 in a date field is 1500 ms, or 15,000,000 ticks.
        case SQLITE_INTEGER:
          if (type == DataValue::Type::Date) {
            object.SetStored(field, DataValue(*time(c)));
          } else {
            object.SetStored(field, DataValue(static_cast<int64_t>(sqlite3_column_int64(row, c))));
          }
          break;
        case SQLITE_FLOAT:
          // The columns declare no type, so SQLite leaves a latitude of 52 bound as a double as a
          // real, and points arrive here.
          if (type == DataValue::Type::Geo) {
            auto lng = longitudes.find(field);
            double longitude = lng != longitudes.end() ? sqlite3_column_double(row, lng->second) : 0.0;
            object.SetStored(field, DataValue(GeoPoint{sqlite3_column_double(row, c), longitude}));
          } else {
            object.SetStored(field, DataValue(sqlite3_column_double(row, c)));
          }
          break;
        case SQLITE_TEXT:
          object.SetStored(field, DataValue(std::string(reinterpret_cast<const char*>(sqlite3_column_text(row, c)),
                                                        static_cast<size_t>(sqlite3_column_bytes(row, c)))));
          break;
        default:
          break;
      }
    }
    found.push_back(std::move(object));
  }
  return found;
}

// The nearest rows from boxes of growing reach around the point: a box's answer stands once it
// holds the limit and its farthest row lies within the reach, since every nearer row is then
// inside the box. Empty when no box settles it. Stored points are taken to lie in the usual
// ranges (latitude ±90, longitude ±180), as every writer of them keeps them.
std::optional<std::vector<DataObject>> SqliteBackend::FindNearInBoxes(const DataQuery& query, const ClassInfo& info) {
  const auto& [field, centre] = *query.near();
  if (!info.geoIndexed.contains(field) || !centre.IsValid()) return std::nullopt;
  std::string table = Table(query.className());
  std::string index = GeoIndex(query.className(), field);
  for (double reach = kFirstReachKm; reach <= kLastReachKm; reach *= 2) {
    std::vector<DataValue> binds;
    // The WHERE text is made first because it numbers its values from the start of binds. With one
    // condition on one value and one longitude range, ?1 is the value, ?2 to ?5 are the edges, ?6
    // and ?7 the centre and ?8 the limit.
    std::string where = BuildWhere(query, info, binds);
    GeoBox box = BoxAround(centre, reach);
    std::string inBox;
    for (const auto& [west, east] : box.longitudes) {
      for (double edge : {box.latMin, box.latMax, west, east}) binds.push_back(DataValue(edge));
      size_t n = binds.size();
      // An R*Tree keeps 32-bit floats, rounding lower bounds down and upper bounds up, so a stored
      // point is a tiny box. Testing for overlap, lat1 against the lower edge and lat0 against the
      // upper, misses no point at the edge; the exact distance then sorts any extra rows.
      inBox += std::string(inBox.empty() ? "" : " UNION ALL ") + "SELECT id FROM " + index + " WHERE lat1 >= ?" +
               std::to_string(n - 3) + " AND lat0 <= ?" + std::to_string(n - 2) + " AND lng1 >= ?" + std::to_string(n - 1) +
               " AND lng0 <= ?" + std::to_string(n);
    }
    binds.push_back(centre.latitude);
    binds.push_back(centre.longitude);
    std::string order = "geo_km(t." + Column(field) + ", t." + LngColumn(field) + ", ?" + std::to_string(binds.size() - 1) +
                        ", ?" + std::to_string(binds.size()) + "), t.id";
    binds.push_back(DataValue(query.limit()));
    std::string sql = "SELECT t.* FROM " + table + " AS t WHERE t.rowid IN (" + inBox + ") AND " + where + " ORDER BY " +
                      order + " LIMIT ?" + std::to_string(binds.size());
    std::vector<DataObject> found = Select(sql, binds, query.className(), info);
    // With a limit of 10 and a reach of 100 km, a tenth row at 80 km settles it. If it is at 120
    // km, in a corner of the box, a row at 110 km may lie outside, so the next box is tried, as it
    // is when fewer than 10 rows turn up.
    if (found.empty() || static_cast<int64_t>(found.size()) < query.limit()) continue;
    auto farthest = found.back().Get(field).AsGeo();
    if (farthest && farthest->DistanceKm(centre) <= reach) return found;
  }
  return std::nullopt;
}

// A near query tries the boxes first and falls back to sorting all matching rows by distance. The
// id ends every order, so rows that are otherwise equal come in a fixed sequence.
std::vector<DataObject> SqliteBackend::Find(const DataQuery& query) {
  const ClassInfo* info = InfoOf(query.className());
  if (info == nullptr) return {};
  if (query.near()) {
    if (auto found = FindNearInBoxes(query, *info)) return std::move(*found);
  }
  std::vector<DataValue> binds;
  std::string table = Table(query.className());
  std::string where = BuildWhere(query, *info, binds);
  std::string order;
  if (const auto& near = query.near()) {
    binds.push_back(near->second.latitude);
    binds.push_back(near->second.longitude);
    order = "geo_km(" + Column(near->first) + ", " + LngColumn(near->first) + ", ?" + std::to_string(binds.size() - 1) +
            ", ?" + std::to_string(binds.size()) + ")";
  } else {
    for (const DataSortKey& key : query.sortKeys()) {
      // No row has a value for an unknown field, so it could not order anything.
      if (!info->columns.contains(key.field)) continue;
      if (!order.empty()) order += ", ";
      // Missing values last going up, first going down; in the form the sort indexes keep.
      std::string direction = key.descending ? " DESC" : " ASC";
      order += "(" + Column(key.field) + " IS NULL)" + direction + ", " + Column(key.field) + direction;
    }
  }
  binds.push_back(DataValue(query.limit()));
  // The sort carries ids only; the whole rows of the few kept are read after it.
  std::string inner = "SELECT id FROM " + table + " WHERE " + where + " ORDER BY " + (order.empty() ? "" : order + ", ") +
                      "id LIMIT ?" + std::to_string(binds.size());
  // The order is stated again because a join does not promise to keep that of its inner query.
  // Numbered placeholders let both copies use the same bound values, and picked has only an id, so
  // the field columns are not ambiguous.
  std::string sql = "SELECT t.* FROM (" + inner + ") AS picked JOIN " + table + " AS t ON t.id = picked.id ORDER BY " +
                    (order.empty() ? "" : order + ", ") + "t.id";
  return Select(sql, binds, query.className(), *info);
}

int64_t SqliteBackend::Count(const DataQuery& query) {
  const ClassInfo* info = InfoOf(query.className());
  if (info == nullptr) return 0;
  std::vector<DataValue> binds;
  // BuildWhere fills binds while this text is put together, so BindAll has to come after it.
  Statement count(*this, "SELECT COUNT(*) FROM " + Table(query.className()) + " WHERE " + BuildWhere(query, *info, binds));
  if (!count.ok()) return 0;
  count.BindAll(binds);
  return sqlite3_step(count.get()) == SQLITE_ROW ? sqlite3_column_int64(count.get(), 0) : 0;
}

std::optional<DataObject> SqliteBackend::Get(std::string_view className, std::string_view objectId) {
  const ClassInfo* info = InfoOf(className);
  if (info == nullptr) return std::nullopt;
  auto found = Select("SELECT * FROM " + Table(className) + " WHERE id = ?1", {DataValue(std::string(objectId))},
                      className, *info);
  if (found.empty()) return std::nullopt;
  return std::move(found.front());
}

// Makes the table and columns before the statement that names them, then inserts or updates one
// row. The caller's object gets its id and times, and loses its changes, only after the write has
// succeeded, so a refused save leaves it as it was.
std::optional<DataError> SqliteBackend::Save(DataObject& object, DateTime now) {
  const std::string& className = object.className();
  if (!EnsureClass(className)) return DataError{DataErrorCode::kInvalidClassName, "bad class name"};
  for (const auto& [field, value] : object.fields()) {
    std::optional<DataValue::Type> kind;
    if (!value.IsMissing()) kind = value.type();
    if (!EnsureColumn(className, field, kind)) return LastError();
  }
  bool isNew = object.IsNew();
  std::string id = isNew ? NewObjectId() : object.objectId();
  DateTime created = isNew ? now : object.createdAt().value_or(now);
  // The whole row is written: the caller has applied the changes to the stored copy. An
  // existing row is updated in place, so a unique index refuses a clash instead of replacing.
  std::vector<std::string> columns{"id", "created", "updated"};
  std::vector<DataValue> binds{DataValue(id), DataValue(created.Ticks() / kTicksPerMs), DataValue(now.Ticks() / kTicksPerMs)};
  // Every column of the class is written, not only the fields this object carries, so that a field
  // it no longer has becomes NULL in the row.
  for (const std::string& field : InfoOf(className)->columns) {
    const DataValue& value = object.Get(field);
    bool geo = FieldType(className, field) == DataValue::Type::Geo;
    columns.push_back(Column(field));
    binds.push_back(geo && value.AsGeo() ? DataValue(value.AsGeo()->latitude) : value);
    if (geo) {
      columns.push_back(LngColumn(field));
      binds.push_back(value.AsGeo() ? DataValue(value.AsGeo()->longitude) : DataValue());
    }
  }
  std::string sql;
  if (isNew) {
    std::string names, places;
    for (size_t i = 0; i < columns.size(); ++i) {
      names += (i ? ", " : "") + columns[i];
      places += (i ? ", ?" : "?") + std::to_string(i + 1);
    }
    sql = "INSERT INTO " + Table(className) + " (" + names + ") VALUES (" + places + ")";
  } else {
    std::string sets;
    // Starts at 1 because the id is not set but finds the row as ?1; created is then ?2 and
    // updated ?3.
    for (size_t i = 1; i < columns.size(); ++i) sets += (i > 1 ? ", " : "") + columns[i] + " = ?" + std::to_string(i + 1);
    sql = "UPDATE " + Table(className) + " SET " + sets + " WHERE id = ?1";
  }
  Statement write(*this, std::move(sql));
  if (!write.ok()) return LastError();
  write.BindAll(binds);
  if (sqlite3_step(write.get()) != SQLITE_DONE) return LastError();
  object.ClearChanges();
  // The update time is cut to the milliseconds the file holds, so the object agrees with a later
  // read: 12,345,678 ticks are stored as 1234 ms and come back as 12,340,000.
  object.SetIdentity(id, created, DateTime(now.Ticks() / kTicksPerMs * kTicksPerMs, DateTimeKind::Utc));
  return std::nullopt;
}

// A delete that finds no row also ends in SQLITE_DONE, so the count of changed rows decides.
// Changes made by the index trigger are not in that count.
bool SqliteBackend::Delete(std::string_view className, std::string_view objectId) {
  if (InfoOf(className) == nullptr) return false;
  Statement remove(*this, "DELETE FROM " + Table(className) + " WHERE id = ?1");
  remove.Bind(1, DataValue(std::string(objectId)));
  return sqlite3_step(remove.get()) == SQLITE_DONE && sqlite3_changes(db_) > 0;
}

void SqliteBackend::DeleteAll(std::string_view className) {
  if (InfoOf(className) != nullptr) Execute("DELETE FROM " + Table(className));
}

// NULLs are distinct to a unique index, so rows without a value do not clash. A where field makes
// the index partial: only rows that hold whereValue are compared. The columns are made without a
// kind, as no value comes with the call.
void SqliteBackend::AddUniqueIndex(std::string_view className, const UniqueIndex& index) {
  std::string name = "u_" + std::string(className);
  std::string columns;
  for (const std::string& field : index.fields) {
    if (!EnsureColumn(className, field, std::nullopt)) return;
    name += "_" + field;
    columns += (columns.empty() ? "" : ", ") + Column(field);
  }
  std::string sql = "CREATE UNIQUE INDEX IF NOT EXISTS \"" + name + "\" ON " + Table(className) + " (" + columns + ")";
  if (!index.whereField.empty()) {
    if (!EnsureColumn(className, index.whereField, std::nullopt)) return;
    // An integer printed by us, never outside text.
    sql += " WHERE " + Column(index.whereField) + " = " + std::to_string(index.whereValue);
  }
  if (!Execute(sql)) Log::Write(kLogTag, std::string("cannot make a unique index: ") + sqlite3_errmsg(db_));
}

// The indexed expressions must stay the same as those in Find's ORDER BY, or SQLite cannot use the
// index for the sort. Read backwards, it serves descending order as well.
void SqliteBackend::AddSortIndex(std::string_view className, std::string_view field) {
  if (!EnsureColumn(className, field, std::nullopt)) return;
  std::string column = Column(field);
  std::string sql = "CREATE INDEX IF NOT EXISTS \"s_" + std::string(className) + "_" + std::string(field) + "\" ON " +
                    Table(className) + " ((" + column + " IS NULL), " + column + ")";
  if (!Execute(sql)) Log::Write(kLogTag, std::string("cannot make a sort index: ") + sqlite3_errmsg(db_));
}

// IMMEDIATE takes the write lock now, so a wait for another writer, up to the busy timeout,
// happens here and not halfway through the work. SQLite does not nest BEGIN, so a second one
// fails.
bool SqliteBackend::Begin() {
  if (Execute("BEGIN IMMEDIATE")) return true;
  Log::Write(kLogTag, std::string("cannot begin a transaction: ") + sqlite3_errmsg(db_));
  return false;
}

bool SqliteBackend::Commit() {
  if (Execute("COMMIT")) return true;
  // Logged before Rollback, whose own statements would replace the message. SQLite can leave the
  // transaction open when COMMIT fails, as on a busy file, so it is ended explicitly.
  Log::Write(kLogTag, std::string("commit failed, nothing kept: ") + sqlite3_errmsg(db_));
  Rollback();
  return false;
}

// Reads the whole schema again, so a ClassInfo pointer taken before this call must not be used
// after it.
void SqliteBackend::Rollback() {
  Execute("ROLLBACK");
  // Columns added inside the transaction are gone again.
  classes_.clear();
  LoadSchema();
}

}  // namespace engine

/*
 * Turns six JSON files into one CatalogueData, stopping at the first value that fails a check. The
 * Parse methods share one path: ParseJson builds the document, a top-level Row or Rows checks the
 * outer structure, and one Row per entry reads fields by name with type and range checks. A Row
 * only borrows the document, so the json has to outlive it; the results are copies and do not.
 * Failed checks leave as DataLoadError, with row -1 for problems that belong to the file as a
 * whole.
 */
#include "data/catalogue/CatalogueLoader.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "data/catalogue/DataLoadError.h"
#include "data/catalogue/TextAsset.h"

namespace {

using nlohmann::json;
using Rarity = GameDataParams::Rarity;

// Reads the fields of one row (or of the file's top level, row -1) and reports a bad one
// with its file, row and field path.
class Row {
 public:
  // Keeps a view of the file name and a reference to the value, so neither may be a temporary that
  // dies before the Row. The object check here lets the readers look fields up by key without
  // testing again.
  Row(std::string_view file, int row, const json& value, std::string path = "")
      : file_(file), row_(row), value_(value), path_(std::move(path)) {
    if (!value_.is_object()) Fail("", "must be an object");
  }

  // The field is given relative to this Row, and Path puts the enclosing part in front, so nested
  // readers need not know where they sit.
  [[noreturn]] void Fail(std::string_view field, const std::string& problem) const {
    throw DataLoadError(std::string(file_), row_, Path(field), problem);
  }

  // The reference points into the document, not into this Row, so it stays usable after a
  // temporary Row is gone.
  const json& Field(std::string_view field) const {
    auto it = value_.find(field);
    if (it == value_.end()) Fail(field, "missing");
    return *it;
  }
  // An absent field and an explicit null count as the same thing, and neither throws. The optional
  // readers depend on this, since Field would fail on an absent one.
  bool IsNull(std::string_view field) const {
    auto it = value_.find(field);
    return it == value_.end() || it->is_null();
  }

  int Int(std::string_view field, int min, int max) const {
    const json& v = Field(field);
    // The range is tested as long long before narrowing, so 5000000000 is rejected instead of
    // wrapping into an int that might look valid. A number written as 3.0 fails as well, because
    // JSON stores it as floating point. The type test has to come first, as get would throw the
    // library's own error on a text.
    if (!v.is_number_integer() || v.get<long long>() < min || v.get<long long>() > max) {
      Fail(field, "must be an integer from " + std::to_string(min) + " to " + std::to_string(max));
    }
    return v.get<int>();
  }
  float Float(std::string_view field, float min, float max) const {
    const json& v = Field(field);
    // Whole numbers are accepted here too. The comparison is in double, and the limits are widened
    // floats: 0.01 passes a minimum of 0.01f because that float is slightly below 0.01.
    if (!v.is_number() || v.get<double>() < min || v.get<double>() > max) {
      Fail(field, "must be a number from " + Number(min) + " to " + Number(max));
    }
    return v.get<float>();
  }
  bool Bool(std::string_view field) const {
    const json& v = Field(field);
    if (!v.is_boolean()) Fail(field, "must be true or false");
    return v.get<bool>();
  }
  std::string Text(std::string_view field) const {
    const json& v = Field(field);
    // The type test must stay first: get_ref throws a library error, without file or row, when the
    // value is not a string.
    if (!v.is_string() || v.get_ref<const std::string&>().empty()) Fail(field, "must be a non-empty text");
    if (!TextAsset::IsValidUtf8(v.get_ref<const std::string&>())) Fail(field, "must be UTF-8 text");
    return v.get<std::string>();
  }
  std::optional<std::string> OptionalText(std::string_view field) const {
    // Only absent or null means no value. An empty text goes on to Text and is an error, so a
    // blank entry is not mistaken for a deliberate omission.
    if (IsNull(field)) return std::nullopt;
    return Text(field);
  }
  engine::Color Color(std::string_view field) const { return ParseColor(Field(field), field); }
  engine::Vector3 Vec3(std::string_view field) const {
    std::vector<float> v = Floats(field, 3);
    return {v[0], v[1], v[2]};
  }
  engine::Vector2 Vec2(std::string_view field) const {
    std::vector<float> v = Floats(field, 2);
    return {v[0], v[1]};
  }
  MaterialData Material(std::string_view field) const {
    // Reading through a nested Row makes an error name the full path, such as
    // "boyMaterial.subColor".
    Row m = Object(field);
    return {m.Text("name"), m.Color("color"), m.Color("subColor")};
  }
  std::optional<MaterialData> OptionalMaterial(std::string_view field) const {
    if (IsNull(field)) return std::nullopt;
    return Material(field);
  }
  Row Object(std::string_view field) const { return Row(file_, row_, Field(field), Path(field)); }
  const json& Array(std::string_view field, std::size_t minSize, std::size_t maxSize) const {
    const json& v = Field(field);
    if (!v.is_array() || v.size() < minSize || v.size() > maxSize) {
      // The second message gives only the minimum because callers pass either two equal sizes or
      // SIZE_MAX as the upper limit.
      Fail(field, minSize == maxSize ? "must be a list of " + std::to_string(minSize)
                                     : "must be a list of at least " + std::to_string(minSize));
    }
    return v;
  }
  Row Element(std::string_view field, std::size_t index) const {
    std::string path = Path(field) + "[" + std::to_string(index) + "]";
    // The index must already be in range, which callers ensure by calling Array first. Past the
    // end, at would throw the library's exception instead of a DataLoadError. The element must
    // itself be an object, so lists of plain values use ColorAt or TextAt.
    return Row(file_, row_, Field(field).at(index), path);
  }
  engine::Color ColorAt(std::string_view field, std::size_t index) const {
    // The index is written into the field name so that Fail can point at one entry, for example
    // "ballOutLineColor[2]".
    return ParseColor(Field(field).at(index), std::string(field) + "[" + std::to_string(index) + "]");
  }
  std::string TextAt(std::string_view field, std::size_t index) const {
    const json& v = Field(field).at(index);
    std::string name = std::string(field) + "[" + std::to_string(index) + "]";
    if (!v.is_string() || v.get_ref<const std::string&>().empty()) Fail(name, "must be a non-empty text");
    return v.get<std::string>();
  }

 private:
  static std::string Number(float v) {
    std::ostringstream s;
    // A stream prints 0.01 as "0.01", where std::to_string would give "0.010000" in the error
    // message.
    s << v;
    return s.str();
  }
  std::string Path(std::string_view field) const {
    // At the top level the field stands alone, and an empty field means the object itself.
    // Otherwise the two are joined: "basicParam[1]" and "material" give "basicParam[1].material".
    if (path_.empty()) return std::string(field);
    if (field.empty()) return path_;
    return path_ + "." + std::string(field);
  }
  std::vector<float> Floats(std::string_view field, std::size_t n) const {
    const json& v = Field(field);
    // Exactly n entries are required, which is what lets Vec2 and Vec3 index the result without
    // checking its size.
    if (!v.is_array() || v.size() != n) Fail(field, "must be a list of " + std::to_string(n) + " numbers");
    std::vector<float> out;
    for (const json& e : v) {
      if (!e.is_number()) Fail(field, "must be a list of " + std::to_string(n) + " numbers");
      out.push_back(e.get<float>());
    }
    return out;
  }
  engine::Color ParseColor(const json& v, std::string_view field) const {
    const std::string problem = "must be a colour \"#RRGGBB\" or \"#RRGGBBAA\"";
    if (!v.is_string()) Fail(field, problem);
    const std::string& s = v.get_ref<const std::string&>();
    // The length test comes first so that s[0] exists. The digit search starts at 1 to skip the
    // '#', and having only hex digits left means stoi below cannot throw.
    if ((s.size() != 7 && s.size() != 9) || s[0] != '#' ||
        s.find_first_not_of("0123456789abcdefABCDEF", 1) != std::string::npos) {
      Fail(field, problem);
    }
    // Reads two digits at a time: "#FF8000" gives 255, 128 and 0, and alpha is 255 because the
    // short form has none. In the nine-character form alpha comes from position 7.
    auto byte = [&](std::size_t at) { return static_cast<uint8_t>(std::stoi(s.substr(at, 2), nullptr, 16)); };
    return engine::Color::FromBytes(byte(1), byte(3), byte(5), s.size() == 9 ? byte(7) : 255);
  }

  std::string_view file_;
  int row_;
  const json& value_;
  std::string path_;
};

json ParseJson(std::string_view fileName, std::string_view text) {
  try {
    // The parser's exception is converted so that callers have one error type to handle for bad
    // syntax and bad fields alike.
    return json::parse(text);
  } catch (const json::parse_error& e) {
    throw DataLoadError(std::string(fileName), -1, "", std::string("not valid JSON: ") + e.what());
  }
}

// The file's list of rows, with the fewest rows the game's rules need.
const json& Rows(std::string_view fileName, const json& doc, std::string_view key, int minRows) {
  // Wrapping the document in a Row also rejects a file whose top level is a bare list. The
  // returned list belongs to doc, so doc must stay alive while it is read.
  Row top(fileName, -1, doc);
  const json& rows = top.Field(key);
  if (!rows.is_array()) top.Fail(key, "must be a list of rows");
  if (static_cast<int>(rows.size()) < minRows) {
    top.Fail(key, "has " + std::to_string(rows.size()) + " rows; the game needs at least " +
                      std::to_string(minRows));
  }
  return rows;
}

template <class E>
E Enum(const Row& row, std::string_view field, E max) {
  // MAX is exclusive and the enumerators are taken to run from 0 without gaps: a MAX of 4 would
  // accept 0 to 3.
  return static_cast<E>(row.Int(field, 0, static_cast<int>(max) - 1));
}

Rarity ReadRarity(const Row& row) { return Enum(row, "rarity", Rarity::MAX); }

// Taken from the table's size, so the accepted colour types follow the table when it grows or
// shrinks.
constexpr int kColorClassNum = static_cast<int>(GameDataParams::uniformColorType.size());

std::array<std::string, 2> MeshPair(const Row& top, std::string_view field) {
  // Called for its check alone; it guarantees that indexes 0 and 1 exist before TextAt uses them.
  top.Array(field, 2, 2);
  return {top.TextAt(field, 0), top.TextAt(field, 1)};
}

}  // namespace

std::string CatalogueLoader::ReadFile(const std::string& directory, std::string_view fileName) {
  // Binary mode keeps the bytes as stored, with no newline translation on platforms that do it.
  std::ifstream in(directory + "/" + std::string(fileName), std::ios::binary);
  if (!in) throw DataLoadError(std::string(fileName), -1, "", "missing or unreadable file in " + directory);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

CatalogueData CatalogueLoader::LoadAll(const std::string& directory) {
  // The result is returned only when all six files have passed, so a caller never sees a partly
  // filled catalogue. The order decides only which error is reported first.
  CatalogueData data;
  data.uniform = ParseUniforms(UNIFORM_FILE, ReadFile(directory, UNIFORM_FILE));
  data.balls = ParseBalls(BALL_FILE, ReadFile(directory, BALL_FILE));
  data.formations = ParseFormations(FORMATION_FILE, ReadFile(directory, FORMATION_FILE));
  data.items = ParseItems(ITEM_FILE, ReadFile(directory, ITEM_FILE));
  data.stage = ParseStages(STAGE_FILE, ReadFile(directory, STAGE_FILE));
  data.bats = ParseBats(BAT_FILE, ReadFile(directory, BAT_FILE));
  return data;
}

UniformCatalogueData CatalogueLoader::ParseUniforms(std::string_view fileName, std::string_view text) {
  json doc = ParseJson(fileName, text);
  Row top(fileName, -1, doc);
  UniformCatalogueData data;
  // Hair entries are read through the top-level Row, so an error in one shows row -1 and a path
  // such as "hairMaterials[1].color".
  const json& hair = top.Array("hairMaterials", MIN_HAIR_NUM, SIZE_MAX);
  for (std::size_t i = 0; i < hair.size(); ++i) {
    Row m = top.Element("hairMaterials", i);
    data.hairMaterialsList.push_back({m.Text("name"), m.Color("color"), m.Color("subColor")});
  }
  data.boyFaceMesh = top.Text("boyFaceMesh");
  data.girlFaceMesh = top.Text("girlFaceMesh");
  data.boyFaceMeshNoneOutLine = top.Text("boyFaceMeshNoneOutLine");
  data.girlFaceMeshNoneOutLine = top.Text("girlFaceMeshNoneOutLine");
  data.boyShoulderMesh = MeshPair(top, "boyShoulderMesh");
  data.boyShoulderMeshNoneOutLine = MeshPair(top, "boyShoulderMeshNoneOutLine");
  data.girlShoulderMesh = MeshPair(top, "girlShoulderMesh");
  data.girlShoulderMeshNoneOutLine = MeshPair(top, "girlShoulderMeshNoneOutLine");
  data.girlFaceMaterial = top.Material("girlFaceMaterial");
  data.outLineMat = top.Material("outLineMat");
  const json& rows = Rows(fileName, doc, "uniforms", MIN_UNIFORM_NUM);
  for (std::size_t i = 0; i < rows.size(); ++i) {
    Row r(fileName, static_cast<int>(i), rows[i]);
    Uniform u;
    u.boyMaterial = r.Material("boyMaterial");
    // A girl material may be left out and then stays empty, while the boy materials are required.
    u.girlMaterial = r.OptionalMaterial("girlMaterial");
    u.boyLiberoMaterial = r.Material("boyLiberoMaterial");
    u.girlLiberoMaterial = r.OptionalMaterial("girlLiberoMaterial");
    u.noHair = r.Bool("noHair");
    u.commonModel = r.Bool("commonModel");
    u.colorTypeBoy = r.Int("colorTypeBoy", 0, kColorClassNum - 1);
    u.colorTypeGirl = r.Int("colorTypeGirl", 0, kColorClassNum - 1);
    data.uniforms.push_back(std::move(u));
  }
  return data;
}

std::vector<BallData> CatalogueLoader::ParseBalls(std::string_view fileName, std::string_view text) {
  json doc = ParseJson(fileName, text);
  const json& rows = Rows(fileName, doc, "balls", MIN_BALL_NUM);
  std::vector<BallData> balls;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    Row r(fileName, static_cast<int>(i), rows[i]);
    BallData b;
    b.name = r.Text("name");
    b.material = r.Material("material");
    b.speedType = Enum(r, "speedType", GameDataParams::BallSpeedType::MAX);
    b.showRot = r.Vec3("showRot");
    b.texNo = r.Int("texNo", 0, 9999);
    b.ballMesh = r.Text("ballMesh");
    balls.push_back(std::move(b));
  }
  return balls;
}

std::vector<std::unique_ptr<FormationData>> CatalogueLoader::ParseFormations(std::string_view fileName,
                                                                             std::string_view text) {
  json doc = ParseJson(fileName, text);
  const json& rows = Rows(fileName, doc, "formations", MIN_FORMATION_NUM);
  std::vector<std::unique_ptr<FormationData>> formations;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    Row r(fileName, static_cast<int>(i), rows[i]);
    auto f = std::make_unique<FormationData>();
    f->name = r.Text("name");
    f->info = r.Text("info");
    f->rarity = ReadRarity(r);
    // The exact count is settled first, since the loop visits PLAYER_NUM slots whatever the file
    // holds.
    r.Array("playerData", FormationData::PLAYER_NUM, FormationData::PLAYER_NUM);
    for (std::size_t k = 0; k < FormationData::PLAYER_NUM; ++k) {
      Row p = r.Element("playerData", k);
      f->playerData[k].posType = Enum(p, "posType", GameDataParams::PositionType::MAX);
      f->playerData[k].pos = p.Vec2("pos");
      // Vec2 checks only the count and type, so the range is enforced here; both ends are allowed,
      // and 1.2 is rejected. Failing through p puts the slot into the path.
      if (f->playerData[k].pos.x < 0 || f->playerData[k].pos.x > 1 || f->playerData[k].pos.y < 0 ||
          f->playerData[k].pos.y > 1) {
        p.Fail("pos", "both coordinates must be from 0 to 1");
      }
    }
    // This runs after the loop because it needs the last slot filled. The message spells out slot
    // 6 as text, so it must be changed along with PLAYER_NUM.
    if (f->playerData[FormationData::PLAYER_NUM - 1].posType != GameDataParams::PositionType::LIBERO) {
      r.Fail("playerData[6].posType", "slot 6 must be the libero (6)");
    }
    formations.push_back(std::move(f));
  }
  return formations;
}

std::vector<std::unique_ptr<ItemData>> CatalogueLoader::ParseItems(std::string_view fileName,
                                                                   std::string_view text) {
  json doc = ParseJson(fileName, text);
  const json& rows = Rows(fileName, doc, "items", MIN_ITEM_NUM);
  std::vector<std::unique_ptr<ItemData>> items;
  const int statusMax = GameDataParams::TEAM_STATUS_SCALE_NUM;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    Row r(fileName, static_cast<int>(i), rows[i]);
    auto item = std::make_unique<ItemData>();
    item->objName = r.Text("objName");
    item->name = r.Text("name");
    item->info = r.Text("info");
    item->rarity = ReadRarity(r);
    Row s = r.Object("status");
    // The values are placed by position, so this order has to match the members of the status
    // type. All four share the same 0 to statusMax range.
    item->status = {s.Int("offense", 0, statusMax), s.Int("defense", 0, statusMax), s.Int("speed", 0, statusMax),
                    s.Int("jump", 0, statusMax)};
    item->panelColor = r.Color("panelColor");
    item->icon = r.Text("icon");
    items.push_back(std::move(item));
  }
  return items;
}

StageCatalogueData CatalogueLoader::ParseStages(std::string_view fileName, std::string_view text) {
  json doc = ParseJson(fileName, text);
  const json& rows = Rows(fileName, doc, "stages", MIN_STAGE_NUM);
  StageCatalogueData data;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    Row r(fileName, static_cast<int>(i), rows[i]);
    // The thumbnail and the stage come from the same pass, which keeps both lists the same length
    // and gives a court one number in each.
    data.thumbnails.push_back({r.Text("objName"), r.Text("thumbnail"), r.Text("name")});
    auto stage = std::make_unique<StageData>();
    stage->fieldMaterial = r.Material("fieldMaterial");
    stage->floorMaterial = r.Material("floorMaterial");
    stage->deskMaterial = r.Material("deskMaterial");
    // At least one ball material is required, and the same holds for the outline colours. The two
    // lists are not required to be equally long.
    const json& balls = r.Array("ballMaterial", 1, SIZE_MAX);
    for (std::size_t k = 0; k < balls.size(); ++k) {
      Row m = r.Element("ballMaterial", k);
      stage->ballMaterial.push_back({m.Text("name"), m.Color("color"), m.Color("subColor")});
    }
    const json& outlines = r.Array("ballOutLineColor", 1, SIZE_MAX);
    for (std::size_t k = 0; k < outlines.size(); ++k) stage->ballOutLineColor.push_back(r.ColorAt("ballOutLineColor", k));
    const json& benches = r.Array("benchPosition", 2, 2);
    for (std::size_t k = 0; k < benches.size(); ++k) {
      const json& b = benches[k];
      // Checked by hand because a bench is a list, which Element would refuse as not an object.
      // The size test precedes the indexing, since b[2] may not exist before it passes.
      if (!b.is_array() || b.size() != 3 || !b[0].is_number() || !b[1].is_number() || !b[2].is_number()) {
        r.Fail("benchPosition[" + std::to_string(k) + "]", "must be a list of 3 numbers");
      }
      stage->benchPosition[k] = {b[0].get<float>(), b[1].get<float>(), b[2].get<float>()};
    }
    // Either object may be missing from a court, and its name then stays without a value.
    stage->nearsideObjectName = r.OptionalText("nearsideObject");
    stage->farsideObjectName = r.OptionalText("farsideObject");
    data.stages.push_back(std::move(stage));
  }
  return data;
}

std::vector<std::unique_ptr<BatData>> CatalogueLoader::ParseBats(std::string_view fileName, std::string_view text) {
  json doc = ParseJson(fileName, text);
  const json& rows = Rows(fileName, doc, "bats", MIN_BAT_NUM);
  std::vector<std::unique_ptr<BatData>> bats;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    Row r(fileName, static_cast<int>(i), rows[i]);
    auto bat = std::make_unique<BatData>();
    bat->objName = r.Text("objName");
    bat->name = r.Text("name");
    bat->batDesc = r.Text("batDesc");
    bat->power = r.Float("power", GameDataParams::MIN_POWER, GameDataParams::MAX_POWER);
    bat->speed = r.Float("speed", GameDataParams::MIN_SPEED, GameDataParams::MAX_SPEED);
    // The limits here and for ballTrailColor are plain numbers, so a change to either enum needs
    // the matching limit changed by hand.
    bat->seType = static_cast<GameDataParams::ReceiveSeType>(r.Int("seType", 0, 4));
    bat->rarity = ReadRarity(r);
    bat->previewEulerAngles = r.Vec3("previewEulerAngles");
    bat->previewPosOffset = r.Vec3("previewPosOffset");
    // The lower limit above zero matters because the bat's mesh and collider are both scaled from
    // this length.
    bat->length = r.Float("length", 0.01f, 100.0f);
    r.Array("basicParam", 3, 3);
    for (std::size_t k = 0; k < 3; ++k) {
      Row p = r.Element("basicParam", k);
      bat->basicParam[k].battingType = Enum(p, "battingType", GameDataParams::BattingType::MAX);
      bat->basicParam[k].ballTrailColor = static_cast<GameDataParams::BatMainColorType>(p.Int("ballTrailColor", 0, 12));
      bat->basicParam[k].material = p.Material("material");
      // When the effect is absent, hitEffect keeps the value BatData starts with.
      if (auto effect = p.OptionalText("hitEffect")) bat->basicParam[k].hitEffect = *effect;
    }
    bats.push_back(std::move(bat));
  }
  return bats;
}

/*
 * Checks the catalogue loader from both sides: the shipped files must load and satisfy the rules
 * the game relies on, and broken ones must fail with a message that leads to the exact spot. The
 * failing cases start from the shipped JSON, spoil one place, turn it back into text and pass it
 * to the parser for that file. Messages are mostly compared whole, so their wording and the way
 * they write a path are part of what is tested.
 */
#include "data/catalogue/CatalogueLoader.h"
#include "engine/core/BuildPaths.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <set>

#include "data/catalogue/DataLoadError.h"

namespace {

using nlohmann::json;

// Uses the loader's own file reading but a plain JSON parse, so a test can alter the document
// before the loader's checks see it.
json Shipped(std::string_view file) {
  return json::parse(CatalogueLoader::ReadFile(std::string(engine::BuildPaths::AssetDir()) + "/data", file));
}

// Returns the message of a DataLoadError, or "no error", which matches none of the expected texts.
// An exception of another type passes through and fails the test.
std::string ErrorOf(const std::function<void()>& load) {
  try {
    load();
  } catch (const DataLoadError& e) {
    return e.what();
  }
  return "no error";
}

}  // namespace

TEST(CatalogueLoaderTest, ShippedCataloguesLoadWithTheRowsTheRulesName) {
  CatalogueData data = CatalogueLoader::LoadAll();
  EXPECT_GE(data.uniform.uniforms.size(), 155u);
  EXPECT_EQ(data.bats.size(), 35u);
  EXPECT_GE(data.items.size(), 22u);
  EXPECT_GE(data.balls.size(), 8u);
  EXPECT_GE(data.stage.thumbnails.size(), 15u);
  // Stages and thumbnails must match in number.
  EXPECT_EQ(data.stage.thumbnails.size(), data.stage.stages.size());
  EXPECT_GE(data.formations.size(), 5u);
  EXPECT_EQ(data.items[0]->name, "なし");

  // Every colour class is worn by boys and by girls.
  std::set<int> boys, girls;
  for (const Uniform& u : data.uniform.uniforms) {
    boys.insert(u.colorTypeBoy);
    girls.insert(u.colorTypeGirl);
  }
  // The loader accepts colour types 0 to 9, so ten different values mean that none is unused.
  EXPECT_EQ(boys.size(), 10u);
  EXPECT_EQ(girls.size(), 10u);

  // The gacha draws items 1 to 16 by rarity: each rarity must be there.
  std::set<GameDataParams::Rarity> rarities;
  for (int i = 1; i <= 16; ++i) rarities.insert(data.items[static_cast<std::size_t>(i)]->rarity);
  // Rarity runs from 0 to 2, so three different values cover them all.
  EXPECT_EQ(rarities.size(), 3u);
  // A formation lists seven players, and the last of them, index 6, must be the libero.
  for (const auto& f : data.formations) EXPECT_EQ(f->playerData[6].posType, GameDataParams::PositionType::LIBERO);
}

TEST(CatalogueLoaderTest, DamagedRowsNameTheirFileRowAndField) {
  struct Case {
    std::string file;
    std::function<void(json&)> damage;
    std::string expected;
  };
  // Rows count from 0, and nested fields are written as a path such as playerData[4].pos. Several
  // values lie just outside their limit, such as 10 for 0 to 9, 301 for 100 to 300, or 154 rows
  // where 155 are needed, so a limit that is off by one shows up. A fault in a whole list, such as
  // too few rows, has no row number in its message.
  const std::vector<Case> cases = {
      {"uniforms.json", [](json& d) { d["uniforms"][12]["colorTypeBoy"] = 10; },
       "uniforms.json: row 12: field \"colorTypeBoy\": must be an integer from 0 to 9"},
      {"uniforms.json", [](json& d) { d["uniforms"][3].erase("noHair"); },
       "uniforms.json: row 3: field \"noHair\": missing"},
      {"uniforms.json", [](json& d) { d["uniforms"][40]["boyMaterial"]["color"] = "red"; },
       "uniforms.json: row 40: field \"boyMaterial.color\": must be a colour \"#RRGGBB\" or \"#RRGGBBAA\""},
      {"uniforms.json", [](json& d) {
         while (d["uniforms"].size() > 154) d["uniforms"].erase(d["uniforms"].size() - 1);
       },
       "uniforms.json: field \"uniforms\": has 154 rows; the game needs at least 155"},
      {"uniforms.json", [](json& d) { d["hairMaterials"].erase(1); },
       "uniforms.json: field \"hairMaterials\": must be a list of at least 2"},
      {"formations.json", [](json& d) { d["formations"][2]["playerData"][4]["pos"] = {0.5, 1.5}; },
       "formations.json: row 2: field \"playerData[4].pos\": both coordinates must be from 0 to 1"},
      {"formations.json", [](json& d) { d["formations"][0]["playerData"].erase(6); },
       "formations.json: row 0: field \"playerData\": must be a list of 7"},
      {"items.json", [](json& d) { d["items"][21]["status"]["jump"] = -1; },
       "items.json: row 21: field \"status.jump\": must be an integer from 0 to 10"},
      {"items.json", [](json& d) { d["items"][5]["rarity"] = 3; },
       "items.json: row 5: field \"rarity\": must be an integer from 0 to 2"},
      {"balls.json", [](json& d) { d["balls"][1]["speedType"] = "fast"; },
       "balls.json: row 1: field \"speedType\": must be an integer from 0 to 2"},
      {"stages.json", [](json& d) { d["stages"][14]["benchPosition"][1] = {1, 2}; },
       "stages.json: row 14: field \"benchPosition[1]\": must be a list of 3 numbers"},
      {"bats.json", [](json& d) { d["bats"][34]["speed"] = 301; },
       "bats.json: row 34: field \"speed\": must be a number from 100 to 300"},
      {"bats.json", [](json& d) { d["bats"][7]["name"] = ""; },
       "bats.json: row 7: field \"name\": must be a non-empty text"},
  };
  for (const Case& c : cases) {
    // A fresh copy for each case, so that damage does not pile up.
    json doc = Shipped(c.file);
    c.damage(doc);
    std::string text = doc.dump();
    std::string error = ErrorOf([&] {
      // A case whose file has no branch here runs no parser, yields "no error" and fails the
      // comparison below.
      if (c.file == "uniforms.json") CatalogueLoader::ParseUniforms(c.file, text);
      if (c.file == "formations.json") CatalogueLoader::ParseFormations(c.file, text);
      if (c.file == "items.json") CatalogueLoader::ParseItems(c.file, text);
      if (c.file == "balls.json") CatalogueLoader::ParseBalls(c.file, text);
      if (c.file == "stages.json") CatalogueLoader::ParseStages(c.file, text);
      if (c.file == "bats.json") CatalogueLoader::ParseBats(c.file, text);
    });
    EXPECT_EQ(error, c.expected);
  }
}

TEST(CatalogueLoaderTest, MissingAndUnparsableFilesAreReported) {
  // With every file absent, the error names uniforms.json.
  EXPECT_EQ(ErrorOf([] { CatalogueLoader::LoadAll("/nonexistent"); }),
            "uniforms.json: missing or unreadable file in /nonexistent");
  std::string error = ErrorOf([] { CatalogueLoader::ParseBalls("balls.json", "{\"balls\": [ {\"name\": }"); });
  // The rest of the message is left unchecked, so the test does not depend on how the syntax error
  // is worded.
  EXPECT_TRUE(error.starts_with("balls.json: not valid JSON: ")) << error;
  EXPECT_EQ(ErrorOf([] { CatalogueLoader::ParseItems("items.json", "[]"); }),
            "items.json: must be an object");
}

// Numbers past what a double (or, for coordinates, a float) holds: the parser refuses them
// without a position, and the error must still name the row and field.
TEST(CatalogueLoaderTest, NumbersOutOfRangeNameTheirFileRowAndField) {
  struct Case {
    std::string file;
    // The JSON object cannot carry 1e400 itself: as a double it would become infinity, which the
    // library writes as null. The marker holds the place until the document is text.
    std::function<void(json&)> mark;  // puts "@" where the raw number goes
    std::string number;
    std::string expected;
  };
  // There are three kinds of case. 1e400 exceeds a double (about 1.8e308) and is quoted as it was
  // written. 1e300 and -3.5e38 fit a double but not a float (about 3.4e38), so the coordinate
  // check reports them, reformatted as 1e+300 and -3.5e+38. The twenty nines exceed 64-bit
  // integers yet fit a double, so they fail the integer rule instead. The unknown key "extra"
  // shows that a number is refused even where no field is expected.
  const std::vector<Case> cases = {
      {"bats.json", [](json& d) { d = "@"; }, "1e400", "bats.json: number out of range: 1e400"},
      {"bats.json", [](json& d) { d["bats"][7]["speed"] = "@"; }, "1e400",
       "bats.json: row 7: field \"speed\": number out of range: 1e400"},
      {"balls.json", [](json& d) { d["balls"][2]["showRot"][1] = "@"; }, "-1e400",
       "balls.json: row 2: field \"showRot[1]\": number out of range: -1e400"},
      {"balls.json", [](json& d) { d["balls"][3] = "@"; }, "1E+999", "balls.json: row 3: number out of range: 1E+999"},
      {"uniforms.json", [](json& d) { d["extra"] = {{"deep", {1, "@"}}}; }, "9e9999",
       "uniforms.json: field \"extra.deep[1]\": number out of range: 9e9999"},
      {"uniforms.json", [](json& d) { d["uniforms"][154]["colorTypeBoy"] = "@"; }, "99999999999999999999",
       "uniforms.json: row 154: field \"colorTypeBoy\": must be an integer from 0 to 9"},
      {"stages.json", [](json& d) { d["stages"][4]["benchPosition"][0][2] = "@"; }, "1e300",
       "stages.json: row 4: field \"benchPosition[0][2]\": number out of range: 1e+300"},
      {"bats.json", [](json& d) { d["bats"][0]["previewPosOffset"][0] = "@"; }, "-3.5e38",
       "bats.json: row 0: field \"previewPosOffset[0]\": number out of range: -3.5e+38"},
  };
  for (const Case& c : cases) {
    json doc = Shipped(c.file);
    c.mark(doc);
    std::string text = doc.dump();
    // Replaces three characters, the marker and both its quotes, so that a bare number remains. If
    // the marker were absent, find would return npos and replace would throw.
    text.replace(text.find("\"@\""), 3, c.number);
    // Lists the four files used above; a case for another file needs its own branch.
    std::string error = ErrorOf([&] {
      if (c.file == "uniforms.json") CatalogueLoader::ParseUniforms(c.file, text);
      if (c.file == "balls.json") CatalogueLoader::ParseBalls(c.file, text);
      if (c.file == "stages.json") CatalogueLoader::ParseStages(c.file, text);
      if (c.file == "bats.json") CatalogueLoader::ParseBats(c.file, text);
    });
    EXPECT_EQ(error, c.expected) << c.number;
  }
}

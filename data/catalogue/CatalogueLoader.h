#pragma once
#include <string>
#include "engine/core/BuildPaths.h"
#include <string_view>

#include "data/catalogue/CatalogueData.h"

// Reads the catalogue files under assets/data and checks every row. A missing file, bad
// JSON, a missing or wrong field, or too few rows for the rules that name row numbers
// throws DataLoadError with the file, the row (catalogue number) and the field.
class CatalogueLoader {
 public:
  static constexpr std::string_view UNIFORM_FILE = "uniforms.json";
  static constexpr std::string_view BALL_FILE = "balls.json";
  static constexpr std::string_view FORMATION_FILE = "formations.json";
  static constexpr std::string_view ITEM_FILE = "items.json";
  static constexpr std::string_view STAGE_FILE = "stages.json";
  static constexpr std::string_view BAT_FILE = "bats.json";

  // Fewest rows each catalogue must hold: the rules and reward tables name rows up to these.
  static constexpr int MIN_UNIFORM_NUM = 155;  // reward uniforms reach 154
  static constexpr int MIN_BALL_NUM = 8;       // the tournament plays balls 0 to 7
  static constexpr int MIN_FORMATION_NUM = 5;  // 0 to 3 are held from the start; the gacha draws 4 on
  static constexpr int MIN_ITEM_NUM = 22;      // reward items reach 21
  static constexpr int MIN_STAGE_NUM = 15;     // courts 13 and 14 have no desk
  static constexpr int MIN_BAT_NUM = 35;       // the bat order's rules reach 34
  static constexpr int MIN_HAIR_NUM = 2;       // one per match side

  static CatalogueData LoadAll(const std::string& directory = std::string(engine::BuildPaths::AssetDir()) + "/data");

  static UniformCatalogueData ParseUniforms(std::string_view fileName, std::string_view text);
  static std::vector<BallData> ParseBalls(std::string_view fileName, std::string_view text);
  static std::vector<std::unique_ptr<FormationData>> ParseFormations(std::string_view fileName,
                                                                     std::string_view text);
  static std::vector<std::unique_ptr<ItemData>> ParseItems(std::string_view fileName, std::string_view text);
  static StageCatalogueData ParseStages(std::string_view fileName, std::string_view text);
  static std::vector<std::unique_ptr<BatData>> ParseBats(std::string_view fileName, std::string_view text);

  static std::string ReadFile(const std::string& directory, std::string_view fileName);
};

#pragma once
#include <array>
#include <functional>
#include <optional>
#include <vector>

#include "framework/core/SingletonCustom.h"
#include "data/catalogue/CatalogueData.h"
#include "data/catalogue/SelectOrder.h"
#include "engine/core/Component.h"

// The uniform catalogue: rows, the dressing's shared materials and meshes, colour classes,
// the selection order and the tournament opponent's uniform change.
class UniformListManager : public SingletonCustom<UniformListManager> {
 public:
  static constexpr const char* LOG_TAG = "UniformListManager";
  static constexpr const char* NO_UNIFORM_TEXT = "ユニフォーム番号が存在しません！ --> ";
  static constexpr const char* NO_HAIR_TEXT = "髪マテリアル番号が存在しません！ --> ";

  explicit UniformListManager(UniformCatalogueData data = {});

  // Fills the colour classes once the scene is built.
  void Start() override { FillColorClasses(); }
  void FillColorClasses();

  int GetNum() const { return static_cast<int>(data_.uniforms.size()); }
  const MaterialData& GetMaterial(int _no, bool _isGirl = false) const;
  const MaterialData& GetLiberoMaterial(int _no, bool _isGirl = false) const;
  const MaterialData& GetHairMaterial(int _no = 0) const;
  int GetColorTypeNo(int _uniformNo, int _genderNo) const;
  bool CheckOverlapColor(int _uniformNo1, int _uniformNo2, int _genderNo1, int _genderNo2) const;
  bool CheckNoneHair(int _no) const { return Row(_no).noHair; }
  bool CheckCommonModel(int _no) const { return Row(_no).commonModel; }
  std::vector<int> GetMyUniformColorArray(int _no, int _genderNo) const;
  const std::vector<int>& GetSelectuniformOrder() { return selectUniformOrder_.Get(GetNum()); }
  int CheckOrderInsertData(int _orderNo) const { return selectUniformOrder_.CheckOrderInsertData(_orderNo); }

  // What the tournament's uniform change reads and writes of the save store and the
  // school-team store; connected by them when they start.
  struct TournamentSeam {
    std::function<bool()> isTournament;
    std::function<int(int side)> uniformNo;
    std::function<int(int side)> genderNo;
    std::function<void(int uniformNo)> setOpponentUniform;  // BATTLE_OPPONENT school 0, saved
  };
  void SetTournamentSeam(TournamentSeam seam) { tournamentSeam_ = std::move(seam); }
  void ChangeEnemyUniformTournament();
  // The new opponent uniform when sides 0 and 1 share a colour class, else nothing.
  std::optional<int> PickEnemyUniform(int uniform0, int gender0, int uniform1, int gender1) const;
  static bool IsRewardOnlyUniform(int _no);

  const std::string& GetBoyFaceMesh() const { return data_.boyFaceMesh; }
  const std::string& GetGirlFaceMesh() const { return data_.girlFaceMesh; }
  const std::string& GetBoyFaceMeshNoneOutLine() const { return data_.boyFaceMeshNoneOutLine; }
  const std::string& GetGirlFaceMeshNoneOutLine() const { return data_.girlFaceMeshNoneOutLine; }
  const MaterialData& GetGirlFaceMaterial() const { return data_.girlFaceMaterial; }
  const MaterialData& GetOutLineMat() const { return data_.outLineMat; }
  const UniformCatalogueData& data() const { return data_; }
  // Colour class lists: [class][gender] → uniform numbers, ascending.
  const std::vector<int>& ColorClassList(int colorClass, int genderNo) const;

 private:
  const Uniform& Row(int no) const;
  const Uniform& GuardedRow(int no) const;

  UniformCatalogueData data_;
  SelectOrder selectUniformOrder_;
  // white, black, red, blue, green, yellow, pink, orange, gray, purple; [0] boys, [1] girls.
  std::array<std::array<std::vector<int>, 2>, 10> colorNo_{};
  TournamentSeam tournamentSeam_;
};

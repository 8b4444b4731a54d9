#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/sprite/SpriteCollection.h"
#include "framework/widgets/SpriteController.h"

// Draws a short text, as a rule a number, as a row of sprites from a digit font (a collection
// whose pictures are named by single characters), anchored left, right or centred on its own
// position. Digit sprites are clones of a template, kept as children and reused.
class NumberSpriteManager : public engine::Component {
 public:
  enum class FONT_TYPE { NORMAL = 0, MAX = 1 };
  enum class ANCHOR_TYPE { LEFT = 0, RIGHT = 1, CENTER = 2 };

  void Awake() override;

  void SetNumber(std::string _num = "null", float _scale = -1, float _strSpace = -1,
                 FONT_TYPE _fontType = FONT_TYPE::MAX);
  void DigitsCorrection(int _digits);
  void SetFont(FONT_TYPE _font);
  void SetAlpha(float _alpha);
  void SetColor(engine::Color _color);
  engine::Transform& GetTransform(int _no = -1);
  int GetNumber(int _no = -1);
  engine::Vector3 GetCenterPos(int _no = -1);
  void SetWidthScale(float _scale);
  void SetHeightScale(float _scale, int _no = -1);
  void SetAnchorType(ANCHOR_TYPE _type) { mAnchorType = _type; }

  FONT_TYPE mFontType = FONT_TYPE::NORMAL;
  std::vector<std::shared_ptr<engine::SpriteCollection>> mFont;
  engine::Ref<SpriteController> mSpritePref;
  std::vector<engine::Ref<SpriteController>> mSprite;
  ANCHOR_TYPE mAnchorType = ANCHOR_TYPE::LEFT;
  float SIZE = 1.0f;
  float STR_SPACE = 0.0f;
  std::string NUM;
  bool CREATE_FLG = false;
  int DIGITS_NUM = -1;
  engine::Color FONT_COLOR = engine::Color::white();

  int DigitsNum() const { return mDigitsNum; }
  float FontScale() const { return mFontScale; }
  float StrSpace() const { return mStrSpace; }

 private:
  float StartX(float px, int n, float s, float g);
  std::shared_ptr<engine::SpriteCollection> CurrentFont() const;
  SpriteController* CloneDigit(engine::Vector3 position);
  // The digit in slot `no` when it exists and is shown.
  SpriteController* ShownDigit(int no) const;
  static void NormaliseScale(SpriteController& sprite);

  engine::Vector3 mCalcVector3;
  float mStrSpace = 0.0f;
  int mDigitsNum = 0;
  float mFontScale = 1.0f;
};

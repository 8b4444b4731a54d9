/*
 * Turns a string into a row of sprites, one per visible character, and lets callers restyle or
 * measure that row afterwards. SetNumber does the main work: it settles the defaults, hides or
 * discards the old digits, finds the first position with StartX, and then reuses or clones one
 * sprite per slot. mSprite is the shared pool; it can hold more slots than the current text needs,
 * and the surplus ones stay inactive. The other methods act on whatever SetNumber last laid out,
 * so they are called after it.
 */
#include "framework/widgets/NumberSpriteManager.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/text/Strings.h"
#include "engine/text/TextElements.h"

void NumberSpriteManager::Awake() {
  if (CREATE_FLG) SetNumber();
}

// Null when the type has no entry in mFont; FONT_TYPE::MAX is value 1, so it too is looked up as
// an index if it is ever stored in mFontType.
std::shared_ptr<engine::SpriteCollection> NumberSpriteManager::CurrentFont() const {
  const auto index = static_cast<size_t>(mFontType);
  return index < mFont.size() ? mFont[index] : nullptr;
}

// Brings the width scale back to 1 and keeps the proportions: (2, 3) becomes (1, 1.5). A zero
// width is left alone, because dividing by it would ruin the height.
void NumberSpriteManager::NormaliseScale(SpriteController& sprite) {
  const float x = sprite.ScaleX();
  if (x != 0.0f) sprite.SetScale(1.0f, sprite.ScaleY() / x);
}

// Gives the x of the first digit's centre, taking every digit to be as wide as the template. With
// s * w = 10 and g = 0, three digits anchored RIGHT start at px - 25, so the centres lie at -25,
// -15 and -5 from px.
float NumberSpriteManager::StartX(float px, int n, float s, float g) {
  const float w = mSpritePref ? mSpritePref->GetSize().x : 0.0f;
  const float step = g + s * w;
  switch (mAnchorType) {
    case ANCHOR_TYPE::LEFT: return px + s * w / 2.0f;
    case ANCHOR_TYPE::RIGHT: return px - (static_cast<float>(n) * step - s * w / 2.0f);
    case ANCHOR_TYPE::CENTER: break;
  }
  // With a step of 10, three digits start at px - 10 and the middle one sits on px. Four start at
  // px - 20 + 5 = px - 15, so px falls between the second and third.
  const float half = static_cast<float>(n / 2) * step;
  return n % 2 == 1 ? px - half : px - half + step / 2.0f;
}

// The caller must have checked mSpritePref, which is dereferenced here. The copy is activated
// explicitly, so the template itself may be kept inactive.
SpriteController* NumberSpriteManager::CloneDigit(engine::Vector3 position) {
  engine::Engine& engine = gameObject().engine();
  engine::GameObject* copy = engine.templates().Clone(mSpritePref->gameObject());
  if (!copy) return nullptr;
  copy->transform().SetPosition(position);
  copy->transform().SetRotation(engine::Quaternion{});
  copy->SetActive(true);
  // A copied wrapper still points at the template's sprite, so the copy gets a fresh one.
  if (auto* stale = copy->GetComponent<SpriteController>()) engine.Destroy(stale);
  auto* digit = copy->AddComponent<SpriteController>();
  digit->SetSpriteColor(FONT_COLOR);
  return digit;
}

// The default arguments are markers: "null" selects NUM, a negative scale or spacing selects SIZE
// or STR_SPACE, and FONT_TYPE::MAX keeps the current font. A negative spacing can therefore only
// come from STR_SPACE.
void NumberSpriteManager::SetNumber(std::string _num, float _scale, float _strSpace, FONT_TYPE _fontType) {
  if (_fontType != FONT_TYPE::MAX) mFontType = _fontType;
  const float s = _scale < 0 ? SIZE : _scale;
  const std::string text = _num == "null" ? NUM : _num;
  const float g = _strSpace < 0 ? STR_SPACE : _strSpace;
  mStrSpace = g;
  // One sprite per character as the player sees it.
  const std::vector<std::string_view> chars = engine::TextElements(text);
  const int n = static_cast<int>(chars.size());
  const engine::Vector3 p = transform().position();

  // The pool never shrinks. A longer text replaces all digits, while one of equal or smaller
  // length reuses them.
  if (mSprite.size() < chars.size()) {
    for (auto& sprite : mSprite) {
      if (!sprite) continue;
      // Hidden at once: destruction waits for the end of the frame.
      sprite->gameObject().SetActive(false);
      gameObject().engine().Destroy(&sprite->gameObject());
    }
    mSprite.assign(chars.size(), nullptr);
  } else {
    for (auto& sprite : mSprite) {
      if (!sprite) continue;
      sprite->gameObject().SetActive(false);
      // The scale of the previous call has to be undone, because the loop below multiplies by s;
      // otherwise two calls with scale 2 would end at 4.
      NormaliseScale(*sprite);
    }
  }

  float x = StartX(p.x, n, s, g);
  for (int i = 0; i < n; ++i) {
    SpriteController* digit = mSprite[i].get();
    const engine::Vector3 at{x, p.y, p.z};
    if (digit) {
      digit->transform().SetPosition(at);
      digit->gameObject().SetActive(true);
      digit->SetCollectionData(CurrentFont());
    } else {
      if (!mSpritePref) return;
      // The template receives the font before it is copied, so the clone starts out with the right
      // collection.
      mSpritePref->SetCollectionData(CurrentFont());
      digit = CloneDigit(at);
      if (!digit) return;
      mSprite[i] = digit;
    }
    digit->transform().SetParent(&transform(), true);
    // The name must follow the collection change, since SetCollectionData selects picture 0.
    digit->SetTextureName(std::string(chars[i]));
    digit->SetScale(digit->ScaleX() * s, digit->ScaleY() * s);
    // The size is read after scaling, so s is not applied again; each digit advances the row by
    // its own width.
    x += digit->GetSize().x + g;
  }
  mDigitsNum = n;
  mFontScale = s;
  if (DIGITS_NUM > 0) DigitsCorrection(DIGITS_NUM);
}

// Squeezes a text longer than _digits into roughly the room of that many: five characters with a
// limit of 4 give r = 0.8, so scale 1 becomes 0.8 and spacing 2 becomes 1.6. The reduced values
// are stored, so a second call without SetNumber in between shrinks the row again.
void NumberSpriteManager::DigitsCorrection(int _digits) {
  if (_digits >= mDigitsNum) return;
  const float r = static_cast<float>(_digits) / static_cast<float>(mDigitsNum);
  mFontScale *= r;
  mStrSpace *= r;
  const engine::Vector3 p = transform().position();
  float x = StartX(p.x, mDigitsNum, mFontScale, mStrSpace);
  for (int i = 0; i < mDigitsNum && i < static_cast<int>(mSprite.size()); ++i) {
    SpriteController* digit = mSprite[i].get();
    if (!digit) continue;
    digit->transform().SetPosition({x, p.y, p.z});
    // mFontScale is the full scale and not a correction, so the one already applied is removed
    // first.
    NormaliseScale(*digit);
    digit->SetScale(digit->ScaleX() * mFontScale, digit->ScaleY() * mFontScale);
    x += digit->GetSize().x + mStrSpace;
  }
}

void NumberSpriteManager::SetFont(FONT_TYPE _font) {
  mFontType = _font;
  for (auto& sprite : mSprite) {
    if (sprite) sprite->SetCollectionData(CurrentFont());
  }
}

// Reaches hidden digits as well, so they keep the alpha when reused. Newly cloned digits start
// with FONT_COLOR, so a longer text needs the alpha set again; the same holds for SetColor.
void NumberSpriteManager::SetAlpha(float _alpha) {
  for (auto& sprite : mSprite) {
    if (sprite) sprite->SetColorA(_alpha);
  }
}

void NumberSpriteManager::SetColor(engine::Color _color) {
  for (auto& sprite : mSprite) {
    if (sprite) sprite->SetSpriteColor(_color);
  }
}

// Looks at the digit's own active flag, so a digit still counts as shown while a parent is
// disabled.
SpriteController* NumberSpriteManager::ShownDigit(int no) const {
  if (no < 0 || no >= static_cast<int>(mSprite.size())) return nullptr;
  SpriteController* digit = mSprite[no].get();
  return digit && digit->gameObject().activeSelf() ? digit : nullptr;
}

// Falls back to this object's own transform, which is also what the default of -1 returns.
engine::Transform& NumberSpriteManager::GetTransform(int _no) {
  SpriteController* digit = ShownDigit(_no);
  return digit ? digit->transform() : transform();
}

int NumberSpriteManager::GetNumber(int _no) {
  SpriteController* digit = ShownDigit(_no);
  if (!digit) return 0;
  // A picture that is not a decimal number (a comma, a sign) counts as 0.
  const std::optional<long long> value = engine::ParseInt(digit->TextureName());
  // The range is tested before narrowing, so a value too large for int gives 0 instead of a
  // truncated number.
  return value && *value >= INT32_MIN && *value <= INT32_MAX ? static_cast<int>(*value) : 0;
}

// A valid slot gives that digit's position. -1, or an index past the pool, gives the midpoint of
// the first and last shown digits: centres at 10, 20 and 30 give 20.
engine::Vector3 NumberSpriteManager::GetCenterPos(int _no) {
  const engine::Vector3 own = transform().position();
  if (mSprite.empty()) return own;
  if (_no != -1 && _no < static_cast<int>(mSprite.size())) {
    SpriteController* digit = ShownDigit(_no);
    return digit ? digit->transform().position() : own;
  }
  SpriteController* first = ShownDigit(0);
  if (!first) return own;
  SpriteController* last = first;
  for (int k = 1; k < static_cast<int>(mSprite.size()); ++k) {
    SpriteController* digit = ShownDigit(k);
    // SetNumber shows slots from 0 upwards without holes, so the first hidden one ends the row.
    if (!digit) break;
    last = digit;
  }
  return (first->transform().position() + last->transform().position()) * 0.5f;
}

// Narrows or widens each digit and shifts it so that the gaps between digits stay the same. With
// width 10 and _scale 0.5, d is 5: anchored LEFT, digit 2 moves left by 10; anchored RIGHT, the
// first of three moves right by 10. The count covers the whole pool, hidden slots included.
void NumberSpriteManager::SetWidthScale(float _scale) {
  const int n = static_cast<int>(mSprite.size());
  for (int i = 0; i < n; ++i) {
    SpriteController* digit = mSprite[i].get();
    if (!digit) continue;
    const float c = digit->GetSize().x;
    const float d = c - c * _scale;
    const float fi = static_cast<float>(i);
    engine::Vector3 pos = digit->transform().position();
    switch (mAnchorType) {
      case ANCHOR_TYPE::LEFT: pos.x -= d * fi; break;
      case ANCHOR_TYPE::RIGHT: pos.x += d * static_cast<float>(n - 1 - i); break;
      case ANCHOR_TYPE::CENTER:
        // An even row has no middle digit, so the shifts are odd halves of d: for four digits and
        // d = 5 they are 7.5, 2.5, -2.5 and -7.5. In an odd row the middle digit stays put.
        if (n % 2 == 0) {
          const float half = static_cast<float>(n) / 2.0f;
          pos.x += i < n / 2 ? d * (half - fi - 0.5f) : -d * (fi - half + 0.5f);
        } else {
          const int h = n / 2;
          if (i < h) pos.x += d * static_cast<float>(h - i);
          if (i > h) pos.x -= d * static_cast<float>(i - h);
        }
        break;
    }
    digit->transform().SetPosition(pos);
    digit->SetScaleX(digit->ScaleX() * _scale);
  }
}

// Multiplies the present height, so repeated calls accumulate. -1 means all digits; any other
// index outside the pool is ignored.
void NumberSpriteManager::SetHeightScale(float _scale, int _no) {
  if (_no != -1) {
    if (_no < 0 || _no >= static_cast<int>(mSprite.size()) || !mSprite[_no]) return;
    mSprite[_no]->SetScaleY(mSprite[_no]->ScaleY() * _scale);
    return;
  }
  for (auto& sprite : mSprite) {
    if (sprite) sprite->SetScaleY(sprite->ScaleY() * _scale);
  }
}

#pragma once
#include <array>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/math/Rect.h"
#include "engine/render/Image.h"
#include "engine/sprite/Sprite.h"
#include "framework/core/SingletonCustom.h"
#include "framework/screens/SceneManager.h"
#include "framework/widgets/SlicedSpriteController.h"
#include "framework/widgets/SpriteController.h"

// Captures an area of the screen behind a white flash, saves it to the device's pictures
// folder, and shows a preview whose confirm button hands it to the share sheet. No screen
// calls it; scene data may place it.
class ScreenShotManager : public SingletonCustom<ScreenShotManager> {
 public:
  enum class IMAGE_FORMAT_TYPE { PNG = 0, JPEG = 1 };
  static inline const std::array<std::string, 2> IMAGE_FORMAT_LIST = {"PNG", "JPEG"};
  static constexpr float kDesignHeight = 1334.0f;

  void Start() override;

  void ScreenShot(std::function<void(bool)> _shotBeforeAfter = {}, std::function<void()> _closeDialog = {},
                  int _x = 0, int _y = 0, int _width = -1, int _height = -1, const std::string& _textureName = "",
                  IMAGE_FORMAT_TYPE _imageFormatType = IMAGE_FORMAT_TYPE::JPEG);
  void ShowScreenShot(bool _flg);
  void ClickScreenShotYesButton();
  void ClickScreenShotNoButton();
  bool IsDialogFlg() const { return dialogObject && dialogObject->activeSelf(); }
  void SetTexturePath(std::string _path) { texturePath = std::move(_path); }
  bool IsActive();
  void ScanMedia(const std::string& _path, const std::string& _imageFormat = "PNG");

  // The next file name for the current format (advances `count` when the pattern holds it).
  std::string MakeFileName();
  const std::string& TexturePath() const { return texturePath; }
  const std::string& SaveDir() const { return saveDir; }
  const engine::Image& ScreenShotTex() const { return screenShotTex; }
  engine::Rect TextureRect() const { return textureRect; }
  bool IsCapturing() const { return isCapturing; }

  // Scene data. Every capture gets its own name by default, so none overwrites the last.
  std::string saveName = "img_[time]_[count]";
  std::string timeStampFormat = "yyyy_MM_dd_HH_mm_ss";
  float ImageHeight = 480.0f;
  engine::Ref<engine::Sprite> screenShotSprite;
  engine::Ref<engine::GameObject> screenShotSpriteAnchor;
  engine::Ref<engine::GameObject> dialogObject;
  engine::Ref<SlicedSpriteController> texBack;
  engine::Ref<SpriteController> flash;

 private:
  SceneManager::LayerClose Handler() { return SceneManager::LayerClose(this, &ScreenShotManager::LayerEnd); }
  void LayerEnd(SceneManager::LayerCloseType) { ClickScreenShotNoButton(); }
  engine::Routine Capture();
  void ReadPixels();
  engine::Routine SaveAndScan(std::string _path);
  std::string TimeStampNow() const;
  bool IsEntering() const;
  void DestroyPreview();
  void CloseDialog();

  std::string saveDir;
  int32_t count = 0;
  std::string timeStamp;
  engine::Image screenShotTex;
  std::string texturePath;
  std::string shareStr;
  engine::Rect textureRect;
  std::string textureName;
  std::string imageFormat;
  std::function<void(bool)> shotBeforeAfter;
  std::function<void()> closeDialog;
  bool isCapturing = false;
  bool saveOn = false;
};

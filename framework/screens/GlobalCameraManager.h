#pragma once
#include <type_traits>

#include "engine/core/Ref.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/render/Camera.h"
#include "engine/render/InterfaceCamera.h"
#include "engine/sprite/TextMesh.h"
#include "framework/core/SingletonCustom.h"

namespace engine {
class TextMesh;
class Transform;
}  // namespace engine

// Fits the 750 × 1334 portrait design to the screen once, when the first interface camera is
// created: one uniform scale, the frame widened up to 1000 design pixels on relatively wider
// screens, and a centred viewport that leaves bands where the screen's shape differs. The
// bottom band holds the advert banner; the 3D cameras take the same viewport.
class GlobalCameraManager : public SingletonCustom<GlobalCameraManager> {
 public:
  static constexpr float kMaxNativeWidth = 1000.0f;

  // What the fit decides for a screen of w × h pixels.
  struct Fit {
    bool isVerticalFull = false;
    float scale = 1.0f;
    float nativeWidth = 750.0f;  // untruncated
    engine::Rect rect{0, 0, 1, 1};
  };
  static Fit ComputeFit(int _width, int _height);
  // The fit, kept clear of a bottom banner `_bannerHeight` pixels high: where the fit's bottom
  // band cannot hold the banner, the design is fitted into the screen above it instead, so
  // that nothing of the game sits under the banner.
  static Fit ComputeFitAboveBanner(int _width, int _height, float _bannerHeight);

  // Builds the screen fit and then the interface camera whose creation starts it (the scene
  // data of "Scene_Main"): the camera at z -100 looking at the interface plane z 0.
  static GlobalCameraManager* CreateInScene();

  // The height in screen pixels kept free for the bottom banner by the fits that follow; the
  // program sets it from its advert layout (0, the default, keeps no room).
  static void SetBannerHeight(float _pixels) { bannerHeight = _pixels; }
  static float GetBannerHeight() { return bannerHeight; }

  // Makes every interface camera start the fit when it is created, then take its viewport.
  static void InstallCameraHook();

  // The first call stores the screen and the camera and runs the fit; later calls do nothing.
  void SetInit(int _width, int _heiht, engine::InterfaceCamera& _camera);

  float GetWidth() const { return STANDARD_RESOLUTION.x; }
  float GetHeight() const { return STANDARD_RESOLUTION.y; }
  int GetNativeWidth() const;
  int GetNativeHeight() const;
  // The interface camera, or the engine camera on its object (looked up once and cached).
  template <class T>
  T* GetMainCamera() {
    if constexpr (std::is_same_v<T, engine::InterfaceCamera>) {
      return mMainCameraSprite.get();
    } else {
      return dynamic_cast<T*>(MainEngineCamera());
    }
  }
  engine::Rect GetGlobalRect() const { return mGlobalRect; }
  void SetGlobalRect(engine::Rect _rect) { mGlobalRect = _rect; }
  void SetCameraGlobalRect(engine::Camera& _camera) const { _camera.SetRect(mGlobalRect); }
  bool IsInitialised() const { return mSreenInitFlg; }
  bool IsVerticalFull() const { return isVerticalFull; }

  // World-space span between the two corner anchors (zero when one is missing).
  engine::Vector3 GetWindowSize() const;
  float GetWindowWidth() const { return GetWindowSize().x; }
  float GetWindowHeight() const { return GetWindowSize().y; }

  void Start() override;

  // Scene data.
  engine::Ref<engine::GameObject> mLeftBottomAnchor;
  engine::Ref<engine::GameObject> mRightTopAnchor;
  bool SHOW_WINDOW_SIZE = false;
  // The read-out's objects, each holding a text mesh.
  engine::Ref<engine::TextMesh> mWindowWidthText;
  engine::Ref<engine::TextMesh> mWindowHeightText;

 private:
  engine::Camera* MainEngineCamera();

  static inline float bannerHeight = 0.0f;

  int mScreenWidth = 0;
  int mScreenHeight = 0;
  bool mSreenInitFlg = false;
  engine::Rect mGlobalRect{0, 0, 1, 1};
  engine::Ref<engine::InterfaceCamera> mMainCameraSprite;
  engine::Ref<engine::Camera> mMainCamera;
  bool isVerticalFull = false;
  engine::Vector2 STANDARD_RESOLUTION{750.0f, 1334.0f};
};

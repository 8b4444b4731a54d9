/*
 * Takes a picture of part of the screen, saves it to the pictures folder and offers it in a share
 * dialog. ScreenShot stores the request in members and starts Capture, which reads the pixels into
 * screenShotTex and then starts SaveAndScan. ShowScreenShot is a separate call that needs a
 * finished capture; it shows the preview and registers the dialog as a SceneManager layer. The Yes
 * and No buttons end in CloseDialog, which also tells the caller.
 */
#include "title/share/ScreenShotManager.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/datetime/DeviceClock.h"
#include "engine/device/DeviceServices.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "engine/sprite/SpriteCollection.h"
#include "engine/tween/Tween.h"
#include "framework/core/Define.h"

namespace {

constexpr const char* kLogTag = "ScreenShotManager";

void ReplaceAll(std::string& text, const std::string& from, const std::string& to) {
  // The search resumes after the inserted text, so a replacement that contains the token itself
  // cannot loop forever.
  for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
    text.replace(at, from.size(), to);
  }
}

engine::RenderSystem* Renderer() {
  engine::Engine* engine = engine::Engine::CurrentOrNull();
  return engine ? engine->GetSystem<engine::RenderSystem>() : nullptr;
}

engine::Vector2 ScreenSize() {
  return {static_cast<float>(engine::Screen::width()), static_cast<float>(engine::Screen::height())};
}

}  // namespace

void ScreenShotManager::Start() {
  engine::Vector2 screen = ScreenSize();
  textureRect = {0, 0, screen.x, screen.y};
  count = 0;
  timeStamp = TimeStampNow();
  engine::PicturesFolder& folder = engine::DeviceServices::Current().picturesFolder();
  // If the folder cannot be made, saveDir is not set here, and Capture does not save while it is
  // empty.
  if (folder.EnsureExists()) saveDir = folder.directory();
}

std::string ScreenShotManager::TimeStampNow() const {
  return engine::DeviceClock::Current().Now().Format(timeStampFormat);
}

// A name passed to ScreenShot is used once and then cleared, after which saveName applies again.
// With count at 3, "shot_[count]" becomes "shot_3.png" and count moves to 4; it rises by one per
// name, however often the token occurs.
std::string ScreenShotManager::MakeFileName() {
  std::string name = textureName.empty() ? saveName : textureName;
  textureName.clear();
  if (name.find("[time]") != std::string::npos) {
    timeStamp = TimeStampNow();
    ReplaceAll(name, "[time]", timeStamp);
  }
  if (name.find("[count]") != std::string::npos) {
    ReplaceAll(name, "[count]", std::to_string(count));
    ++count;
  }
  name += imageFormat == "JPEG" ? ".jpg" : ".png";
  engine::Log::Write(kLogTag, "name = " + name);
  return name;
}

void ScreenShotManager::ScreenShot(std::function<void(bool)> _shotBeforeAfter, std::function<void()> _closeDialog,
                                   int _x, int _y, int _width, int _height, const std::string& _textureName,
                                   IMAGE_FORMAT_TYPE _imageFormatType) {
  engine::Vector2 screen = ScreenSize();
  // A width or height of zero or less means the full screen size.
  textureRect = {static_cast<float>(_x), static_cast<float>(_y), _width > 0 ? static_cast<float>(_width) : screen.x,
                 _height > 0 ? static_cast<float>(_height) : screen.y};
  shotBeforeAfter = std::move(_shotBeforeAfter);
  closeDialog = std::move(_closeDialog);
  textureName = _textureName;
  imageFormat = IMAGE_FORMAT_LIST[static_cast<std::size_t>(_imageFormatType)];
  StartRoutine(Capture());
}

engine::Routine ScreenShotManager::Capture() {
  isCapturing = true;
  // The caller gets true before the shot and false once the pixels are read, so it can hide things
  // and bring them back.
  if (shotBeforeAfter) shotBeforeAfter(true);
  if (flash) {
    engine::GameObject& cover = flash->gameObject();
    engine::Tween::Stop(cover);
    cover.SetActive(true);
    // The flash runs from transparent to opaque white in 0.1 seconds, even when the game time is
    // stopped. The cover is switched off again before the pixels are read, otherwise the picture
    // would be white.
    flash->SetColor({1, 1, 1, 0});
    engine::Ref<SpriteController> target = flash;
    auto tween = engine::Tween::ColorTo(cover, [target] { return target ? target->Color() : engine::Color(); },
                                        [target](engine::Color c) {
                                          if (target) target->SetColor(c);
                                        },
                                        engine::Color::white());
    tween.Time(0.1f).IgnoreTimeScale();
    while (tween.IsRunning()) co_await engine::EndOfFrame();
    cover.SetActive(false);
  }
  std::string name = MakeFileName();
  texturePath = saveDir.empty() ? name : saveDir + "/" + name;
  saveOn = !saveDir.empty() && engine::DeviceServices::Current().picturesFolder().Exists();
  // Waits for a frame drawn after the caller's changes and without the flash cover.
  co_await engine::EndOfFrame();
  ReadPixels();
  if (shotBeforeAfter) shotBeforeAfter(false);
  isCapturing = false;
  // Saving runs as its own routine after isCapturing is cleared, so the picture can be shown
  // before the file is written.
  if (saveOn) StartRoutine(SaveAndScan(name));
}

void ScreenShotManager::ReadPixels() {
  engine::RenderSystem* renderer = Renderer();
  engine::Image frame = renderer ? renderer->CaptureFrame() : engine::Image();
  // Cuts the area down to what the frame holds: x 700 with width 100 on a frame 750 wide gives 50
  // columns. With no renderer the frame is empty, all sizes become 0 and the result is an empty
  // picture.
  int x0 = std::clamp(static_cast<int>(textureRect.x), 0, std::max(0, frame.width));
  int y0 = std::clamp(static_cast<int>(textureRect.y), 0, std::max(0, frame.height));
  int w = std::clamp(static_cast<int>(textureRect.width), 0, frame.width - x0);
  int h = std::clamp(static_cast<int>(textureRect.height), 0, frame.height - y0);
  engine::Image area(w, h);
  // The area is measured from the bottom of the screen, the picture's rows from the top.
  for (int y = 0; y < h; ++y) {
    // With a frame 1334 high, y0 200 and h 100, the copy starts at row 1034 and ends at row 1133.
    // Each pixel takes 4 bytes.
    const uint8_t* row = frame.Pixel(x0, frame.height - y0 - h + y);
    std::copy(row, row + static_cast<std::ptrdiff_t>(w) * 4, area.Pixel(0, y));
  }
  screenShotTex = std::move(area);
}

// The name is taken by value so that the routine owns it; Capture's local string ends right after
// starting this.
engine::Routine ScreenShotManager::SaveAndScan(std::string _name) {
  auto saved = engine::DeviceServices::Current().picturesFolder().Save(screenShotTex, _name);
  if (!saved) co_return;
  texturePath = *saved;
  // Copied before the wait, because another ScreenShot call could change imageFormat in the
  // meantime.
  std::string format = imageFormat;
  co_await engine::NextFrame();
  ScanMedia(*saved, format);
}

void ScreenShotManager::ScanMedia(const std::string& _path, const std::string& _imageFormat) {
  engine::DeviceServices::Current().picturesFolder().ScanMedia(_path, _imageFormat == "JPEG" ? "image/jpeg" : "image/png");
}

void ScreenShotManager::DestroyPreview() {
  // Only hides the object, which the next ShowScreenShot uses again.
  if (screenShotSprite) screenShotSprite->gameObject().SetActive(false);
}

void ScreenShotManager::ShowScreenShot(bool _flg) {
  if (!_flg) {
    CloseDialog();
    return;
  }
  DestroyPreview();
  // Leaves before the dialog and its layer are opened, and keeps the division by the picture's
  // height below away from zero.
  if (screenShotTex.empty()) {
    engine::Log::Write(kLogTag, "tex == null");
    return;
  }
  if (screenShotSprite) {
    auto collection = std::make_shared<engine::SpriteCollection>("screenshot");
    engine::SpriteDefinition picture;
    picture.name = "screenshot";
    picture.width = screenShotTex.width;
    picture.height = screenShotTex.height;
    // A copy, so the preview keeps its pixels when a later capture replaces screenShotTex.
    picture.image = std::make_shared<engine::Image>(screenShotTex);
    collection->Add(picture);
    screenShotSprite->SetSprite(collection, 0);
    screenShotSprite->gameObject().SetActive(true);
    // s brings the picture to ImageHeight tall. k is the starting scale, at which a picture as
    // tall as the screen measures kDesignHeight, so the preview starts at screen size and shrinks
    // after 1.5 seconds.
    float s = ImageHeight / static_cast<float>(screenShotTex.height);
    float k = kDesignHeight / ScreenSize().y;
    engine::GameObject& preview = screenShotSprite->gameObject();
    preview.transform().SetLocalScale({k, k, 1});
    engine::Tween::ScaleTo(preview, {s, s, 1}, engine::Axes::XY)
        .Time(1.0f)
        .Delay(1.5f)
        .Ease(engine::EaseType::easeOutQuad)
        .IgnoreTimeScale();
    // Adds 20 to the final width and height, leaving a border around the shrunken picture.
    if (texBack) texBack->SetDimensions({screenShotTex.width * s + 20, screenShotTex.height * s + 20});
  }
  if (screenShotSpriteAnchor) {
    engine::GameObject& anchor = *screenShotSpriteAnchor;
    engine::Tween::Stop(anchor);
    float z = anchor.transform().localPosition().z;
    anchor.transform().SetLocalPosition({0, (ScreenSize().y - textureRect.height) * 0.5f, z});
    // IsEntering counts the tweens on this anchor, so Yes and No are ignored until this move is
    // over.
    engine::Tween::MoveTo(anchor, {0, 147, 0}, engine::Axes::Y)
        .Local()
        .Time(1.0f)
        .Delay(1.5f)
        .Ease(engine::EaseType::easeOutQuad)
        .IgnoreTimeScale();
  }
  if (dialogObject) dialogObject->SetActive(true);
  // Makes this dialog the current layer, which IsActive requires before either button works.
  if (auto manager = SceneManager::Instance()) manager->AddNowLayerCloseCallBack(Handler());
}

bool ScreenShotManager::IsActive() {
  auto manager = SceneManager::Instance();
  return manager && manager->GetNowLayerCloseCallBack() == Handler();
}

bool ScreenShotManager::IsEntering() const {
  return screenShotSpriteAnchor && engine::Tween::System().Count(*screenShotSpriteAnchor) > 0;
}

// The share sheet gets the picture only when it was written; otherwise the text alone.
void ScreenShotManager::ClickScreenShotYesButton() {
  if (!IsActive() || IsEntering()) return;
  DestroyPreview();
  shareStr = Define::SHARE_TEXT() + Define::URL_ANDROID_STORE();
  bool written = saveOn && engine::DeviceServices::Current().picturesFolder().Exists() && !texturePath.empty();
  engine::DeviceServices::Current().shareSheet().Share({shareStr, "", written ? texturePath : ""});
  CloseDialog();
}

void ScreenShotManager::ClickScreenShotNoButton() {
  if (!IsActive() || IsEntering()) return;
  DestroyPreview();
  CloseDialog();
}

// The caller's callback comes last, when the dialog is hidden and the layer closed, so it can open
// a new layer itself.
void ScreenShotManager::CloseDialog() {
  if (dialogObject) dialogObject->SetActive(false);
  if (auto manager = SceneManager::Instance()) manager->CloseComplete();
  if (closeDialog) closeDialog();
}

#pragma once
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/TemplateRegistry.h"
#include "tests/online/OnlineFixture.h"
#include "framework/widgets/TitleWidgets.h"

namespace online_testing {

// The program on the online screen (or at its title), with a plain test scene over it in which
// one of the online screen's unused templates is built by name.
class DormantFixture : public OnlineFixture {
 protected:
  template <class T>
  T& Build(const char* templateName) {
    if (!scene) {
      if (!onTitle) {
        SetPref(Scene_Online::DEFINE_SIGN_UP, 0);
        Enter();
        Settle();
      }
      scene = engine::GameObject::Create("TestScene", &CurrentScreen());
      TitleWidgets("online").Cover(*scene, "Backdrop", {0.36f, 0.55f, 0.8f, 1}, 450);
    }
    engine::GameObject* object = program->engine().templates().Instantiate(templateName, scene);
    EXPECT_NE(object, nullptr) << templateName;
    Step();
    return *object->GetComponent<T>();
  }
  void SetText(const char* key, const std::string& value) {
    engine::PreferenceStore::Current().SetString(key, value);
  }

  // Leaving for the online screen needs another screen to leave.
  bool onTitle = false;
  engine::GameObject* scene = nullptr;
};

}  // namespace online_testing

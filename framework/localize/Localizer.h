#pragma once

#include "engine/core/Component.h"

// Base of the components that give an object one value for Japanese and one for English and
// apply the value of the application's language each time the object is enabled.
class Localizer : public engine::Component {
 public:
  static bool isDebug() { return m_IsDebug; }
  void OnEnable() override;

 protected:
  virtual void Localize(bool /*isEnglish*/) {}

 private:
  static inline bool m_IsDebug = false;
};

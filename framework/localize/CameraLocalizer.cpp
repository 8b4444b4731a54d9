/*
 * Sets the background of the camera that Start finds on the same object; until then, or without a
 * camera, colour calls do nothing.
 */
#include "framework/localize/CameraLocalizer.h"

#include "engine/core/GameObject.h"
#include "framework/core/Define.h"

void CameraLocalizer::Start() { m_Camera = gameObject().GetComponent<engine::Camera>(); }

void CameraLocalizer::UpdateColor() { SetBackColor(Define::IsEnglishLanguage() ? m_EnglishColor : m_JapaneseColor); }

void CameraLocalizer::SetBackColor(engine::Color _col) {
  if (m_Camera) m_Camera->SetBackgroundColor(_col);
}

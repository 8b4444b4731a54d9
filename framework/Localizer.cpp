/*
 * Localizes again at each enabling, passing whether the language is English.
 */
#include "framework/Localizer.h"

#include "framework/Define.h"

void Localizer::OnEnable() { Localize(Define::IsEnglishLanguage()); }

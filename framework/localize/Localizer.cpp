/*
 * Reads the language afresh at each enable and passes it to the subclass.
 */
#include "framework/localize/Localizer.h"

#include "framework/core/Define.h"

void Localizer::OnEnable() { Localize(Define::IsEnglishLanguage()); }

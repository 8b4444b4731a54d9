#pragma once
#include <array>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class IntegerInputField;
}

// The registration form's word filter, beside its founding-year field and run on that field's
// edit event: strips line breaks, tabs, spaces and a fixed list of
// offensive words from the text of the field beside it. Matching is exact and case-sensitive on
// UTF-16 units, one pass in list order, each removal written back into the field at once (the
// field applies its own limit on every write), so a word that a later removal joins together
// stays.
class InputCheck : public engine::Component {
 public:
  static constexpr int DEL_WORD_NUM = 142;
  static const std::array<std::string_view, DEL_WORD_NUM> delWord;

  engine::Ref<engine::IntegerInputField> text;
  std::string defaultText;

  void OnEnable() override;
  // Bound to the field's edit event by the form's builder.
  void Check();

  // The text with every occurrence of the word removed.
  static std::string Delete(std::string_view text, std::string_view word);
  // The whole list applied to a text in order, as Check applies it to a field that keeps
  // every character.
  static std::string Filter(std::string_view text);

 private:
  bool enabledOnce_ = false;
  // Each removal writes the field, which runs its edit event and so Check again.
  bool checking_ = false;
};

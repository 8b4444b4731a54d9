/*
 * Loads four name lists from text assets and builds random school and character names from them.
 * LoadNameList has to run before names are drawn, because a draw from an empty list gives an empty
 * string. A list is checked before it is stored, and a missing or unsuitable asset throws
 * DataLoadError. Replacing the source empties the lists, so the next load reads them again.
 */
#include "data/school/SchoolData.h"
#include "engine/core/BuildPaths.h"

#include <algorithm>
#include <span>

#include "data/catalogue/DataLoadError.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"

namespace {

constexpr std::string_view kLogTag = "SchoolData";

// Built on first use and returned by reference, which lets SetNameListSource replace it.
TextAsset::Source& NameListSource() {
  static TextAsset::Source source = TextAsset::FileSource(std::string(engine::BuildPaths::AssetDir()) + "/text");
  return source;
}

int Roll() { return engine::Random::Range(0, 100); }

template <class List>
std::string DrawFrom(const List& list) {
  if (list.empty()) return {};
  // The clamp keeps the index valid even if Range should return its upper bound.
  int k = std::clamp(engine::Random::Range(0, static_cast<int>(list.size())), 0,
                     static_cast<int>(list.size()) - 1);
  return std::string(list[static_cast<std::size_t>(k)]);
}

// Counts characters, not bytes, which matters for multi-byte text. The reported position starts at
// 1.
void CheckPartLengths(std::string_view fileName, const std::vector<std::string>& names) {
  for (std::size_t i = 0; i < names.size(); ++i) {
    if (TextAsset::CharCount(names[i]) > SchoolData::NAME_PART_CHAR_LIMIT) {
      throw DataLoadError(std::string(fileName), static_cast<int>(i) + 1, "",
                          "longer than " + std::to_string(SchoolData::NAME_PART_CHAR_LIMIT) +
                              " characters: " + names[i]);
    }
  }
}

// GetRandomCharacterName pairs a family name of three characters with a short given name, so each
// given-name list needs one. The -1 is passed because no single entry is to blame.
void CheckHasShortName(std::string_view fileName, const std::vector<std::string>& names) {
  bool any = std::any_of(names.begin(), names.end(), [](const std::string& n) {
    return TextAsset::CharCount(n) <= SchoolData::SHORT_GIVEN_NAME_CHAR_LIMIT;
  });
  if (!any) {
    throw DataLoadError(std::string(fileName), -1, "",
                        "needs at least one name of at most 2 characters");
  }
}

enum class ListKind { SCHOOL, FAMILY, GIVEN };

void LoadOne(std::string_view name, std::vector<std::string>& list, ListKind kind) {
  // A list that is already filled is kept, so loading again costs little.
  if (!list.empty()) return;
  std::string fileName = TextAsset::FileName(name);
  std::optional<std::string> text = NameListSource()(name);
  if (!text) throw DataLoadError(fileName, -1, "", "missing text asset");
  std::vector<std::string> entries = TextAsset::ParseLines(fileName, *text);
  if (kind != ListKind::SCHOOL) CheckPartLengths(fileName, entries);
  if (kind == ListKind::GIVEN) CheckHasShortName(fileName, entries);
  // Assigned only after the checks, so a failed load leaves the list empty and a later call tries
  // again.
  list = std::move(entries);
}

}  // namespace

void SchoolData::LoadNameList() {
  LoadOne(SCHOOL_NAME_LIST, schoolNameList, ListKind::SCHOOL);
  LoadOne(FIRST_NAME_LIST, firstNameList, ListKind::GIVEN);
  LoadOne(FIRST_NAME_GIRL_LIST, firstNameGirlList, ListKind::GIVEN);
  LoadOne(LAST_NAME_LIST, lastNameList, ListKind::FAMILY);
}

void SchoolData::SetNameListSource(TextAsset::Source source) {
  NameListSource() = std::move(source);
  schoolNameList.clear();
  firstNameList.clear();
  firstNameGirlList.clear();
  lastNameList.clear();
}

std::string SchoolData::GetRandomSchoolName(bool tournament) {
  std::string name;
  // Each Roll is a new draw, so the later thresholds are not shares of this one. A tournament name
  // always starts from the school list.
  if (Roll() <= 70 || tournament) {
    name = DrawFrom(schoolNameList);
    if (Roll() <= 5) name += NAME_OPTION_MANSION;
  } else if (Roll() > 30) {
    name = DrawFrom(prefectoralCapitalList);
  } else {
    name = DrawFrom(prefecturesList);
  }
  // Skipped when the name already contains a direction, so that it does not get a second one.
  if (Roll() <= 20 && !CheckDirectionChar(name)) name += DrawFrom(directionList);
  if (Roll() <= 20 && TextAsset::CharCount(name) <= 6) name += DrawFrom(numberingList);
  // Measured after the additions above: a name of three characters plus a direction of one still
  // counts as 4 and may take any type. Longer names use only the first four types, so the order of
  // schoolNameTypeList matters and it needs at least four entries.
  if (TextAsset::CharCount(name) <= 4) {
    name += DrawFrom(schoolNameTypeList);
  } else {
    name += DrawFrom(std::span(schoolNameTypeList).first(4));
  }
  return name;
}

bool SchoolData::CheckDirectionChar(std::string_view text) {
  return std::any_of(directionList.begin(), directionList.end(),
                     [text](std::string_view d) { return text.find(d) != std::string_view::npos; });
}

std::string SchoolData::GetRandomCharacterName(bool isGirl) {
  std::string lastName = GetRandomLastName();
  const std::vector<std::string>& given = isGirl ? firstNameGirlList : firstNameList;
  if (TextAsset::CharCount(lastName) != 3) return lastName + DrawFrom(given);
  // Draw among the short given names directly rather than redrawing until one turns up,
  // which would never end on a list without one.
  std::vector<std::string_view> shortNames;
  for (const std::string& n : given) {
    // The views point into the given-name list, which stays unchanged until DrawFrom copies the
    // chosen one.
    if (TextAsset::CharCount(n) <= SHORT_GIVEN_NAME_CHAR_LIMIT) shortNames.push_back(n);
  }
  if (shortNames.empty()) {
    engine::Log::Write(kLogTag, "no given name of at most 2 characters: drawing any given name");
    return lastName + DrawFrom(given);
  }
  return lastName + DrawFrom(shortNames);
}

std::string SchoolData::GetRandomLastName() { return DrawFrom(lastNameList); }
std::string SchoolData::GetRandomFirstName() { return DrawFrom(firstNameList); }
std::string SchoolData::GetRandomFirstGirlName() { return DrawFrom(firstNameGirlList); }

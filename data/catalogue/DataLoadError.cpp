/*
 * Builds the text of a load error, leaving out the row when it is negative and the field when it
 * is empty.
 */
#include "data/catalogue/DataLoadError.h"

namespace {

std::string Describe(const std::string& file, int row, const std::string& field,
                     const std::string& problem) {
  std::string text = file;
  if (row >= 0) text += ": row " + std::to_string(row);
  if (!field.empty()) text += ": field \"" + field + "\"";
  return text + ": " + problem;
}

}  // namespace

// The base class is built first, so Describe reads file and field before they are moved into the
// members.
DataLoadError::DataLoadError(std::string file, int row, std::string field,
                             const std::string& problem)
    : std::runtime_error(Describe(file, row, field, problem)),
      file_(std::move(file)),
      row_(row),
      field_(std::move(field)) {}

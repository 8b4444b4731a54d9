#pragma once
#include <stdexcept>
#include <string>

// A data file under assets/ that cannot be used: missing, unreadable or with a bad row.
// Start-up reports what() and stops; nothing runs on half-loaded data.
// `row` is the line number (from 1) in a text list and the catalogue number (from 0) in a
// catalogue file; -1 when the problem is the file as a whole.
class DataLoadError : public std::runtime_error {
 public:
  DataLoadError(std::string file, int row, std::string field, const std::string& problem);

  const std::string& file() const { return file_; }
  int row() const { return row_; }
  const std::string& field() const { return field_; }

 private:
  std::string file_;
  int row_;
  std::string field_;
};

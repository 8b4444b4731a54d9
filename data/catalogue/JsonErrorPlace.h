#pragma once
#include <string>
#include <string_view>

// Where in a JSON text parsing stopped, so a load error can name the row and field of a
// value the parser refused (a number out of range carries no position of its own).
// Rows are the elements of the top-level list `rowsKey`; a place outside it has row -1.
struct JsonErrorPlace {
  int row = -1;
  std::string field;    // "showRot[1]" inside a row, "extra" or "" at the top level
  std::string problem;  // the parser's words

  // The place of the first error in `text`; row -1 and an empty field when it parses.
  static JsonErrorPlace Find(std::string_view text, std::string_view rowsKey);
};

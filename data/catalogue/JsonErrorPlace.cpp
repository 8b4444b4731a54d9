/*
 * Finds the row and field at which a JSON text fails by parsing it again with an event handler.
 * PathTracker keeps a stack with one Level per open object or list; values and closing brackets
 * advance the list counters, and keys are noted as they arrive. When the parser reports an error,
 * the stack is turned into a JsonErrorPlace, which Find hands back.
 */
#include "data/catalogue/JsonErrorPlace.h"

#include <nlohmann/json.hpp>
#include <vector>

namespace {

using nlohmann::json;

// Follows the open objects and lists while the parser reads, and keeps the path it had
// reached when it stopped.
class PathTracker : public nlohmann::json_sax<json> {
 public:
  explicit PathTracker(std::string_view rowsKey) : rowsKey_(rowsKey) {}

  bool null() override { return Value(); }
  bool boolean(bool) override { return Value(); }
  bool number_integer(number_integer_t) override { return Value(); }
  bool number_unsigned(number_unsigned_t) override { return Value(); }
  bool number_float(number_float_t, const string_t&) override { return Value(); }
  bool string(string_t&) override { return Value(); }
  bool binary(binary_t&) override { return Value(); }
  bool start_object(std::size_t) override { return Open(false); }
  bool key(string_t& name) override {
    // The key stays after its value has been read, so an error just behind the value still names
    // that field.
    open_.back().key = name;
    return true;
  }
  bool end_object() override { return Close(); }
  bool start_array(std::size_t) override { return Open(true); }
  bool end_array() override { return Close(); }
  // With rowsKey "items", the text {"items":[{"a":1},{"showRot":[0,1e999]}]} stops with one
  // finished row and one finished number in showRot, which gives row 1 and field "showRot[1]".
  bool parse_error(std::size_t, const std::string& token, const nlohmann::detail::exception& error) override {
    place_.problem = error.id == kNumberOverflow ? "number out of range: " + token : error.what();
    // A row needs the top level to be an object whose current key is rowsKey, with a list opened
    // under it.
    bool inRow = open_.size() >= 2 && !open_[0].list && open_[0].key == rowsKey_ && open_[1].list;
    // The count covers finished elements only, so it equals the index, from 0, of the element
    // being read.
    place_.row = inRow ? static_cast<int>(open_[1].count) : -1;
    // Inside a row the path skips the two outer levels, since the row number already stands for
    // them.
    place_.field = Path(inRow ? 2 : 0);
    return false;
  }

  JsonErrorPlace Place() const { return place_; }

 private:
  static constexpr int kNumberOverflow = 406;

  struct Level {
    bool list = false;
    std::size_t count = 0;  // elements of a list already read
    std::string key;        // the last key of an object
  };

  bool Value() {
    if (!open_.empty() && open_.back().list) ++open_.back().count;
    return true;
  }
  bool Open(bool list) {
    open_.push_back({list, 0, {}});
    return true;
  }
  bool Close() {
    // The finished object or list is itself one element of the list around it, so it is counted
    // after its own level is gone.
    open_.pop_back();
    return Value();
  }
  std::string Path(std::size_t from) const {
    std::string path;
    for (std::size_t i = from; i < open_.size(); ++i) {
      if (open_[i].list) {
        path += "[" + std::to_string(open_[i].count) + "]";
      } else if (!open_[i].key.empty()) {
        path += (path.empty() ? "" : ".") + open_[i].key;
      }
    }
    return path;
  }

  std::string_view rowsKey_;
  std::vector<Level> open_;
  JsonErrorPlace place_;
};

}  // namespace

JsonErrorPlace JsonErrorPlace::Find(std::string_view text, std::string_view rowsKey) {
  PathTracker tracker(rowsKey);
  // The result can be ignored: the tracker holds the place, and a text that parses leaves it at
  // its defaults.
  json::sax_parse(text, &tracker);
  return tracker.Place();
}

/*
 * Gives the typed reads, the number clean-up and the log text of a dialog argument held in a
 * variant. The reads test the stored type and answer nothing on a mismatch, leaving the reaction
 * to the caller. Cleaned builds on Number, and ToString visits the variant with Describe.
 */
#include "framework/dialogs/DMValue.h"

#include "engine/text/NumberFormat.h"

// A flag is not a number here: a bool gives nullopt, as does a text such as "12".
std::optional<float> DMValue::Number() const {
  if (auto* f = std::get_if<float>(&value_)) return *f;
  if (auto* i = std::get_if<int>(&value_)) return static_cast<float>(*i);
  if (auto* d = std::get_if<double>(&value_)) return static_cast<float>(*d);
  return std::nullopt;
}

std::optional<engine::Vector3> DMValue::Vector() const {
  if (auto* v = std::get_if<engine::Vector3>(&value_)) return *v;
  if (auto* v = std::get_if<engine::Vector2>(&value_)) return engine::Vector3{v->x, v->y, 0.0f};
  return std::nullopt;
}

DMValue DMValue::Cleaned() const {
  // Number cannot be empty for these two types, so the dereference holds. Large integers lose
  // precision: 16777217 becomes 16777216.
  if (std::holds_alternative<int>(value_) || std::holds_alternative<double>(value_)) return DMValue(*Number());
  return *this;
}

namespace {

std::string Real(float v) { return engine::Format("{0}", {v}); }

// A new alternative in Value needs its own overload here, or the visit fails to compile or
// converts the value to another overload's type.
struct Describe {
  std::string operator()(std::monostate) const { return "null"; }
  std::string operator()(const std::string& s) const { return s; }
  std::string operator()(int v) const { return std::to_string(v); }
  std::string operator()(double v) const { return engine::Format("{0}", {v}); }
  std::string operator()(float v) const { return Real(v); }
  std::string operator()(bool v) const { return v ? "True" : "False"; }
  std::string operator()(engine::Vector2 v) const { return "(" + Real(v.x) + ", " + Real(v.y) + ")"; }
  std::string operator()(engine::Vector3 v) const {
    return "(" + Real(v.x) + ", " + Real(v.y) + ", " + Real(v.z) + ")";
  }
  std::string operator()(const DMValue::CallBack&) const { return "CallBack"; }
  std::string operator()(const std::vector<DMValue::CallBack>& v) const {
    return "CallBack[" + std::to_string(v.size()) + "]";
  }
  std::string operator()(const std::vector<std::string>& v) const {
    return "String[" + std::to_string(v.size()) + "]";
  }
};

}  // namespace

std::string DMValue::ToString() const { return std::visit(Describe{}, value_); }

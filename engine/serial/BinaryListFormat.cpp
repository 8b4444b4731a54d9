/*
 * Turns a list of strings or of 64-bit date values into one binary object graph and back. Both
 * Write overloads push the same sequence through a Writer: header, list class record, item array,
 * end byte, then zero padding. Read walks that order with a Reader whose failure flag is sticky,
 * so a helper can read several fields and test ok() once before using them. ReadListClass settles
 * the element kind and item count, which decide how the array is read. Each helper starts where
 * the previous one stopped, so the calls cannot be reordered.
 */
#include "engine/serial/BinaryListFormat.h"

#include <cstring>
#include <map>
#include <string_view>

namespace engine {
namespace {

constexpr std::string_view kTextListType =
    "System.Collections.Generic.List`1[[System.String, mscorlib, Version=4.0.0.0, Culture=neutral, "
    "PublicKeyToken=b77a5c561934e089]]";
constexpr std::string_view kDateTimeListType =
    "System.Collections.Generic.List`1[[System.DateTime, mscorlib, Version=4.0.0.0, Culture=neutral, "
    "PublicKeyToken=b77a5c561934e089]]";
// Read matches just this much of the type name, so a graph naming another mscorlib version is
// still accepted. The closing comma keeps out longer type names that merely begin with
// System.String.
constexpr std::string_view kTextListPrefix = "System.Collections.Generic.List`1[[System.String,";
constexpr std::string_view kDateTimeListPrefix = "System.Collections.Generic.List`1[[System.DateTime,";

// The first byte of a record, which decides the layout of what follows. A run of nulls holds its
// count in one byte under tag 13 and in four under tag 14.
enum Record : uint8_t {
  kHeader = 0,
  kSystemClassWithMembersAndTypes = 4,
  kObjectString = 6,
  kMemberReference = 9,
  kObjectNull = 10,
  kMessageEnd = 11,
  kObjectNullMultiple256 = 13,
  kObjectNullMultiple = 14,
  kArraySinglePrimitive = 15,
  kArraySingleString = 17,
};
// The declared type of a class member. ReadListClass accepts kPrimitive, kStringArray and
// kPrimitiveArray and returns nothing for the rest.
enum BinaryType : uint8_t { kPrimitive = 0, kString = 1, kObject = 2, kSystemClass = 3, kClass = 4,
                            kObjectArray = 5, kStringArray = 6, kPrimitiveArray = 7 };
enum PrimitiveType : uint8_t { kInt32 = 8, kDateTime = 13 };

class Writer {
 public:
  void Byte(uint8_t b) { out.push_back(b); }
  void Int32(int32_t v) { Raw(&v, 4); }
  void Int64(int64_t v) { Raw(&v, 8); }
  // The length goes first, seven bits per byte with the lowest bits leading, and the top bit says
  // that another byte follows. A length of 200 becomes C8 01; an empty string still writes one
  // zero byte, hence the do-while.
  void String(std::string_view s) {
    uint32_t n = static_cast<uint32_t>(s.size());
    do {
      uint8_t b = n & 0x7F;
      n >>= 7;
      Byte(n ? (b | 0x80) : b);
    } while (n);
    Raw(s.data(), s.size());
  }
  std::vector<uint8_t> out;

 private:
  // The format is little-endian, as is every machine the game runs on.
  void Raw(const void* p, std::size_t n) {
    auto b = static_cast<const uint8_t*>(p);
    out.insert(out.end(), b, b + n);
  }
};

// Cursor over a byte vector it does not own, so the vector must outlive it. After the first failed
// read every later one yields zero or an empty string and the position stays put.
class Reader {
 public:
  explicit Reader(const std::vector<uint8_t>& bytes) : data_(bytes) {}
  bool ok() const { return ok_; }
  // Zero after a failure, so a length check against it also rejects a broken stream.
  std::size_t remaining() const { return ok_ ? data_.size() - pos_ : 0; }
  uint8_t Byte() {
    uint8_t b = 0;
    Raw(&b, 1);
    return b;
  }
  int32_t Int32() {
    int32_t v = 0;
    Raw(&v, 4);
    return v;
  }
  int64_t Int64() {
    int64_t v = 0;
    Raw(&v, 8);
    return v;
  }
  std::string String() {
    uint32_t n = 0;
    // Undoes Writer::String's length: C8 01 gives 72 + (1 << 7) = 200. A failed Byte returns 0,
    // which has no continuation bit and so ends the loop.
    for (int shift = 0; shift < 35; shift += 7) {
      uint8_t b = Byte();
      n |= static_cast<uint32_t>(b & 0x7F) << shift;
      if (!(b & 0x80)) break;
      // A 32-bit length fits in five bytes; a fifth that still asks for more is malformed.
      if (shift == 28) ok_ = false;
    }
    if (!ok_ || n > remaining()) {
      ok_ = false;
      return {};
    }
    // data() rather than &data_[pos_]: an empty text may end the buffer, and indexing there is out of range.
    std::string s(reinterpret_cast<const char*>(data_.data()) + pos_, n);
    pos_ += n;
    return s;
  }
  void Fail() { ok_ = false; }

 private:
  void Raw(void* p, std::size_t n) {
    // pos_ never passes the end, so the subtraction cannot wrap, whereas pos_ + n could.
    if (!ok_ || n > data_.size() - pos_) {
      ok_ = false;
      return;
    }
    std::memcpy(p, &data_[pos_], n);
    pos_ += n;
  }
  const std::vector<uint8_t>& data_;
  std::size_t pos_ = 0;
  bool ok_ = true;
};

void WriteHeader(Writer& w) {
  w.Byte(kHeader);
  w.Int32(1);   // root object id
  w.Int32(-1);  // header id
  w.Int32(1);   // major version
  w.Int32(0);   // minor version
}

void WriteListClass(Writer& w, std::string_view type, uint8_t itemsType, int32_t size) {
  w.Byte(kSystemClassWithMembersAndTypes);
  w.Int32(1);
  w.String(type);
  w.Int32(3);
  w.String("_items");
  w.String("_size");
  w.String("_version");
  w.Byte(itemsType);
  w.Byte(kPrimitive);
  w.Byte(kPrimitive);
  // Extra type information follows the three type bytes in member order, for primitive kinds only.
  // A string array has none, so a text list goes straight to the two kInt32 bytes.
  if (itemsType == kPrimitiveArray) w.Byte(kDateTime);
  w.Byte(kInt32);
  w.Byte(kInt32);
  // Member values start here. The reference points forward to the array record that Write emits
  // next under id 2.
  w.Byte(kMemberReference);
  w.Int32(2);     // the item array's object id
  w.Int32(size);  // _size
  w.Int32(size);  // _version
}

// The writer's memory stream hands out its whole buffer, grown from 256 bytes by doubling.
std::vector<uint8_t> WithStreamTail(std::vector<uint8_t> bytes) {
  // 300 bytes are padded to 512, while exactly 256 stay at 256.
  std::size_t capacity = 256;
  while (capacity < bytes.size()) capacity *= 2;
  bytes.resize(capacity, 0);
  return bytes;
}

struct ListClass {
  bool isText = false;
  int32_t itemsRef = 0;
  // Stays negative unless a _size member is read, which makes a class without one fail the final
  // check.
  int32_t size = -1;
};

std::optional<ListClass> ReadListClass(Reader& r) {
  if (r.Byte() != kSystemClassWithMembersAndTypes) return std::nullopt;
  r.Int32();
  std::string type = r.String();
  ListClass list;
  if (type.starts_with(kTextListPrefix)) {
    list.isText = true;
  } else if (!type.starts_with(kDateTimeListPrefix)) {
    return std::nullopt;
  }
  int32_t count = r.Int32();
  if (!r.ok() || count != 3) return std::nullopt;
  // Braced initialisers run left to right, so these reads follow stream order.
  std::string names[3] = {r.String(), r.String(), r.String()};
  uint8_t types[3] = {r.Byte(), r.Byte(), r.Byte()};
  for (int i = 0; i < 3; ++i) {
    if (types[i] == kPrimitive || types[i] == kPrimitiveArray) {
      // Only primitive kinds carry this extra byte; reading it for a string array would shift
      // everything after it.
      uint8_t p = r.Byte();
      bool expected = names[i] == "_items" ? p == kDateTime : p == kInt32;
      if (!expected) return std::nullopt;
    } else if (types[i] != kStringArray) {
      return std::nullopt;
    }
  }
  // Values come in the order of the names, which need not be the order Write uses.
  for (int i = 0; i < 3; ++i) {
    if (names[i] == "_items") {
      if (types[i] != (list.isText ? kStringArray : kPrimitiveArray)) return std::nullopt;
      uint8_t rec = r.Byte();
      if (rec == kMemberReference) {
        list.itemsRef = r.Int32();
      } else if (rec != kObjectNull) {
        return std::nullopt;
      }
    } else if (names[i] == "_size" && types[i] == kPrimitive) {
      list.size = r.Int32();
    } else if (names[i] == "_version" && types[i] == kPrimitive) {
      r.Int32();
    } else {
      return std::nullopt;
    }
  }
  if (!r.ok() || list.size < 0) return std::nullopt;
  return list;
}

// A stored list is a few short ids; repeated references must not make a small text expand
// into an unbounded allocation.
constexpr std::size_t kMaxTextBytes = 1 << 20;

std::optional<BinaryListFormat::TextList> ReadTextItems(Reader& r, int32_t size) {
  r.Int32();  // object id
  int32_t length = r.Int32();
  // size is not negative here, so length < size also throws out negative lengths before the cast.
  // The bound by remaining bytes keeps a tiny input from claiming a huge array.
  if (!r.ok() || length < size || static_cast<std::size_t>(length) > r.remaining()) return std::nullopt;
  std::vector<std::string> items;
  std::map<int32_t, std::string> byId;
  std::size_t textBytes = 0;
  while (static_cast<int32_t>(items.size()) < length) {
    uint8_t rec = r.Byte();
    if (rec == kObjectString) {
      int32_t id = r.Int32();
      items.push_back(r.String());
      byId[id] = items.back();
    } else if (rec == kMemberReference) {
      auto it = byId.find(r.Int32());
      if (it == byId.end()) return std::nullopt;
      // Only repeats are counted, because a string read in full is already bounded by the input.
      textBytes += it->second.size();
      if (textBytes > kMaxTextBytes) return std::nullopt;
      items.push_back(it->second);
    } else if (rec == kObjectNull || rec == kObjectNullMultiple256 || rec == kObjectNullMultiple) {
      int32_t nulls = rec == kObjectNull ? 1 : rec == kObjectNullMultiple256 ? r.Byte() : r.Int32();
      // A null becomes an empty string, and a run may not overshoot the array: with 5 slots and 3
      // filled, at most 2 nulls fit.
      if (nulls < 0 || nulls > length - static_cast<int32_t>(items.size())) return std::nullopt;
      items.insert(items.end(), static_cast<std::size_t>(nulls), std::string());
    } else {
      return std::nullopt;
    }
    if (!r.ok()) return std::nullopt;
  }
  // Slots past size are the list's spare capacity and are dropped.
  items.resize(static_cast<std::size_t>(size));
  return items;
}

std::optional<BinaryListFormat::DateTimeList> ReadDateTimeItems(Reader& r, int32_t size) {
  r.Int32();  // object id
  int32_t length = r.Int32();
  uint8_t primitive = r.Byte();
  // Each value takes 8 bytes, so 25 bytes left allow at most 3 values. This is checked before
  // anything is allocated.
  if (!r.ok() || primitive != kDateTime || length < size || static_cast<std::size_t>(length) > r.remaining() / 8)
    return std::nullopt;
  BinaryListFormat::DateTimeList items;
  for (int32_t i = 0; i < length; ++i) items.push_back(r.Int64());
  items.resize(static_cast<std::size_t>(size));
  return items;
}

}  // namespace

std::vector<uint8_t> BinaryListFormat::Write(const TextList& list) {
  Writer w;
  WriteHeader(w);
  WriteListClass(w, kTextListType, kStringArray, static_cast<int32_t>(list.size()));
  w.Byte(kArraySingleString);
  w.Int32(2);
  w.Int32(static_cast<int32_t>(list.size()));
  // Ids 1 and 2 belong to the list and its array. Each string gets its own id and is written in
  // full, even when it repeats.
  int32_t id = 3;
  for (const std::string& s : list) {
    w.Byte(kObjectString);
    w.Int32(id++);
    w.String(s);
  }
  w.Byte(kMessageEnd);
  return WithStreamTail(std::move(w.out));
}

std::vector<uint8_t> BinaryListFormat::Write(const DateTimeList& list) {
  Writer w;
  WriteHeader(w);
  WriteListClass(w, kDateTimeListType, kPrimitiveArray, static_cast<int32_t>(list.size()));
  w.Byte(kArraySinglePrimitive);
  w.Int32(2);
  w.Int32(static_cast<int32_t>(list.size()));
  w.Byte(kDateTime);
  for (int64_t v : list) w.Int64(v);
  w.Byte(kMessageEnd);
  return WithStreamTail(std::move(w.out));
}

std::optional<BinaryListFormat::List> BinaryListFormat::Read(const std::vector<uint8_t>& bytes) {
  Reader r(bytes);
  if (r.Byte() != kHeader) return std::nullopt;
  int32_t root = r.Int32();
  r.Int32();
  int32_t major = r.Int32();
  int32_t minor = r.Int32();
  if (!r.ok() || major != 1 || minor != 0) return std::nullopt;
  auto listClass = ReadListClass(r);
  if (!listClass || root != 1) return std::nullopt;
  std::optional<List> result;
  // A null _items leaves the reference at 0; no array record follows then, and only an empty list
  // makes sense.
  if (listClass->itemsRef == 0) {
    if (listClass->size != 0) return std::nullopt;
    result = listClass->isText ? List(TextList{}) : List(DateTimeList{});
  } else {
    uint8_t rec = r.Byte();
    if (listClass->isText && rec == kArraySingleString) {
      if (auto items = ReadTextItems(r, listClass->size)) result = std::move(*items);
    } else if (!listClass->isText && rec == kArraySinglePrimitive) {
      if (auto items = ReadDateTimeItems(r, listClass->size)) result = std::move(*items);
    }
  }
  // The end byte is required even when the items were read well. Looking no further is what lets
  // the zero padding through.
  if (!result || r.Byte() != kMessageEnd || !r.ok()) return std::nullopt;
  return result;
}

}  // namespace engine

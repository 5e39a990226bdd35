// Just enough of a JSON reader to read the checker's output back: objects,
// arrays, strings (with their escapes), numbers, true, false and null.
#pragma once

#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace quillon::testing {

// kind tells which one of the other fields holds the value; the rest keep their defaults, and Null
// uses none of them.
struct Json {
  enum class Kind { Null, Bool, Number, String, Array, Object } kind = Kind::Null;
  bool boolean = false;
  double number = 0;
  std::string text;
  std::vector<Json> items;
  std::map<std::string, Json> members;

  // at() throws std::out_of_range for an absent key, and also when the value is not an object,
  // since members is then empty.
  const Json& operator[](const std::string& key) const { return members.at(key); }
  const Json& operator[](size_t i) const { return items.at(i); }
};

// Recursive descent over one shared cursor, i_. Value() only peeks at an opening brace, bracket or
// quote, so Object(), Array() and String() consume it themselves.
class JsonReader {
 public:
  explicit JsonReader(std::string_view text) : s_(text) {}

  Json Document() {
    Json v = Value();
    Blanks();
    if (i_ != s_.size()) throw std::runtime_error("text after the value");
    return v;
  }

 private:
  void Blanks() {
    while (i_ < s_.size() && (s_[i_] == ' ' || s_[i_] == '\n' || s_[i_] == '\r' || s_[i_] == '\t'))
      ++i_;
  }
  char Next() {
    if (i_ >= s_.size()) throw std::runtime_error("unexpected end");
    return s_[i_++];
  }
  void Expect(char c) {
    Blanks();
    if (Next() != c) throw std::runtime_error(std::string("expected ") + c);
  }
  bool Word(std::string_view w) {
    // substr() shortens near the end of the text, so a cut-off word simply fails to match, and the
    // cursor stays put for the next attempt.
    if (s_.substr(i_, w.size()) != w) return false;
    i_ += w.size();
    return true;
  }

  Json Value() {
    Blanks();
    Json v;
    // At the end of the text the '\0' matches no branch, and std::stod then throws on an empty
    // string.
    const char c = i_ < s_.size() ? s_[i_] : '\0';
    if (c == '{') return Object();
    if (c == '[') return Array();
    if (c == '"') {
      v.kind = Json::Kind::String;
      v.text = String();
    } else if (Word("true") || Word("false")) {
      v.kind = Json::Kind::Bool;
      // Both words end in 'e'; the letter before it is 'u' in true and 's' in false.
      v.boolean = s_[i_ - 1] == 'e' && s_[i_ - 2] == 'u';
    } else if (Word("null")) {
    } else {
      size_t used = 0;
      v.kind = Json::Kind::Number;
      // used is how many characters the number took: for "12,3" it is 2, leaving i_ on the comma.
      v.number = std::stod(std::string(s_.substr(i_, 32)), &used);
      i_ += used;
    }
    return v;
  }

  std::string String() {
    Expect('"');
    std::string r;
    for (char c = Next(); c != '"'; c = Next()) {
      if (static_cast<unsigned char>(c) < 0x20) throw std::runtime_error("raw control character");
      if (c != '\\') {
        r += c;
        continue;
      }
      const char e = Next();
      if (e == 'u') {
        const unsigned code = std::stoul(std::string(s_.substr(i_, 4)), nullptr, 16);
        i_ += 4;
        if (code < 0x80) {
          r += static_cast<char>(code);
        } else if (code < 0x800) {
          // Two UTF-8 bytes: 00e9 becomes C3 A9.
          r += static_cast<char>(0xC0 | (code >> 6)), r += static_cast<char>(0x80 | (code & 0x3F));
        } else {
          // Three UTF-8 bytes: 20ac becomes E2 82 AC.
          r += static_cast<char>(0xE0 | (code >> 12)),
              r += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
          r += static_cast<char>(0x80 | (code & 0x3F));
        }
      } else {
        r += e == 'n' ? '\n' : e == 't' ? '\t' : e == 'r' ? '\r' : e;
      }
    }
    return r;
  }

  Json Array() {
    Json v;
    v.kind = Json::Kind::Array;
    Expect('[');
    Blanks();
    // The loop below reads a value before it looks for a bracket, so an empty array has to return
    // here.
    if (i_ < s_.size() && s_[i_] == ']') return ++i_, v;
    do v.items.push_back(Value());
    while (Blanks(), Next() == ',');
    // Next() has already consumed the character that ended the loop, hence i_ - 1.
    if (s_[i_ - 1] != ']') throw std::runtime_error("expected ]");
    return v;
  }

  Json Object() {
    Json v;
    v.kind = Json::Kind::Object;
    Expect('{');
    Blanks();
    if (i_ < s_.size() && s_[i_] == '}') return ++i_, v;
    do {
      Blanks();
      std::string key = String();
      Expect(':');
      // A repeated key keeps its last value.
      v.members[key] = Value();
    } while (Blanks(), Next() == ',');
    if (s_[i_ - 1] != '}') throw std::runtime_error("expected }");
    return v;
  }

  // A view, not a copy: the text must outlive the reader.
  std::string_view s_;
  size_t i_ = 0;
};

}  // namespace quillon::testing

#include "checker/baseline.h"

#include <algorithm>
#include <cstdint>

#include "ldraw/model.h"
#include "toolkit/path_text.h"

namespace quillon::checker {
namespace {

// The little of JSON a report holds: objects, arrays, strings, numbers,
// true, false and null. Only the diagnostics' strings are kept.
class JsonScanner {
 public:
  explicit JsonScanner(std::string_view text) : s_(text) {}

  bool Report(std::vector<std::map<std::string, std::string>>& diagnostics) {
    Blank();
    if (!Take('{')) return false;
    bool found = false;
    for (bool first = true;; first = false) {
      Blank();
      if (Take('}')) break;
      if (!first && !(Take(',') && (Blank(), true))) return false;
      std::string key;
      if (!String(key) || !(Blank(), Take(':'))) return false;
      Blank();
      if (key == "diagnostics") {
        found = true;
        if (!Diagnostics(diagnostics)) return false;
      } else if (!Skip()) {
        return false;
      }
    }
    Blank();
    return found && pos_ == s_.size();
  }

 private:
  bool Diagnostics(std::vector<std::map<std::string, std::string>>& out) {
    if (!Take('[')) return false;
    for (bool first = true;; first = false) {
      Blank();
      if (Take(']')) return true;
      if (!first && !(Take(',') && (Blank(), true))) return false;
      std::map<std::string, std::string>& d = out.emplace_back();
      if (!Take('{')) return false;
      for (bool firstMember = true;; firstMember = false) {
        Blank();
        if (Take('}')) break;
        if (!firstMember && !(Take(',') && (Blank(), true))) return false;
        std::string key, value;
        if (!String(key) || !(Blank(), Take(':'))) return false;
        Blank();
        if (Peek() == '"') {
          if (!String(value)) return false;
          d[key] = value;
        } else if (!Skip()) {
          return false;
        }
      }
    }
  }

  bool Skip() {
    Blank();
    const char c = Peek();
    if (c == '"') {
      std::string ignored;
      return String(ignored);
    }
    if (c == '{' || c == '[') {
      const char close = c == '{' ? '}' : ']';
      ++pos_;
      for (bool first = true;; first = false) {
        Blank();
        if (Take(close)) return true;
        if (!first && !(Take(',') && (Blank(), true))) return false;
        if (c == '{') {
          std::string key;
          if (!String(key) || !(Blank(), Take(':'))) return false;
        }
        if (!Skip()) return false;
      }
    }
    const size_t start = pos_;
    while (pos_ < s_.size() &&
           std::string_view("+-.0123456789eEtrufalsn").find(s_[pos_]) != std::string_view::npos)
      ++pos_;
    return pos_ > start;
  }

  bool String(std::string& out) {
    if (!Take('"')) return false;
    while (pos_ < s_.size()) {
      const char c = s_[pos_++];
      if (c == '"') return true;
      if (c != '\\') {
        out += c;
        continue;
      }
      if (pos_ >= s_.size()) return false;
      const char e = s_[pos_++];
      switch (e) {
        case 'n': out += '\n'; break;
        case 't': out += '\t'; break;
        case 'r': out += '\r'; break;
        case 'b': out += '\b'; break;
        case 'f': out += '\f'; break;
        case 'u': {
          uint32_t code = 0;
          if (!Hex4(code)) return false;
          if (code >= 0xD800 && code < 0xDC00 && s_.substr(pos_, 2) == "\\u") {
            pos_ += 2;
            uint32_t low = 0;
            if (!Hex4(low)) return false;
            code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
          }
          Utf8(code, out);
          break;
        }
        default: out += e;
      }
    }
    return false;
  }

  bool Hex4(uint32_t& code) {
    if (pos_ + 4 > s_.size()) return false;
    for (int i = 0; i < 4; ++i) {
      const char h = s_[pos_++];
      const int v = h >= '0' && h <= '9'   ? h - '0'
                    : h >= 'a' && h <= 'f' ? h - 'a' + 10
                    : h >= 'A' && h <= 'F' ? h - 'A' + 10
                                           : -1;
      if (v < 0) return false;
      code = code * 16 + static_cast<uint32_t>(v);
    }
    return true;
  }

  static void Utf8(uint32_t c, std::string& out) {
    if (c < 0x80) {
      out += static_cast<char>(c);
    } else if (c < 0x800) {
      out += static_cast<char>(0xC0 | (c >> 6));
      out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
      out += static_cast<char>(0xE0 | (c >> 12));
      out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
      out += static_cast<char>(0xF0 | (c >> 18));
      out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
      out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (c & 0x3F));
    }
  }

  void Blank() {
    while (pos_ < s_.size() &&
           (s_[pos_] == ' ' || s_[pos_] == '\n' || s_[pos_] == '\r' || s_[pos_] == '\t'))
      ++pos_;
  }
  char Peek() const { return pos_ < s_.size() ? s_[pos_] : 0; }
  bool Take(char c) {
    if (Peek() != c) return false;
    ++pos_;
    return true;
  }

  std::string_view s_;
  size_t pos_ = 0;
};

// A name's bytes from "file_bytes" hexadecimal; nothing when it is not that.
std::optional<std::string> FromHex(const std::string& hex) {
  if (hex.size() % 2) return std::nullopt;
  std::string bytes;
  for (size_t i = 0; i < hex.size(); i += 2) {
    int v = 0;
    for (size_t k = i; k < i + 2; ++k) {
      const char h = hex[k];
      const int d = h >= '0' && h <= '9' ? h - '0' : h >= 'a' && h <= 'f' ? h - 'a' + 10 : -1;
      if (d < 0) return std::nullopt;
      v = v * 16 + d;
    }
    bytes += static_cast<char>(v);
  }
  return bytes;
}

}  // namespace

std::optional<Baseline> Baseline::Read(const std::string& path, std::string& error) {
  std::string text;
  if (!ldraw::ReadWholeFile(path, text, error)) return std::nullopt;
  std::vector<std::map<std::string, std::string>> diagnostics;
  if (!JsonScanner(text).Report(diagnostics)) {
    error = "not a JSON report of quillon-check";
    return std::nullopt;
  }
  Baseline b;
  for (auto& d : diagnostics) {
    std::string file = d["file"];
    if (const auto bytes = d.find("file_bytes"); bytes != d.end()) {
      const std::optional<std::string> exact = FromHex(bytes->second);
      if (!exact) {
        error = "a file_bytes that is not hexadecimal";
        return std::nullopt;
      }
      file = *exact;
    }
    ++b.known_[{FileNameKey(file), d["code"], d["message"]}];
  }
  return b;
}

void Baseline::Remove(std::vector<FileResult>& results, RunFindings& run) const {
  std::map<Key, size_t> left = known_;
  const auto seen = [&](const ldraw::Diagnostic& d) {
    const auto it = left.find({FileNameKey(d.file), d.code, d.message});
    if (it == left.end() || it->second == 0) return false;
    --it->second;
    return true;
  };
  for (FileResult& r : results)
    if (r.report) std::erase_if(r.report->diagnostics, seen);
  std::erase_if(run.diagnostics, seen);
}

}  // namespace quillon::checker

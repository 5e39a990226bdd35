#include "settings/ini_file.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <chrono>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <limits>
#include <system_error>
#include <unordered_map>
#include <unordered_set>

#include "settings/ini_text.h"
#include "toolkit/atomic_file.h"
#include "toolkit/file_access.h"
#include "toolkit/file_lock.h"
#include "toolkit/path_text.h"

namespace quillon {
namespace {

namespace fs = std::filesystem;
using initext::EqualsIgnoringCase;
using initext::TrimBlanks;

constexpr std::string_view kMisuseTitle = "ZXIni Logic Error";
constexpr std::string_view kDeviceSection = "386ENH";
constexpr std::string_view kDeviceKey = "device";

enum class Loaded { Text, Missing, Bad };

// Why a file that reads as Bad is no settings file.
constexpr std::string_view kNotSettings = "it cannot be read as a settings file";

// Reads a whole INI file. Missing: there is no such file (it reads as empty).
// Bad: it cannot be read, is no regular file, or is no INI text; `why`, when
// given, then says so.
Loaded LoadText(const std::string& path, std::string& text, std::string* why = nullptr) {
  if (why) *why = kNotSettings;
  text.clear();
  // Non-blocking, so that a FIFO in the file's place cannot hang the program.
  const int fd = OpenForReading(path);
  if (fd < 0) return errno == ENOENT ? Loaded::Missing : Loaded::Bad;
  FileFacts info;
  if (ExamineOpenFile(fd, info) != 0 || info.kind != FileKind::Regular ||
      info.size > initext::kMaxTextBytes) {
    CloseFile(fd);
    return Loaded::Bad;
  }
  text.reserve(static_cast<std::size_t>(info.size));
  char buffer[65536];
  bool ok = true;
  for (;;) {
    const long n = ReadFrom(fd, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      ok = false;
      break;
    }
    if (n == 0) break;
    text.append(buffer, static_cast<std::size_t>(n));
    if (text.size() > initext::kMaxTextBytes) {
      ok = false;
      break;
    }
  }
  CloseFile(fd);
  if (!ok || !initext::IsUsableText(text)) {
    // Another kind of file in the settings file's place (a link to one, say).
    if (const auto line = ok ? initext::FirstForeignLine(text) : std::nullopt; line && why)
      *why +=
          ": its line " + std::to_string(*line) + " is not a section, a key, a comment or blank";
    text.clear();
    return Loaded::Bad;
  }
  return Loaded::Text;
}

// Every write is a read, an edit and a write under one lock, taken on a lock
// file beside the file: programs sharing the file never lose each other's
// writes. Where no lock file can be made, the write goes on without it.
std::string LockPathOf(const std::string& path) { return path + ".lock"; }

std::string CannotWrite(const std::string& path, std::string_view why) {
  return "cannot write " + path + ": " + std::string(why);
}

// A failed write: 0, with why in `error`.
int16_t Failed(std::string& error, const std::string& path, std::string_view why) {
  error = CannotWrite(path, why);
  return 0;
}

// Reads the file, edits its text and writes the result back atomically.
// `edit` returns the new text, or nullopt to refuse. When `backup` is given,
// the old text is first written there. Returns 1 on success (also when the
// edit changes nothing, which writes nothing), 0 on failure with the file as
// it was and `error` saying why.
template <typename Edit>
int16_t EditFile(const std::string& path, std::chrono::milliseconds lockWait, Edit edit,
                 std::string& error, const std::string* backup = nullptr) {
  const FileLock lock(LockPathOf(path), lockWait);
  if (lock.Busy()) return Failed(error, path, LockPathOf(path) + " is held by another program");
  std::string text, why;
  const Loaded loaded = LoadText(path, text, &why);
  if (loaded == Loaded::Bad) return Failed(error, path, why);
  const std::optional<std::string> edited = edit(text);
  if (!edited || !initext::IsUsableText(*edited))
    return Failed(error, path, "the change would not leave a settings file");
  if (*edited == text) return 1;
  // A read-only file is refused before any backup of it is made.
  if (loaded == Loaded::Text) {
    if (const int refused = RefusalToWrite(path))
      return Failed(error, path, std::strerror(refused));
  }
  if (backup && loaded == Loaded::Text && !WriteFileAtomically(*backup, text, error)) return 0;
  return WriteFileAtomically(path, *edited, error) ? 1 : 0;
}

int16_t CountResult(std::size_t count) {
  return static_cast<int16_t>(
      std::min<std::size_t>(count, static_cast<std::size_t>(std::numeric_limits<int16_t>::max())));
}

std::string UpperAscii(std::string_view text) {
  std::string upper(text);
  for (char& c : upper) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return upper;
}

std::string LowerAscii(std::string_view text) {
  std::string lower(text);
  for (char& c : lower) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return lower;
}

// A whole number, optionally signed, that fits 16 bits.
std::optional<int16_t> ParseInteger(std::string_view text) {
  if (!text.empty() && text.front() == '+') {
    text.remove_prefix(1);
    if (!text.empty() && text.front() == '-') return std::nullopt;
  }
  int16_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
  return value;
}

template <typename Number>
std::string NumberText(Number value) {
  char buffer[64];
  std::to_chars_result result{};
  if (std::isfinite(value) && std::trunc(value) == value && std::fabs(value) < 1e15) {
    result = std::to_chars(buffer, buffer + sizeof buffer, static_cast<long long>(value));
  } else {
    result = std::to_chars(buffer, buffer + sizeof buffer, value);
  }
  return std::string(buffer, result.ptr);
}

// A device entry's name: the value before any ";" comment, trimmed.
std::string_view DeviceOf(std::string_view value) {
  return TrimBlanks(value.substr(0, value.find(';')));
}

std::string_view LeafOf(std::string_view device) {
  const std::size_t slash = device.find_last_of("\\/");
  return slash == std::string_view::npos ? device : device.substr(slash + 1);
}

bool IsValidDevice(std::string_view device) {
  return !device.empty() && initext::IsValidValue(device) &&
         device.find(';') == std::string_view::npos;
}

}  // namespace

std::string GeneralNumberText(double value) { return NumberText(value); }
std::string GeneralNumberText(float value) { return NumberText(value); }

IniFile::IniFile(PlatformServices& services) : services_(services) {}

void IniFile::SetFile(std::string_view name) {
  const std::string_view trimmed = TrimBlanks(name);
  const std::string given = trimmed.empty() ? std::string("WIN.INI") : std::string(trimmed);
  const std::string folder = services_.SettingsFolder();
  const std::string folderSlash = folder.empty() || folder.back() == '/' ? folder : folder + "/";
  const bool bare = given.find('/') == std::string::npos;
  path_ = bare ? folderSlash + given : given;

  const std::size_t slash = path_.rfind('/');
  const std::string leaf = slash == std::string::npos ? path_ : path_.substr(slash + 1);
  const std::string dir = slash == std::string::npos ? std::string() : path_.substr(0, slash + 1);
  // A usable name names a file: not the folder alone (nor any path ending in
  // "/", "." or ".."), and a bare name needs a folder to go in.
  const bool namesFolder = !folder.empty() && (path_ == folder || path_ == folderSlash);
  const bool placeless = bare && folder.empty();
  fileRegistered_ =
      IsPlainFileName(leaf) && path_.find('\0') == std::string::npos && !namesFolder && !placeless;
  mode_ = 0;
  if (fileRegistered_) {
    mode_ = 2;
    if (!folder.empty() && dir == folderSlash) {
      if (EqualsIgnoringCase(leaf, "WIN.INI")) mode_ = 0;
      if (EqualsIgnoringCase(leaf, "SYSTEM.INI")) mode_ = 1;
    }
  }
  section_.clear();
  sectionRegistered_ = false;
}

void IniFile::SetSection(std::string_view name) {
  if (!fileRegistered_) {
    Report("File, Let Section");
    return;
  }
  section_ = std::string(TrimBlanks(name));
  sectionRegistered_ = !section_.empty();
}

std::string IniFile::Section() const { return sectionRegistered_ ? section_ : std::string(); }

void IniFile::Register(std::string_view file, std::string_view section) {
  SetFile(file);
  SetSection(section);
}

void IniFile::Report(std::string_view context) {
  services_.ShowMessage("Ini File has not been registered! (" + std::string(context) + ")",
                        kMisuseTitle, MessageIcon::Exclamation);
}

void IniFile::Apply(std::optional<std::string_view> section, std::optional<std::string_view> file) {
  if (file) SetFile(*file);
  if (section) SetSection(*section);
}

bool IniFile::SectionReady(std::string_view context) {
  if (sectionRegistered_) return true;
  Report(context);
  return false;
}

bool IniFile::SystemIniReady(std::string_view context) {
  if (fileRegistered_ && mode_ == 1) return true;
  Report(context);
  return false;
}

std::optional<std::string> IniFile::Lookup(std::string_view key) {
  if (!initext::IsValidKey(key) || !initext::IsValidSectionName(section_)) return std::nullopt;
  std::string text;
  if (LoadText(path_, text) != Loaded::Text) return std::nullopt;
  return initext::FindValue(text, section_, key);
}

int16_t IniFile::Refuse(std::string_view section, std::string_view key) {
  writeError_ = CannotWrite(path_, "[" + std::string(section) + "] " + std::string(key) +
                                       " or its value would break the file's lines");
  return 0;
}

int16_t IniFile::Store(std::string_view key, std::string_view value) {
  if (!initext::IsValidKey(key) || !initext::IsValidValue(value) ||
      !initext::IsValidSectionName(section_)) {
    return Refuse(section_, key);
  }
  return Edit([&](const std::string& text) -> std::optional<std::string> {
    return initext::SetValue(text, section_, key, value);
  });
}

int16_t IniFile::Remove(std::string_view key) {
  if (!initext::IsValidKey(key) || !initext::IsValidSectionName(section_))
    return Refuse(section_, key);
  return Edit([&](const std::string& text) -> std::optional<std::string> {
    return initext::DeleteKey(text, section_, key);
  });
}

template <typename Change>
int16_t IniFile::Edit(Change change, const std::string* backup) {
  writeError_.clear();
  return EditFile(path_, lockWait_, change, writeError_, backup);
}

bool IniFile::ValidEntries(const std::vector<IniEntry>& entries) {
  for (const IniEntry& entry : entries) {
    if (!initext::IsValidKey(entry.key) || !initext::IsValidValue(entry.value) ||
        !initext::IsValidSectionName(entry.section))
      return Refuse(entry.section, entry.key);
  }
  return true;
}

int16_t IniFile::PutStrings(const std::vector<IniEntry>& entries, bool onlyMissing) {
  if (!fileRegistered_) {
    Report("File, PutStrings");
    return 0;
  }
  if (!ValidEntries(entries)) return 0;
  return Edit([&](const std::string& text) -> std::optional<std::string> {
    // Each section's keys are read once, and keys new to a section go in
    // together, so that a big file is not searched once for every key.
    struct Keys {
      std::unordered_set<std::string> stored, valued;
    };
    std::unordered_map<std::string, Keys> known;
    auto keysOf = [&](const IniEntry& entry) -> Keys& {
      auto [keys, first] = known.try_emplace(LowerAscii(TrimBlanks(entry.section)));
      if (first) {
        for (const auto& [key, value] : initext::SectionEntries(text, entry.section)) {
          keys->second.stored.insert(LowerAscii(key));
          if (!value.empty()) keys->second.valued.insert(LowerAscii(key));
        }
      }
      return keys->second;
    };
    std::string edited = text;
    std::string newSection;
    std::vector<std::pair<std::string, std::string>> newKeys;
    auto addNewKeys = [&] {
      if (!newKeys.empty()) edited = initext::AddEntries(edited, newSection, newKeys);
      newKeys.clear();
    };
    for (const IniEntry& entry : entries) {
      Keys& keys = keysOf(entry);
      const std::string key = LowerAscii(TrimBlanks(entry.key));
      if (onlyMissing && keys.valued.count(key) != 0) continue;
      if (!entry.value.empty()) keys.valued.insert(key);
      if (keys.stored.insert(key).second) {
        if (!newKeys.empty() && !EqualsIgnoringCase(newSection, entry.section)) addNewKeys();
        newSection = entry.section;
        newKeys.emplace_back(entry.key, entry.value);
        continue;
      }
      addNewKeys();
      edited = initext::SetValue(edited, entry.section, entry.key, entry.value);
    }
    addNewKeys();
    return edited;
  });
}

std::string IniFile::Entry(std::string_view key) { return GetString(key, defaultEntry_); }

int16_t IniFile::SetEntry(std::string_view key, const IniValue& value) {
  struct Writer {
    IniFile& ini;
    std::string_view key;
    int16_t operator()(std::monostate) const { return 0; }
    int16_t operator()(std::nullptr_t) const { return ini.DeleteEntry(key); }
    int16_t operator()(int16_t v) const { return ini.PutInteger(key, v); }
    int16_t operator()(int32_t v) const { return ini.PutString(key, std::to_string(v)); }
    int16_t operator()(float v) const { return ini.PutString(key, GeneralNumberText(v)); }
    int16_t operator()(double v) const { return ini.PutString(key, GeneralNumberText(v)); }
    int16_t operator()(bool v) const { return ini.PutBoolean(key, v); }
    int16_t operator()(const std::string& v) const { return ini.PutString(key, v); }
  };
  return std::visit(Writer{*this, key}, value);
}

int16_t IniFile::IntegerEntry(std::string_view key) { return GetInteger(key, 0); }

int16_t IniFile::SetIntegerEntry(std::string_view key, std::optional<int16_t> value) {
  return value ? PutInteger(key, *value) : DeleteEntry(key);
}

std::string IniFile::GetString(std::string_view key, std::string_view defaultText,
                               std::optional<std::string_view> section,
                               std::optional<std::string_view> file) {
  Apply(section, file);
  if (!SectionReady("Section, GetString")) return std::string();
  const std::optional<std::string> value = Lookup(key);
  return value ? *value : std::string(defaultText);
}

int16_t IniFile::PutString(std::string_view key, std::string_view value,
                           std::optional<std::string_view> section,
                           std::optional<std::string_view> file) {
  Apply(section, file);
  if (!SectionReady("Section, PutString")) return 0;
  return Store(key, value);
}

int16_t IniFile::PutInteger(std::string_view key, int16_t value,
                            std::optional<std::string_view> section,
                            std::optional<std::string_view> file) {
  Apply(section, file);
  if (!SectionReady("Section, PutInteger")) return 0;
  return Store(key, std::to_string(value));
}

int16_t IniFile::PutBoolean(std::string_view key, bool value,
                            std::optional<std::string_view> section,
                            std::optional<std::string_view> file) {
  Apply(section, file);
  if (!SectionReady("Section, PutBoolean")) return 0;
  return Store(key, value ? "True" : "False");
}

int16_t IniFile::GetInteger(std::string_view key, int16_t defaultValue,
                            std::optional<std::string_view> section,
                            std::optional<std::string_view> file) {
  Apply(section, file);
  if (!SectionReady("Section, GetInteger")) return 0;
  const std::optional<std::string> value = Lookup(key);
  if (!value) return defaultValue;
  return ParseInteger(*value).value_or(defaultValue);
}

bool IniFile::GetBoolean(std::string_view key, bool defaultValue,
                         std::optional<std::string_view> section,
                         std::optional<std::string_view> file) {
  Apply(section, file);
  if (!SectionReady("Section, GetBoolean")) return false;
  const std::optional<std::string> value = Lookup(key);
  const std::string text = value ? *value : (defaultValue ? "True" : "False");
  const std::string word = UpperAscii(TrimBlanks(text));
  return word == "YES" || word == "Y" || word == "TRUE" || word == "T" || word == "ON" ||
         word == "1" || word == "-1";
}

int16_t IniFile::ClearEntry(std::string_view key, std::optional<std::string_view> section,
                            std::optional<std::string_view> file) {
  Apply(section, file);
  if (!SectionReady("Section, ClearEntry")) return 0;
  return Store(key, "");
}

int16_t IniFile::DeleteEntry(std::string_view key, std::optional<std::string_view> section,
                             std::optional<std::string_view> file) {
  Apply(section, file);
  if (!SectionReady("Section, DeleteEntry")) return 0;
  return Remove(key);
}

int16_t IniFile::DeleteSection(std::optional<std::string_view> section) {
  Apply(section, std::nullopt);
  if (!SectionReady("Section, DeleteSection")) return 0;
  int16_t result = 0;
  if (initext::IsValidSectionName(section_)) {
    result = Edit([&](const std::string& text) -> std::optional<std::string> {
      return initext::DeleteSection(text, section_);
    });
  }
  section_.clear();
  sectionRegistered_ = false;
  return result;
}

int16_t IniFile::FlushCache() {
  if (!fileRegistered_) {
    Report("File, FlushCache");
    return 0;
  }
  return 1;
}

std::string IniFile::GetSectionEntries(std::optional<std::string_view> section) {
  Apply(section, std::nullopt);
  if (!SectionReady("Section, GetSectionEntries")) return std::string();
  std::string text;
  LoadText(path_, text);
  std::string names;
  for (const auto& entry : initext::SectionEntries(text, section_)) {
    if (!names.empty()) names += '\0';
    names += entry.first;
  }
  return names;
}

int16_t IniFile::GetSectionEntriesEx(std::vector<std::pair<std::string, std::string>>& table,
                                     std::optional<std::string_view> section) {
  if (!fileRegistered_) {
    Report("File, GetSectionEntriesEx");
    return 0;
  }
  Apply(section, std::nullopt);
  if (!SectionReady("Section, GetSectionEntries")) return 0;
  std::string text;
  LoadText(path_, text);
  table = initext::SectionEntries(text, section_);
  return CountResult(table.size());
}

std::string IniFile::GetSections() {
  if (!fileRegistered_) {
    Report("File, GetSections");
    return std::string();
  }
  std::string text;
  LoadText(path_, text);
  const std::vector<std::string> names = initext::SectionNames(text);
  if (names.empty()) return std::string(2, '\0');
  std::string joined;
  for (const std::string& name : names) {
    joined += name;
    joined += '\0';
  }
  joined += '\0';
  return joined;
}

int16_t IniFile::GetSectionsEx(std::vector<std::string>& list) {
  if (!fileRegistered_) {
    Report("File, GetSectionsEx");
    return 0;
  }
  std::string text;
  LoadText(path_, text);
  list = initext::SectionNames(text);
  return CountResult(list.size());
}

bool IniFile::SectionExists(std::optional<std::string_view> section) {
  const std::string current = Section();
  const std::string_view name = section ? TrimBlanks(*section) : std::string_view(current);
  if (!fileRegistered_ || name.empty()) {
    Report("Section, SectionExists");
    return false;
  }
  std::string text;
  LoadText(path_, text);
  for (const std::string& existing : initext::SectionNames(text)) {
    if (EqualsIgnoringCase(existing, name)) return true;
  }
  return false;
}

int16_t IniFile::islLoad(std::vector<std::pair<std::string, long>>& list,
                         std::optional<std::string_view> section) {
  list.clear();
  Apply(section, std::nullopt);
  if (!SectionReady("Section, GetInteger")) return 0;
  // One read of the file for the count and all the items.
  std::string text;
  LoadText(path_, text);
  std::unordered_map<std::string, std::string> values;
  for (auto& [key, value] : initext::SectionEntries(text, section_)) {
    values.emplace(LowerAscii(key), std::move(value));
  }
  const auto count = values.find("count");
  const int16_t wanted = count == values.end() ? 0 : ParseInteger(count->second).value_or(0);
  for (long i = 0; i < wanted; ++i) {
    const auto item = values.find("item" + std::to_string(i));
    list.emplace_back(item == values.end() ? std::string() : item->second, i);
  }
  return CountResult(list.size());
}

std::vector<std::string> IniFile::DeviceList() {
  std::string text;
  LoadText(path_, text);
  std::vector<std::string> devices;
  for (const std::string& value : initext::AllValues(text, kDeviceSection, kDeviceKey)) {
    const std::string_view device = DeviceOf(value);
    if (!device.empty()) devices.emplace_back(device);
  }
  return devices;
}

bool IniFile::SameDevice(std::string_view listed, std::string_view device) const {
  return useDevicePaths_ ? EqualsIgnoringCase(listed, device)
                         : EqualsIgnoringCase(LeafOf(listed), LeafOf(device));
}

int16_t IniFile::SysDevAdd(std::string_view device, std::optional<std::string_view> comment,
                           std::optional<std::string_view> backupExtension) {
  if (!SystemIniReady("Type, SysDevAdd")) return 0;
  const std::string_view name = TrimBlanks(device);
  if (!IsValidDevice(name) || (comment && !initext::IsValidValue(*comment))) return 0;
  std::string backup;
  if (backupExtension) {
    const std::string leaf = "System." + std::string(*backupExtension);
    if (!IsPlainFileName(leaf)) return 0;
    backup = NameOf(PathOf(path_).parent_path() / PathOf(leaf));
  }
  std::string line(name);
  if (comment) line += "    ;" + std::string(*comment);
  return Edit(
      [&](const std::string& text) -> std::optional<std::string> {
        for (const std::string& value : initext::AllValues(text, kDeviceSection, kDeviceKey)) {
          if (SameDevice(DeviceOf(value), name)) return text;
        }
        return initext::AppendEntry(text, kDeviceSection, kDeviceKey, line);
      },
      backupExtension ? &backup : nullptr);
}

int16_t IniFile::SysDevGetList(std::vector<std::string>& list) {
  if (!SystemIniReady("Type, SysDevGetList")) return 0;
  list = DeviceList();
  return CountResult(list.size());
}

bool IniFile::SysDevLoaded(std::string_view device) {
  if (!SystemIniReady("Type, SysDevLoaded")) return false;
  const std::string_view name = TrimBlanks(device);
  if (!IsValidDevice(name)) return false;
  for (const std::string& listed : DeviceList()) {
    if (SameDevice(listed, name)) return true;
  }
  return false;
}

int16_t IniFile::SysDevRemove(std::string_view device,
                              std::optional<std::string_view> backupExtension) {
  if (!SystemIniReady("Type, SysDevRemove")) return 0;
  const std::string_view name = TrimBlanks(device);
  if (!IsValidDevice(name)) return 0;
  std::string backup;
  if (backupExtension) {
    const std::string leaf = "System." + std::string(*backupExtension);
    if (!IsPlainFileName(leaf)) return 0;
    backup = NameOf(PathOf(path_).parent_path() / PathOf(leaf));
  }
  return Edit(
      [&](const std::string& text) -> std::optional<std::string> {
        return initext::DeleteEntriesIf(text, kDeviceSection, kDeviceKey,
                                        [&](std::string_view value) {
                                          return SameDevice(DeviceOf(value), name);
                                        });
      },
      backupExtension ? &backup : nullptr);
}

}  // namespace quillon

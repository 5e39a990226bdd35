#include "shell/startup.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <map>

#include "generation/numbers/number_text.h"
#include "panel/panel_errors.h"
#include "preview/launching.h"
#include "preview/preview_writer.h"
#include "preview/temp_files.h"
#include "saving/save_flow.h"
#include "settings/author_text.h"
#include "settings/default_settings.h"
#include "settings/ini_file.h"
#include "shell/chosen_line.h"
#include "shell/form_resize.h"
#include "shell/name_command.h"
#include "shell/settings_failure.h"
#include "toolkit/run_time_error.h"

namespace quillon {
namespace {

constexpr const char* kSettingsFile = "LDRAW.INI";
constexpr const char* kMainSection = "Quillon";
constexpr const char* kAuthorSection = "LDraw Add-On";
// The one option mark kept in the settings: "1" on, anything else off.

// Start-up and shutdown take each step on its own (RunStep): with errors
// captured a failing step is skipped silently; otherwise the first failure
// ends it all.

// The four window keys with the place values they stand for.
struct PlaceKey {
  const char* key;
  int WindowPlace::*value;
};
constexpr PlaceKey kPlaceKeys[] = {{"MainLeft", &WindowPlace::Left},
                                   {"MainTop", &WindowPlace::Top},
                                   {"MainWidth", &WindowPlace::Width},
                                   {"MainHeight", &WindowPlace::Height}};

// Window coordinates are stored as numbers in the locale's form, in twips.
std::optional<double> StoredNumber(Form1& form, const std::string& text) {
  return ReadNumber(text, LocaleDecimalSymbol(form.Services.LocaleQuarterText()));
}

int ReadTwips(Form1& form, const std::string& text) {
  const std::optional<double> v = StoredNumber(form, text);
  if (!v || !std::isfinite(*v) || std::fabs(*v) > std::numeric_limits<int>::max() / 2)
    throw RunTimeError("Type mismatch");
  return static_cast<int>(RoundWhole(*v));
}

using Defaults = std::vector<std::pair<std::string, std::string>>;

const Defaults kAuthorDefaults = {{"Author", kDefaultAuthor}};

// Writes the entries in one write of the file, saying so when it fails.
void WriteSettings(Form1& form, IniFile& ini, const std::vector<IniEntry>& entries,
                   bool onlyMissing, SettingsMoment moment) {
  if (entries.empty()) return;
  RunStep(form, [&] {
    if (ini.PutStrings(entries, onlyMissing) == 0 && !ini.WriteError().empty())
      ReportSettingsFailure(form, ini.WriteError(), moment);
  });
}

// A first start writes every missing key of both sections at once.
void WriteMissingDefaults(Form1& form, IniFile& ini, const Defaults& defaults) {
  std::vector<IniEntry> entries;
  for (const auto& [key, value] : defaults) entries.push_back({kMainSection, key, value});
  for (const auto& [key, value] : kAuthorDefaults) entries.push_back({kAuthorSection, key, value});
  WriteSettings(form, ini, entries, true, SettingsMoment::Start);
}

// A section's stored values, read from the file once: a big settings file is
// not read again for every key. Keys without regard to case, the first of each.
class StoredValues {
 public:
  StoredValues(IniFile& ini, const char* section) {
    std::vector<std::pair<std::string, std::string>> table;
    ini.GetSectionEntriesEx(table, section);
    for (auto& [key, value] : table) values_.emplace(Lower(key), std::move(value));
  }
  std::string Get(const std::string& key) const {
    const auto found = values_.find(Lower(key));
    return found == values_.end() ? std::string() : found->second;
  }

 private:
  static std::string Lower(std::string text) {
    for (char& c : text)
      if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return text;
  }
  std::map<std::string, std::string> values_;
};

// The stored value; the default when it is still missing because the file
// could not take it (unwritable, or not a settings file at all). Kept as
// start-up's value of the key.
std::string Setting(Form1& form, const StoredValues& stored, const Defaults& defaults,
                    const std::string& key) {
  std::string value = stored.Get(key);
  if (value.empty()) {
    for (const auto& [k, v] : defaults)
      if (k == key) value = v;
  }
  form.LoadedSettings[key] = value;
  return value;
}

void ReadWindowPlace(Form1& form, const StoredValues& ini, const Defaults& defaults) {
  for (const PlaceKey& place : kPlaceKeys) {
    const std::string designed = IntText(form.Window.*place.value);
    bool read = false;
    RunStep(form, [&] {
      form.Window.*place.value = ReadTwips(form, Setting(form, ini, defaults, place.key));
      read = true;
    });
    // A stored value that is no number stays in the file unless the window moves.
    if (!read) form.LoadedSettings[place.key] = designed;
  }
}

void ReadMainSettings(Form1& form, const StoredValues& ini, const Defaults& defaults) {
  RunStep(form, [&] { form.State.DataDir = Setting(form, ini, defaults, "DataDir"); });
  for (auto [key, box] : {std::pair{"CalculatorPath", &form.CalculatorPath},
                          std::pair{"TextEditorPath", &form.TextEditorPath},
                          std::pair{"RenderPath", &form.RenderPath}})
    RunStep(form, [&] { box->SetText(Setting(form, ini, defaults, key)); });
  // Any stored mark but "1" reads as off, and stays as it was unless changed.
  RunStep(form, [&] {
    form.mnuLibraryConventions.Checked =
        Setting(form, ini, defaults, kLibraryConventionsKey) == "1";
    form.LoadedSettings[kLibraryConventionsKey] = form.mnuLibraryConventions.Checked ? "1" : "0";
  });
  RunStep(form, [&] {
    form.mnuOlderNames.Checked = Setting(form, ini, defaults, kOlderNamesKey) == "1";
    form.LoadedSettings[kOlderNamesKey] = form.mnuOlderNames.Checked ? "1" : "0";
  });
  RunStep(form, [&] {
    form.mnuColourLines.Checked = Setting(form, ini, defaults, kColourLinesKey) == "1";
    form.LoadedSettings[kColourLinesKey] = form.mnuColourLines.Checked ? "1" : "0";
    form.RichTextBox.Coloured = form.mnuColourLines.Checked;
  });
}

void ReadAuthor(Form1& form, IniFile& ini) {
  RunStep(form, [&] { ini.SetSection(kAuthorSection); });
  const StoredValues stored(ini, kAuthorSection);
  // A stored author that cannot be one (a line break would put a command of
  // its own into every file) gives way to the default, and stays in the file
  // unless the user gives another.
  RunStep(form, [&] {
    const std::string author = Setting(form, stored, kAuthorDefaults, "Author");
    form.Author.SetText(IsUsableAuthor(author) ? author : kDefaultAuthor);
    form.LoadedSettings["Author"] = form.Author.Text();
  });
}

void FillNotes(Form1& form) {
  std::string notes = "Notes:\r\n";
  for (const char* line :
       {"Types that need work:",
        "Disc Negative: Ok for 16ths & 48ths, needs work for custom parts.",
        "Dish: no code yet, no standard made yet... and may go away or get renamed, or be a "
        "variant of a torus",
        "Torus: files where the ratio size is greater than .9999 do not have an established "
        "filename format yet."})
    notes += std::string(line) + "\r\n";
  form.NotesRichTextBox.SetText(notes);
}

// Start-up's value of the key (empty when start-up did not get to it).
const std::string& Loaded(Form1& form, const char* key) { return form.LoadedSettings[key]; }

// The key's entry when its value is not what start-up took.
void AddIfChanged(Form1& form, std::vector<IniEntry>& entries, const char* section, const char* key,
                  const std::string& value) {
  if (Loaded(form, key) != value) entries.push_back({section, key, value});
}

// What this window changed goes back in one write.
void WriteBackSettings(Form1& form, IniFile& ini) {
  std::vector<IniEntry> changed;
  for (const PlaceKey& place : kPlaceKeys) {
    RunStep(form, [&] {
      const int current = form.Window.*place.value;
      const std::optional<double> stored = StoredNumber(form, Loaded(form, place.key));
      if (!stored || *stored != current)
        changed.push_back({kMainSection, place.key, IntText(current)});
    });
  }
  RunStep(form, [&] {
    AddIfChanged(form, changed, kMainSection, "DataDir", form.State.DataDir);
    AddIfChanged(form, changed, kMainSection, "CalculatorPath", form.CalculatorPath.Text());
    AddIfChanged(form, changed, kMainSection, "TextEditorPath", form.TextEditorPath.Text());
    AddIfChanged(form, changed, kMainSection, "RenderPath", form.RenderPath.Text());
    AddIfChanged(form, changed, kMainSection, kLibraryConventionsKey,
                 form.mnuLibraryConventions.Checked ? "1" : "0");
    AddIfChanged(form, changed, kMainSection, kOlderNamesKey,
                 form.mnuOlderNames.Checked ? "1" : "0");
    AddIfChanged(form, changed, kMainSection, kColourLinesKey,
                 form.mnuColourLines.Checked ? "1" : "0");
    AddIfChanged(form, changed, kAuthorSection, "Author", form.Author.Text());
  });
  WriteSettings(form, ini, changed, false, SettingsMoment::Exit);
  // The program keeps nothing in a per-user store of its own here, so only
  // the settings file's section goes.
  if (form.OptionsMenuDeleteRegistrySettings.Checked)
    RunStep(form, [&] {
      if (ini.DeleteSection(kMainSection) == 0 && !ini.WriteError().empty())
        ReportSettingsFailure(form, ini.WriteError(), SettingsMoment::Exit);
    });
}

void CloseLaunchedPrograms(Form1& form) {
  if (form.State.ViewerProcessId != 0) RunStep(form, [&] { CloseViewer(form); });
  if (form.State.Editor1ProcessId != 0) RunStep(form, [&] { CloseEditor1(form); });
  if (form.State.Editor2ProcessId != 0) RunStep(form, [&] { CloseEditor2(form); });
}

void DeletePreviewFiles(Form1& form) {
  if (!form.RenderButton.Enabled) return;
  if (form.PreviewWrites) form.PreviewWrites->Finish();  // nothing is written after
  for (const std::string& path : {TempFilePath(form), ZoomFilePath(form)}) {
    RunStep(form, [&] {
      if (std::remove(path.c_str()) != 0) throw RunTimeError("File not found");
    });
  }
  // The viewer's chosen line, there only once a finding was chosen.
  std::remove(ChosenLineFilePath(form).c_str());
}

}  // namespace

// Keeps the window on the screen without changing its size, so a window
// wider than the screen ends with a negative left edge.
void KeepOnScreen(WindowPlace& place, const ScreenSize& screen) {
  if (place.Left < 0) place.Left = 0;
  if (place.Top < 0) place.Top = 0;
  if (place.Left + place.Width > screen.Width) place.Left = screen.Width - place.Width;
  if (place.Top + place.Height > screen.Height) place.Top = screen.Height - place.Height;
}

void FitOnScreen(WindowPlace& place, const ScreenSize& screen) {
  if (screen.Width > 0)
    place.Width = std::max(std::min(place.Width, screen.Width), kMinimumWindowWidth);
  if (screen.Height > 0)
    place.Height = std::max(std::min(place.Height, screen.Height), kMinimumWindowHeight);
  KeepOnScreen(place, screen);
}

void WireShellCommands(Form1& f) {
  f.FileMenuNew.Click = [&f] { FileMenuNew_Click(f); };
  f.FileMenuNewFromName.Click = [&f] { FileMenuNewFromName_Click(f); };
  f.FileMenuExit.Click = [&f] { FileMenuExit_Click(f); };
  f.ExitButton.Click = [&f] { ExitButton_Click(f); };
  f.OptionsMenuDeleteRegistrySettings.Click = [&f] { OptionsMenuDeleteRegistrySettings_Click(f); };
}

void Form_Load(Form1& form) {
  form.g_IniLDraw = std::make_shared<IniFile>(form.Services);
  IniFile& ini = *form.g_IniLDraw;
  RunStep(form, [&] {
    ini.SetFile(kSettingsFile);
    ini.SetSection(kMainSection);
  });
  const Defaults defaults = DefaultMainSettings(form.Services);
  WriteMissingDefaults(form, ini, defaults);
  const StoredValues stored(ini, kMainSection);
  ReadWindowPlace(form, stored, defaults);
  ReadMainSettings(form, stored, defaults);
  ReadAuthor(form, ini);
  FillNotes(form);
  form.NotesFrame.Left = form.NotesFrame.Top = 20;
  RunStep(form, [&] { FitOnScreen(form.Window, form.Services.Screen()); });
  RunStep(form, [&] { RemoveLeftPreviewFiles(form); });
  RunStep(form, [&] { InitialiseGeneration(form); });
}

void Form_Unload(Form1& form) {
  RunStep(form, [&] {
    FlushPreviewWrite(form);
    FinishPreviewWrites(form);
  });
  if (form.g_IniLDraw && !form.Minimised) WriteBackSettings(form, *form.g_IniLDraw);
  CloseLaunchedPrograms(form);
  DeletePreviewFiles(form);
}

void ExitButton_Click(Form1& form) { form.UnloadRequested = Form_QueryUnload(form); }
void FileMenuExit_Click(Form1& form) { form.UnloadRequested = Form_QueryUnload(form); }
void Close_click(Form1& form) { form.UnloadRequested = true; }
void FileMenuNew_Click(Form1& form) {
  if (Form_QueryUnload(form)) InitData(form);
}

void OptionsMenuDeleteRegistrySettings_Click(Form1& form) {
  form.OptionsMenuDeleteRegistrySettings.Checked = !form.OptionsMenuDeleteRegistrySettings.Checked;
}

}  // namespace quillon

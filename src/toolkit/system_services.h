// The platform services that are the same for every real program on this
// system: folders, the search path, launched programs, the clock and the
// locale's decimal symbol. The window and the command-line generator add the
// interactive parts (boxes, questions, the save dialog, the clipboard, the
// screen).
#pragma once

#include <optional>
#include <string>

#include "toolkit/child_processes.h"
#include "toolkit/file_lock.h"
#include "toolkit/platform_services.h"

namespace quillon {

class SystemServices : public PlatformServices {
 public:
  SystemServices() = default;
  ~SystemServices() override;
  SystemServices(const SystemServices&) = delete;
  SystemServices& operator=(const SystemServices&) = delete;

  int32_t StartProgram(std::string_view commandLine) override;
  bool CloseProgram(int32_t id) override;
  // Collects the started programs that have ended (see ChildProcesses).
  void CollectEndedPrograms() { children_.ReapEnded(); }

  std::string LocaleQuarterText() override;
  std::string ShortDateText() override;
  std::string TimeText() override;

  std::string ProgramFolder() override;
  std::string SettingsFolder() override;
  std::string PreviewFolder() override;
  int PreviewNumber() override;
  void RemoveLeftPreviewFiles(const std::function<std::vector<std::string>(int)>& filesOf) override;
  std::string DefaultDataFolder() override;
  std::string HomeFolder() override;
  bool ProgramOnPath(std::string_view name) override;

 private:
  ChildProcesses children_;
  std::optional<std::string> previewFolder_;
  bool freshPreviewFolder_ = false;  // made for this program alone, removed with it
  std::optional<int> previewNumber_;
  std::optional<FileLock> previewClaim_;
};

// 0.25 as the environment's locale writes it.
std::string LocaleQuarterFromEnvironment();
// The program's folder when the program may keep its files there: writable,
// and no folder of the system's.
bool IsOwnProgramFolder(const std::string& folder);

}  // namespace quillon

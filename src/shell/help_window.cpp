#include "shell/help_window.h"

#include <cstdint>
#include <exception>
#include <filesystem>
#include <fstream>

#include "shell/form_resize.h"

namespace quillon {
namespace {

namespace fs = std::filesystem;

bool IsFile(const fs::path& path) {
  std::error_code error;
  return fs::is_regular_file(path, error);
}

}  // namespace

std::string HelpFilePath(PlatformServices& services) {
  const std::string folder = services.ProgramFolder();
  for (const std::string& path :
       {folder + "/" + kHelpFileName, folder + "/../share/quillon/" + kHelpFileName}) {
    if (IsFile(path)) return path;
  }
  return {};
}

std::optional<std::string> ReadHelpFile(const std::string& path, std::size_t limit) {
  if (path.empty() || !IsFile(path)) return std::nullopt;
  std::error_code error;
  const std::uintmax_t size = fs::file_size(path, error);
  if (error || size > limit) return std::nullopt;
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::string text;
  text.reserve(static_cast<std::size_t>(size));
  // Checked again while reading, should the file grow meanwhile.
  char chunk[64 * 1024];
  while (in.read(chunk, sizeof chunk) || in.gcount() > 0) {
    const auto got = static_cast<std::size_t>(in.gcount());
    if (got > limit - text.size()) return std::nullopt;
    text.append(chunk, got);
  }
  if (in.bad()) return std::nullopt;
  return text;
}

void Form_Load(frmHelp& help, Form1& form) {
  // Each step may fail on its own and is then skipped without a word.
  try {
    help.HelpRichTextBox.RtfText = ReadHelpFile(HelpFilePath(form.Services)).value_or("");
  } catch (const std::exception&) {
    help.HelpRichTextBox.RtfText.clear();
  }
  help.Place = form.Window;
}

void Form_resize(frmHelp& help, Form1& form) {
  if (help.Minimised) return;
  try {
    EnforceMinimumSize(help.Place);
    HelpTextBox& box = help.HelpRichTextBox;
    const BoxSize size = FillingBoxSize(help.Place, help.ChromeWidth, help.ChromeHeight, box.Top);
    box.Width = size.Width;
    box.Height = size.Height;
  } catch (const std::exception&) {
    form.Services.ShowMessage("Error in Form Resize Function");
  }
}

}  // namespace quillon

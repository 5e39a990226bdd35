#include "win32/chosen_line_watch.h"

#include <filesystem>
#include <fstream>

#include "settings/viewer_place.h"
#include "shell/chosen_line.h"
#include "toolkit/file_access.h"
#include "win32/wide_text.h"

namespace quillon::win32 {
namespace {

constexpr UINT kPollMs = 200;

std::tuple<bool, unsigned long long, long long> StampOf(const std::string& path) {
  FileFacts facts;
  if (ExamineFile(path, facts) != 0) return {false, 0, 0};
  return {true, facts.identity, facts.modified};
}

}  // namespace

ChosenLineWatch::ChosenLineWatch(Dispatcher& dispatcher, Form1& form, HWND window)
    : dispatcher_(dispatcher), form_(form), window_(window), path_(ChosenLineFilePath(form)) {
  stamp_ = StampOf(path_);  // a choice of an earlier window is not this one's
  SetTimer(window_, kChosenLineTimer, kPollMs, nullptr);
}

ChosenLineWatch::~ChosenLineWatch() { KillTimer(window_, kChosenLineTimer); }

void ChosenLineWatch::Poll() {
  const auto stamp = StampOf(path_);
  if (stamp == stamp_ || !std::get<0>(stamp)) return;
  std::ifstream file(std::filesystem::path(Widen(path_)), std::ios::binary);
  char start[64] = {};
  file.read(start, sizeof start);
  const size_t line = ChosenLineIn(std::string_view(start, static_cast<size_t>(file.gcount())));
  // A choice made while a handler runs (a box is open) waits for the next tick.
  if (line == 0 || dispatcher_.Dispatch([this, line] { SelectOutputLine(form_, line); }))
    stamp_ = stamp;
}

}  // namespace quillon::win32

// The window's speed on a big run: OK on a 360-division whole tube torus until
// the whole text is shown, and typing into that text until the preview files
// hold it: one character, and twelve in quick succession; and how long the
// window is busy with a key that comes while the preview files of the one
// before are being written. Peak memory is reported with each.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <cstdlib>
#include <memory>

#include "../bench_checks.h"
#include "controls/text_search.h"
#include "gui/main_window.h"
#include "gui/output_view.h"
#include "gui/qt_services.h"
#include "panel/divisions_panel.h"
#include "preview/temp_files.h"
#include "shell/find_commands.h"
#include "shell/window_events.h"
#include "window/form1.h"

namespace {

using namespace quillon;
using namespace quillon::gui;

double PeakRssMegabytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

// A window set to Torus, custom 360 divisions, 4-4, Tube; boxes answered.
// Its record's events are wired as the window's own start wires them.
struct TorusWindow {
  TorusWindow() {
    WireWindowEvents(form);
    setenv("QUILLON_CONFIG_DIR", settings.path().toLocal8Bit().constData(), 1);
    QtServices::Hooks hooks;
    hooks.message = [](const std::string&, const std::string&) {};
    hooks.question = [](const std::string&, const std::string&) { return kAnswerNo; };
    services.SetHooks(hooks);
    services.SetPreviewFolder(preview.path().toStdString());
    window = std::make_unique<MainWindow>(form, services);
    window->Load();
    window->show();
    const MainControls& c = window->Controls();
    Choose(c.ComboType, 3);
    c.Divisions_VScroll->setValue(BarPosition(form.Divisions_VScroll, 360));
    Choose(c.ComboSegments, 3);
    Choose(c.ComboTorusType, 2);
  }

  static void Choose(QComboBox* list, int index) {
    list->setCurrentIndex(index);
    emit list->activated(index);
  }

  // OK, then the output box painted with the new text.
  void RunOk() {
    const MainControls& c = window->Controls();
    c.OkButton->click();
    c.RichTextBox->repaint();
  }

  QTemporaryDir settings, preview;
  QtServices services;
  Form1 form{services};
  std::unique_ptr<MainWindow> window;
};

// Made once for all benchmarks, gone before the application is.
std::unique_ptr<TorusWindow> shared;

TorusWindow& Shared() {
  if (!shared) shared = std::make_unique<TorusWindow>();
  return *shared;
}

void BM_OkToShownTorusText(benchmark::State& state) {
  TorusWindow& w = Shared();
  state.counters["maxrss_before_MB"] = PeakRssMegabytes();
  for (auto _ : state) w.RunOk();
  const OutputView* box = w.window->Controls().RichTextBox;
  const std::string& text = w.form.RichTextBox.Text();
  state.counters["text_MB"] = static_cast<double>(text.size()) / 1e6;
  state.counters["lines"] = static_cast<double>(std::count(text.begin(), text.end(), '\n'));
  state.counters["rows"] = static_cast<double>(box->RowCount());
  state.counters["shown"] = box->isVisible() && box->RowCount() > 1;
  state.counters["maxrss_MB"] = PeakRssMegabytes();
  RequireWork(state, text.size() > 30'000'000 && state.counters["shown"] != 0,
              "OK did not show the torus text");
}
BENCHMARK(BM_OkToShownTorusText)->Unit(benchmark::kMillisecond)->Iterations(3);

// Types `keys` characters as fast as they come, then waits until the preview
// file holds the last of them.
void TypeIntoTorusText(benchmark::State& state, int keys) {
  TorusWindow& w = Shared();
  if (w.form.RichTextBox.Text().empty()) w.RunOk();
  OutputView* box = w.window->Controls().RichTextBox;
  box->setFocus();
  size_t line40 = 0;
  for (int i = 0; i < 40; ++i) line40 = w.form.RichTextBox.Text().find('\n', line40) + 1;
  box->Select(line40, line40);
  const QString tempFile = QString::fromStdString(w.services.PreviewFolder()) + "/QLtemp.dat";
  FinishPreviewWrites(w.form);
  qint64 size = QFileInfo(tempFile).size();
  double afterLastKey = 0;  // ms from the last keystroke to the preview holding it
  for (auto _ : state) {
    for (int i = 0; i < keys; ++i) QTest::keyClick(box, Qt::Key_X);
    QElapsedTimer limit;
    limit.start();
    while (QFileInfo(tempFile).size() != size + keys && limit.elapsed() < 5000)
      QApplication::processEvents(QEventLoop::AllEvents, 5);
    afterLastKey += static_cast<double>(limit.nsecsElapsed()) / 1e6;
    if (!RequireWork(state, QFileInfo(tempFile).size() == size + keys,
                     "the preview file was not rewritten"))
      break;
    size += keys;
  }
  FinishPreviewWrites(w.form);
  state.counters["maxrss_MB"] = PeakRssMegabytes();
  state.counters["after_last_key_ms"] = afterLastKey / static_cast<double>(state.iterations());
}

void BM_TypedCharacterToPreviewFiles(benchmark::State& state) { TypeIntoTorusText(state, 1); }
BENCHMARK(BM_TypedCharacterToPreviewFiles)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5)
    ->UseRealTime();

void BM_TwelveQuickKeystrokesToPreviewFiles(benchmark::State& state) {
  TypeIntoTorusText(state, 12);
}
BENCHMARK(BM_TwelveQuickKeystrokesToPreviewFiles)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3)
    ->UseRealTime();

// A key while the preview files of the key before are under way: the time
// until the window is idle again (the key's own files then under way).
void BM_KeystrokeDuringPreviewWrite(benchmark::State& state) {
  TorusWindow& w = Shared();
  if (w.form.RichTextBox.Text().empty()) w.RunOk();
  OutputView* box = w.window->Controls().RichTextBox;
  box->setFocus();
  const size_t before = w.form.RichTextBox.Text().size();
  for (auto _ : state) {
    state.PauseTiming();
    FinishPreviewWrites(w.form);
    QTest::keyClick(box, Qt::Key_X);
    QApplication::processEvents();  // the files of this key are handed over
    state.ResumeTiming();
    QTest::keyClick(box, Qt::Key_X);
    QApplication::processEvents();
  }
  FinishPreviewWrites(w.form);
  state.counters["maxrss_MB"] = PeakRssMegabytes();
  RequireWork(state, w.form.RichTextBox.Text().size() == before + 2 * state.iterations(),
              "the keys did not reach the text");
}
BENCHMARK(BM_KeystrokeDuringPreviewWrite)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5)
    ->UseRealTime();

// Find from the start to the text's last line, through the window (the
// match then selected and scrolled to), with and without case.
void FindLastLine(benchmark::State& state, bool matchCase) {
  TorusWindow& w = Shared();
  if (w.form.RichTextBox.Text().empty()) w.RunOk();
  FindBar& bar = w.form.FindBar1;
  bar.FindWhat.SetText("0 end of file");
  bar.MatchCase = matchCase;
  for (auto _ : state) {
    state.PauseTiming();
    w.form.RichTextBox.SelStart = w.form.RichTextBox.SelLength = 0;
    state.ResumeTiming();
    w.window->Dispatch([&] { FindNext_Click(w.form); });
  }
  const std::string& text = w.form.RichTextBox.Text();
  const size_t line = LineNumberAt(text, static_cast<size_t>(w.form.RichTextBox.SelStart));
  state.counters["line"] = static_cast<double>(line);
  state.counters["lines"] = static_cast<double>(LineCount(text));
  state.counters["text_MB"] = static_cast<double>(text.size()) / 1e6;
  // The text ends with that line and an empty one.
  RequireWork(state, w.form.RichTextBox.SelLength > 0 && line + 2 >= LineCount(text),
              "Find did not select the last line");
}

void BM_FindLastLineMatchCase(benchmark::State& state) { FindLastLine(state, true); }
BENCHMARK(BM_FindLastLineMatchCase)->Unit(benchmark::kMillisecond)->Iterations(10);
void BM_FindLastLineAnyCase(benchmark::State& state) { FindLastLine(state, false); }
BENCHMARK(BM_FindLastLineAnyCase)->Unit(benchmark::kMillisecond)->Iterations(10);

// Replace All of a frequent word ("16", the colour of every quad) through the
// window, each taken back by Undo before the next; peak memory before and after.
void BM_ReplaceAllFrequentWord(benchmark::State& state) {
  TorusWindow& w = Shared();
  if (w.form.RichTextBox.Text().empty()) w.RunOk();
  FinishPreviewWrites(w.form);
  FindBar& bar = w.form.FindBar1;
  bar.FindWhat.SetText("16");
  bar.ReplaceWith.SetText("24");
  bar.MatchCase = bar.WholeWord = true;
  OutputView* box = w.window->Controls().RichTextBox;
  state.counters["replaced"] =
      static_cast<double>(FindAll(w.form.RichTextBox.Text(), "16", {true, true}).size());
  state.counters["maxrss_before_MB"] = PeakRssMegabytes();
  double undo = 0;
  const size_t before = w.form.RichTextBox.Text().size();
  bool replaced = true;
  for (auto _ : state) {
    w.window->Dispatch([&] { ReplaceAll_Click(w.form); });
    state.PauseTiming();
    // As long as before, and no "16" left.
    replaced = replaced && w.form.RichTextBox.Text().size() == before &&
               FindAll(w.form.RichTextBox.Text(), "16", {true, true}).empty();
    QElapsedTimer taken;
    taken.start();
    box->Undo();
    undo += static_cast<double>(taken.nsecsElapsed()) / 1e6;
    FinishPreviewWrites(w.form);
    state.ResumeTiming();
  }
  state.counters["undo_ms"] = undo / static_cast<double>(state.iterations());
  state.counters["maxrss_MB"] = PeakRssMegabytes();
  RequireWork(state, replaced && state.counters["replaced"] > 0, "Replace All replaced nothing");
}
BENCHMARK(BM_ReplaceAllFrequentWord)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

int main(int argc, char** argv) {
  if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  QApplication app(argc, argv);
  const int status = quillon::RunBenchmarks(argc, argv);
  shared.reset();
  return status;
}

// The edit-see-fix loop as a part author meets it: Quillon's window and
// quillon-view's window in one process, the viewer following the window's
// preview through its zoom file, as Render starts it. Each round is a hand
// edit of the output text (typing "0 " before a face line, which makes it a
// comment, or two Backspaces, which make it a face again), timed until the
// viewer has read the preview again and drawn the picture of it. A round
// counts only when the viewer's status names the face count the edit makes.
// Run under Xvfb.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <cstdlib>
#include <memory>

#include "../bench_checks.h"
#include "gui/main_window.h"
#include "gui/output_view.h"
#include "gui/qt_services.h"
#include "panel/divisions_panel.h"
#include "preview/temp_files.h"
#include "shell/window_events.h"
#include "viewer/offscreen_view.h"
#include "viewer/viewer_window.h"
#include "viewing/model_source.h"
#include "window/form1.h"

namespace {

using namespace quillon;

// Runs the event loop until `done`, or for at most `limitMs` (a benchmark
// that never gets there fails, it does not hang).
template <typename Done>
bool Await(Done done, int limitMs) {
  QElapsedTimer limit;
  limit.start();
  while (!done() && limit.elapsed() < limitMs)
    QApplication::processEvents(QEventLoop::AllEvents, 5);
  return done();
}

// The number the viewer's status line starts with: its face count.
long long FacesShown(const viewer::ViewerWindow& window) {
  const QString status = window.StatusText();
  const qsizetype blank = status.indexOf(' ');
  bool ok = false;
  const long long faces = blank > 0 ? status.left(blank).toLongLong(&ok) : -1;
  return ok && status.mid(blank + 1).startsWith("face") ? faces : -1;
}

// Quillon's window after OK on a run set by `choose`, and a viewer window
// on its zoom file, drawn once.
struct Loop {
  template <typename Choose>
  explicit Loop(Choose choose) {
    WireWindowEvents(form);
    setenv("QUILLON_CONFIG_DIR", settings.path().toLocal8Bit().constData(), 1);
    gui::QtServices::Hooks hooks;
    hooks.message = [](const std::string&, const std::string&) {};
    hooks.question = [](const std::string&, const std::string&) { return kAnswerNo; };
    services.SetHooks(hooks);
    services.SetPreviewFolder(preview.path().toStdString());
    window = std::make_unique<gui::MainWindow>(form, services);
    window->Load();
    window->show();
    // Active, as the window a hand types into is: the boxes see the focus
    // come and go.
    window->activateWindow();
    // A window that never becomes active shows in the run's checks below.
    static_cast<void>(QTest::qWaitForWindowActive(window.get()));
    choose(window->Controls(), form);
    // Clicked as a hand clicks it: the box left behind takes its value.
    QTest::mouseClick(window->Controls().OkButton, Qt::LeftButton);
    FinishPreviewWrites(form);

    viewer =
        std::make_unique<viewer::ViewerWindow>(ZoomFilePath(form),
                                               viewer::MakeModelSource(std::nullopt),
                                               viewer::RenderOptions{}, viewer::ViewPreset::Iso);
    QObject::connect(viewer.get(), &viewer::ViewerWindow::Reloaded, [this] {
      const long long now = FacesShown(*viewer);
      if (now != faces) readAt = round.nsecsElapsed();
      faces = now;
      ++readings;
    });
    QObject::connect(&viewer->View(), &viewer::ViewWidget::Drawn, [this] {
      if (drawnFaces != faces) drawnAt = round.nsecsElapsed();
      drawnFaces = faces;
    });
    faces = FacesShown(*viewer);  // the window reads its file as it is made
    viewer->resize(800, 600);
    viewer->show();
    Await([this] { return drawnFaces > 0; }, 30000);
    generatedFaces = drawnFaces;
    window->activateWindow();  // the author types into Quillon's window, the viewer beside it
    static_cast<void>(QTest::qWaitForWindowActive(window.get()));

    // The first face line of the body: the one the rounds comment out and back.
    const std::string& text = form.RichTextBox.Text();
    for (size_t at = text.find('\n'); at != std::string::npos; at = text.find('\n', at + 1))
      if (text.compare(at + 1, 2, "4 ") == 0 || text.compare(at + 1, 2, "3 ") == 0) {
        faceLine = at + 1;
        break;
      }
  }

  static void Choose(QComboBox* list, int index) {
    list->setCurrentIndex(index);
    emit list->activated(index);
  }

  // One hand edit in the output box; true once the viewer has drawn the
  // face count it makes.
  bool Edit() {
    gui::OutputView* box = window->Controls().RichTextBox;
    box->setFocus();
    const QString preview = QString::fromStdString(TempFilePath(form));
    const qint64 size = QFileInfo(preview).size();
    writtenAt = -1;
    round.start();
    readings = 0;
    const bool comment = !commented;
    if (comment) {
      box->Select(faceLine, faceLine);
      QTest::keyClicks(box, "0 ");
    } else {
      box->Select(faceLine + 2, faceLine + 2);
      QTest::keyClick(box, Qt::Key_Backspace);
      QTest::keyClick(box, Qt::Key_Backspace);
    }
    commented = comment;
    const long long expected = generatedFaces - (commented ? 1 : 0);
    const bool shown = Await(
        [&] {
          // Seen between the loop's turns: to within their few milliseconds.
          if (writtenAt < 0 && QFileInfo(preview).size() != size) writtenAt = round.nsecsElapsed();
          return drawnFaces == expected;
        },
        10000);
    if (!shown) return false;
    written.push_back(static_cast<double>(writtenAt) / 1e6);
    readingsBeforePicture.push_back(readings);
    read.push_back(static_cast<double>(readAt) / 1e6);
    drawn.push_back(static_cast<double>(drawnAt) / 1e6);
    return true;
  }

  QTemporaryDir settings, preview;
  gui::QtServices services;
  Form1 form{services};
  std::unique_ptr<gui::MainWindow> window;
  std::unique_ptr<viewer::ViewerWindow> viewer;
  long long faces = -1;       // the count the last reading showed
  long long drawnFaces = -1;  // that of the last picture drawn
  long long generatedFaces = -1;
  size_t faceLine = std::string::npos;
  bool commented = false;
  // Each round's clock, from the edit's first key: when the preview file
  // held the edit, when the viewer had read it, and when it had drawn it, in ms.
  QElapsedTimer round;
  qint64 writtenAt = -1, readAt = 0, drawnAt = 0;
  int readings = 0;  // the viewer's readings in this round
  std::vector<double> written, read, drawn, readingsBeforePicture, readingsAfter;
};

double Median(std::vector<double> values) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  const size_t half = values.size() / 2;
  return values.size() % 2 ? values[half] : (values[half - 1] + values[half]) / 2;
}

void EditToPicture(benchmark::State& state, Loop& loop) {
  if (!RequireWork(state, loop.generatedFaces > 0 && loop.faceLine != std::string::npos,
                   "the viewer never drew the generated preview"))
    return;
  for (auto _ : state) {
    if (!RequireWork(state, loop.Edit(), "the viewer never drew the edited preview")) break;
    state.SetIterationTime(loop.drawn.back() / 1e3);
    // The next round starts from a quiet window: no write or reading left
    // (a reading after the picture is counted, not timed).
    FinishPreviewWrites(loop.form);
    const int before = loop.readings;
    QElapsedTimer quiet;
    quiet.start();
    while (quiet.elapsed() < 200) QApplication::processEvents(QEventLoop::AllEvents, 5);
    loop.readingsAfter.push_back(loop.readings - before);
  }
  // Medians of the rounds, as the means Google Benchmark prints would let a
  // slow round under load weigh in.
  state.counters["written_median_ms"] = Median(loop.written);
  state.counters["read_median_ms"] = Median(loop.read);
  state.counters["drawn_median_ms"] = Median(loop.drawn);
  state.counters["drawn_max_ms"] =
      loop.drawn.empty() ? 0 : *std::max_element(loop.drawn.begin(), loop.drawn.end());
  state.counters["readings_to_picture"] = Median(loop.readingsBeforePicture);
  state.counters["readings_after"] = Median(loop.readingsAfter);
  state.counters["faces"] = static_cast<double>(loop.generatedFaces);
  state.counters["text_bytes"] = static_cast<double>(loop.form.RichTextBox.Text().size());
}

void BM_EditToPictureRing3(benchmark::State& state) {
  Loop loop([](const gui::MainControls& c, Form1&) {
    Loop::Choose(c.ComboType, 1);  // Ring
    QTest::mouseClick(c.Size_TextBox, Qt::LeftButton);
    c.Size_TextBox->selectAll();
    QTest::keyClicks(c.Size_TextBox, "3");
  });
  if (RequireWork(state, loop.form.RichTextBox.Text().find("ring3.dat") != std::string::npos,
                  "OK did not make a ring of size 3"))
    EditToPicture(state, loop);
}
BENCHMARK(BM_EditToPictureRing3)->Unit(benchmark::kMillisecond)->Iterations(21)->UseManualTime();

// Torus, 4-4, Tube, at `divisions`.
void TorusLoop(benchmark::State& state, int divisions) {
  Loop loop([&](const gui::MainControls& c, Form1& form) {
    Loop::Choose(c.ComboType, 3);
    c.Divisions_VScroll->setValue(BarPosition(form.Divisions_VScroll, divisions));
    Loop::Choose(c.ComboSegments, 3);
    Loop::Choose(c.ComboTorusType, 2);
  });
  EditToPicture(state, loop);
}

void BM_EditToPictureTorus48(benchmark::State& state) { TorusLoop(state, 48); }
BENCHMARK(BM_EditToPictureTorus48)->Unit(benchmark::kMillisecond)->Iterations(21)->UseManualTime();

// The largest text the panel allows: 36.7 MB.
void BM_EditToPictureTorus360(benchmark::State& state) { TorusLoop(state, 360); }
BENCHMARK(BM_EditToPictureTorus360)->Unit(benchmark::kMillisecond)->Iterations(7)->UseManualTime();

}  // namespace

int main(int argc, char** argv) {
  QSurfaceFormat::setDefaultFormat(viewer::ViewerSurfaceFormat());
  QApplication app(argc, argv);
  return quillon::RunBenchmarks(argc, argv);
}

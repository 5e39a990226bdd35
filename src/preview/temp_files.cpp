#include "preview/temp_files.h"

#include <fcntl.h>
#include <unistd.h>
#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <initializer_list>
#include <string_view>

#include "generation/numbers/number_text.h"
#include "generation/run/output_lines.h"
#include "generation/types/primitive_types.h"
#include "panel/panel_errors.h"
#include "panel/panel_numbers.h"
#include "preview/origin_marker_files.h"
#include "preview/preview_writer.h"
#include "toolkit/atomic_file.h"
#include "toolkit/run_time_error.h"

namespace quillon {
namespace {

constexpr double kMarkerScale = 1 + 1.0 / 8;

// The first window's file name as window `number`'s: "QLtemp.dat" for
// window 1, "QLtemp-2.dat" for window 2.
std::string NumberedName(std::string_view name, int number) {
  if (number <= 1) return std::string(name);
  const size_t dot = name.rfind('.');
  return std::string(name.substr(0, dot)) + "-" + std::to_string(number) +
         std::string(name.substr(dot));
}

std::string WindowsOwn(Form1& form, std::string_view name) {
  return NumberedName(name, form.Services.PreviewNumber());
}

// Numbers in the platform's general form with the locale's separator.
std::string LocaleNumber(Form1& form, double v) {
  return NumberText(v, LocaleDecimalSymbol(form.Services.LocaleQuarterText()));
}

// The setting's decimal symbol becomes the point, as LDraw wants it.
std::string DotFormatted(Form1& form, const std::string& text) {
  const std::string& symbol = form.DecimalSymbol.Text();
  if (symbol.empty() || symbol == ".") return text;
  return FindAndReplace(text, symbol, ".");
}

std::string DotNumber(Form1& form, double v) { return DotFormatted(form, LocaleNumber(form, v)); }

// A uniformly scaled include line: "1 16  0 0 0  V 0 0  0 V 0  0 0 V  file".
std::string ScaledInclude(const std::string& v, std::string_view file) {
  return "1 16  0 0 0  " + v + " 0 0  0 " + v + " 0  0 0 " + v + "  " + std::string(file) + "\r\n";
}

// The major circle, the tube circle, the origin and the tube's centre point.
std::string TorusMarkers(Form1& form, double size) {
  const std::string s = DotFormatted(form, form.Size_TextBox.Text());
  const std::string v = DotNumber(form, std::max(kMarkerScale * (size + 1), kMarkerScale));
  const std::string t = DotNumber(form, size * 0.5);
  return "1  9  0 0 0  1 0 0  0 1 0  0 0 1  4-4edge.dat\r\n"
         "1 12  1 0 0  " +
         s + " 0 0  0 0 " + s +
         "  0 1 0  4-4edge.dat\r\n"
         "\r\n" +
         ScaledInclude(v, "zerobase.dat") + "1 12  1 0 0  " + t + " 0 0  0 " + t + " 0  0 0 " + t +
         "  point.dat\r\n";
}

// Reference geometry marking the origin and the primitive's size.
std::string OriginLines(Form1& form) {
  const double size = ReadNumberOrFail(form, form.Size_TextBox.Text());
  switch (form.State.PrimType) {
    case kRing:
    case kCone: return ScaledInclude(DotNumber(form, kMarkerScale * (size + 1)), "zerobase.dat");
    case kTorus:
    case kTorusMixed: return TorusMarkers(form, size);
    default: return ScaledInclude(DotNumber(form, kMarkerScale * size), "zerobase.dat");
  }
}

// Writes the file whole (see WritePreviewFile). The content comes in
// pieces, so that the output text is not copied to be written with what
// follows it.
void WriteInPlace(const std::string& path, std::initializer_list<std::string_view> pieces) {
  if (std::optional<std::string> error = WritePreviewFile(path, pieces)) throw RunTimeError(*error);
}

std::string ZoomFileText(Form1& form) {
  const ScrollBar& bar = form.Render_Vscroll;
  const std::string f = LocaleNumber(form, std::pow(2.0, bar.Max() - bar.Value() - 10));
  return "0 time-stamp: " + form.Services.ShortDateText() + " " + form.Services.TimeText() +
         "\r\n0 Author: Quillon\r\n" + ScaledInclude(f, WindowsOwn(form, kTempFileName)) +
         "0\r\n\r\n";
}

}  // namespace

std::string TempFilePath(Form1& form) {
  return form.Services.PreviewFolder() + "/" + WindowsOwn(form, kTempFileName);
}
std::string ZoomFilePath(Form1& form) {
  return form.Services.PreviewFolder() + "/" + WindowsOwn(form, kZoomFileName);
}

namespace {

// A failure of a write in the background shows as its function's would.
void ShowBackgroundFailure(Form1& form) {
  if (!form.PreviewWrites) return;
  if (std::optional<PreviewWriter::Failure> failure = form.PreviewWrites->TakeFailure())
    Capture(form, failure->failure, [&] { throw RunTimeError(failure->error); });
}

// WriteTempFile for an edit: the files are handed to the background writer.
void WriteTempFileLater(Form1& form) {
  if (!form.PreviewFilesEnabled || form.RichTextBox.Text().empty()) return;
  ShowBackgroundFailure(form);
  std::string origin;
  const bool ready = Capture(form, "Error in WriteTempFile Function", [&] {
    form.TempFile1TextBox.SetText(TempFilePath(form));
    if (form.OptionsMenuDisplayOrigin.Checked) origin = OriginLines(form);
    WriteMissingMarkerFiles(form.Services.PreviewFolder());
  });
  if (!ready) return;
  std::vector<PreviewWriter::File> files;
  files.push_back({TempFilePath(form), form.RichTextBox.Share(), "\r\n" + origin,
                   "Error in WriteTempFile Function"});
  const bool zoomReady = Capture(form, "Error in WriteTempFile2 Function", [&] {
    form.TempFile2TextBox.SetText(ZoomFilePath(form));
    files.push_back(
        {ZoomFilePath(form), nullptr, ZoomFileText(form), "Error in WriteTempFile2 Function"});
  });
  if (!zoomReady) files.resize(1);
  form.PreviewWrites->Write(std::move(files));
}

}  // namespace

void FinishPreviewWrites(Form1& form) {
  if (!form.PreviewWrites) return;
  form.PreviewWrites->Finish();
  ShowBackgroundFailure(form);
}

void WriteTempFile(Form1& form) {
  form.PreviewWritePending = false;  // this write takes in every edit so far
  if (!form.PreviewFilesEnabled || form.RichTextBox.Text().empty()) return;
  FinishPreviewWrites(form);
  const bool written = Capture(form, "Error in WriteTempFile Function", [&] {
    const std::string path = TempFilePath(form);
    form.TempFile1TextBox.SetText(path);
    const std::string origin = form.OptionsMenuDisplayOrigin.Checked ? OriginLines(form) : "";
    WriteInPlace(path, {form.RichTextBox.Text(), "\r\n", origin});
    WriteMissingMarkerFiles(form.Services.PreviewFolder());
  });
  if (written) WriteTempFile2(form);
}

void WriteTempFile2(Form1& form) {
  if (!form.PreviewFilesEnabled || form.RichTextBox.Text().empty()) return;
  FinishPreviewWrites(form);
  Capture(form, "Error in WriteTempFile2 Function", [&] {
    const std::string path = ZoomFilePath(form);
    form.TempFile2TextBox.SetText(path);
    WriteInPlace(path, {ZoomFileText(form)});
  });
}

void RichTextBox_Change(Form1& form) {
  if (!form.RichTextBox.Visible || form.PreviewWritePending) return;
  form.PreviewWritePending = true;
  form.Services.RunWhenIdle([&form] { FlushPreviewWrite(form); });
}

void FlushPreviewWrite(Form1& form) {
  if (!form.PreviewWritePending) return;
  form.PreviewWritePending = false;
  if (!form.RichTextBox.Visible) return;
  if (form.PreviewWrites)
    WriteTempFileLater(form);
  else
    WriteTempFile(form);
}

void Render_Vscroll_Change(Form1& form) { WriteTempFile2(form); }

void RemoveLeftPreviewFiles(Form1& form) {
  if (!form.PreviewFilesEnabled) return;
  const std::string folder = form.Services.PreviewFolder();
  form.Services.RemoveLeftPreviewFiles([&folder](int number) {
    std::vector<std::string> files;
    for (const char* name : {kTempFileName, kZoomFileName}) {
      files.push_back(folder + "/" + NumberedName(name, number));
      files.push_back(PartFilePath(files.back()));  // a write the end cut short
    }
    return files;
  });
}

}  // namespace quillon

/*
 * Both functions read the requested file through a model source made from the request's library
 * and face limit, and turn the outcome into messages and an exit code. CheckCommand writes the
 * report to `out`, while ModelToDraw hands the model on. A failed reading gives a message on `err`
 * and kExitNoFile in either.
 */
#include "viewing/view_commands.h"

#include <ostream>

#include "viewing/model_source.h"

namespace quillon::viewer {

int CheckCommand(const ViewRequest& request, std::ostream& out, std::ostream& err) {
  std::string error;
  std::optional<ldraw::Model> model =
      MakeModelSource(request.library, request.maxFaces)->Read(request.file, error, false);
  if (!model) {
    err << "quillon-view: " << request.file << ": " << error << '\n';
    return kExitNoFile;
  }
  const ldraw::Report& report = model->report;
  out << ldraw::CountsLine(request.file, report.counts) << '\n';
  for (const std::string& name : report.generated) out << "generated: " << name << '\n';
  out << ldraw::DiagnosticsText(report, request.file)
      << ldraw::SummaryLine(1, report.Errors(), report.Warnings()) << '\n';
  return report.Clean() ? kExitClean : kExitFindings;
}

std::optional<ldraw::Model> ModelToDraw(const ViewRequest& request, std::ostream& err,
                                        int& exitCode) {
  std::string error;
  std::optional<ldraw::Model> model =
      MakeModelSource(request.library, request.maxFaces)->Read(request.file, error);
  if (!model) {
    err << "quillon-view: " << request.file << ": " << error << '\n';
    exitCode = kExitNoFile;
    return std::nullopt;
  }
  // The file was read but holds too many faces, hence kExitFindings and not kExitNoFile. On
  // success `exitCode` is left untouched, so it means something only when nothing is returned.
  if (!model->report.drawn) {
    err << "quillon-view: " << request.file << ": " << model->report.counts.Faces()
        << " faces, more than the limit of " << request.maxFaces
        << " (--max-faces): nothing drawn\n";
    exitCode = kExitFindings;
    return std::nullopt;
  }
  return model;
}

}  // namespace quillon::viewer

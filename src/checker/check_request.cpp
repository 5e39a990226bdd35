#include "checker/check_request.h"

#include <CLI/CLI.hpp>

#include "toolkit/standard_output.h"
#include "toolkit/version.h"

namespace quillon::checker {

std::optional<int> ParseCheckRequest(int argc, char** argv, CheckRequest& r) {
  CLI::App app{"quillon-check: tells whether LDraw part files are fit for the parts library.",
               "quillon-check"};
  std::string format = "text";
  app.add_option("FILE", r.paths, "LDraw files (.dat, .ldr, .mpd), or folders searched for them")
      ->required()
      ->type_name("FILE|FOLDER");
  app.add_option(
         "--library", r.library,
         "The LDraw library folder (default: LDRAWDIR, LDrawDir, ~/ldraw, /usr/share/ldraw)")
      ->type_name("DIR");
  app.add_option("--format", format, "text (default) or json")
      ->check(CLI::IsMember({"text", "json"}).description(""))
      ->type_name("text|json");
  app.add_flag("--werror", r.werror, "Warnings count as errors for the exit status");
  app.add_flag("--counts", r.counts,
               "Also print what each file draws: files, references, lines, faces");
  app.add_option("--select", r.selection.select, "Report only these codes (comma-separated)")
      ->delimiter(',')
      ->check(CLI::IsMember(ldraw::KnownCodes()).description(""))
      ->type_name("CODE,...");
  app.add_option("--ignore", r.selection.ignore, "Never report these codes (comma-separated)")
      ->delimiter(',')
      ->check(CLI::IsMember(ldraw::KnownCodes()).description(""))
      ->type_name("CODE,...");
  app.add_option("--baseline", r.baseline,
                 "An earlier run's JSON report: its findings are not reported again")
      ->type_name("FILE");
  app.add_flag("--fix", r.fix,
               "Apply the fixes that cannot change a part's shape, then report what is left");
  app.add_flag("--diff", r.diff,
               "Print those fixes as a unified diff instead of the report; write nothing");
  app.add_flag("--pedantic", r.selection.pedantic,
               "Also report what the library's rules allow: bfc-nocertify, line-ends");
  app.add_option("-j", r.threads, "Threads (default: one for each CPU the process may use)")
      ->check(CLI::Range(1u, 1024u))
      ->type_name("N");
  app.add_option("--max-faces", r.maxFaces,
                 "A model that draws more faces is an error (default 50000000)")
      ->check(CLI::Range(uint64_t{1}, uint64_t{1} << 62))
      ->type_name("N");
  app.set_version_flag("--version", VersionText("quillon-check"),
                       "Print the program's name and version");
  app.footer(
      "Exit status: 0 no errors, 1 errors, 2 a usage error or a named file that cannot be read.");
  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    const int code = app.exit(e);
    return code == 0 && StandardOutputWritten("quillon-check") ? kExitClean : kExitUsage;
  }
  r.format = format == "json" ? Format::Json : Format::Text;
  return std::nullopt;
}

}  // namespace quillon::checker

/*
 * Describes the quillon-view command line to CLI11, lets it parse and check the arguments, and
 * fills a ViewRequest. Options that match a field are bound straight to it; size, view, edges,
 * conditional lines and shading are taken as text and converted once the parse has succeeded. The
 * checks attached to those texts let the conversions go without tests of their own.
 */
#include "viewing/view_request.h"

#include <CLI/CLI.hpp>
#include <charconv>

#include "toolkit/standard_output.h"
#include "toolkit/version.h"

namespace quillon::viewer {
namespace {

// Splits at the first 'x': "800x600" gives 800 and 600, while "800x600x2" fails because the second
// number stops short of its end. `width` may already be written when the height fails, so neither
// value counts after false.
bool ParseSize(const std::string& text, int& width, int& height) {
  const size_t x = text.find('x');
  if (x == std::string::npos) return false;
  auto number = [](std::string_view s, int& v) {
    auto [ptr, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    // The order matters: from_chars leaves `v` unset on failure, so `ec` is tested before `v` is
    // read. The test of `ptr` refuses trailing text, as in "800px".
    return !s.empty() && ec == std::errc() && ptr == s.data() + s.size() && v >= 1 && v <= 8192;
  };
  return number(std::string_view(text).substr(0, x), width) &&
         number(std::string_view(text).substr(x + 1), height);
}

}  // namespace

std::optional<int> ParseViewRequest(int argc, char** argv, ViewRequest& r) {
  CLI::App app{"quillon-view: shows an LDraw file, or renders one picture of it.", "quillon-view"};
  // An option not given keeps its text here and goes through the same conversion as a given one,
  // so these defaults must be valid values themselves.
  std::string size = "800x600", view = "iso", edges = "on", clines = "visible", shading = "smooth";
  app.add_option("FILE", r.file, "The LDraw file to show")->required();
  app.add_option("-o", r.output, "Render one picture (PNG) and exit")->type_name("PICTURE");
  app.add_option("--size", size, "Picture size, WIDTHxHEIGHT (default 800x600)")
      ->check(CLI::Validator(
          [](std::string& t) {
            int w, h;
            return ParseSize(t, w, h) ? "" : "must be WIDTHxHEIGHT, each 1 to 8192";
          },
          ""))
      ->type_name("WxH");
  // The names must agree with the table in ViewPresetNamed: one accepted here but missing there
  // would leave an empty optional to be dereferenced after the parse.
  app.add_option("--view", view, "iso, top, bottom, front, back, left or right (default iso)")
      ->check(
          CLI::IsMember({"iso", "top", "bottom", "front", "back", "left", "right"}).description(""))
      ->type_name("VIEW");
  app.add_flag("--bfc", r.options.bfc,
               "BFC view: front faces green, back faces red, faces not certified blue");
  app.add_flag("--wireframe", r.options.wireframe, "Faces as their outlines");
  app.add_option("--edges", edges, "Edge lines on or off (default on)")
      ->check(CLI::IsMember({"on", "off"}).description(""))
      ->type_name("on|off");
  app.add_option("--clines", clines,
                 "Conditional lines: off, visible (as viewers draw them) or all")
      ->check(CLI::IsMember({"off", "visible", "all"}).description(""))
      ->type_name("MODE");
  app.add_option("--shading", shading,
                 "smooth (curved surfaces shaded smoothly) or flat (default smooth)")
      ->check(CLI::IsMember({"smooth", "flat"}).description(""))
      ->type_name("MODE");
  app.add_option("--samples", r.samples, "Multisampling for smooth edges, 0 for none (default 4)")
      ->check(CLI::Range(0, kMaxSamples).description(""))
      ->type_name("N");
  app.add_option("--line-width", r.options.lineWidth,
                 "Width of edge and conditional lines in pixels (default 1.5)")
      ->check(CLI::Range(kMinLineWidth, kMaxLineWidth).description(""))
      ->type_name("W");
  app.add_option(
         "--library", r.library,
         "The LDraw library folder (default: LDRAWDIR, LDrawDir, ~/ldraw, /usr/share/ldraw)")
      ->type_name("DIR");
  app.add_option("--max-faces", r.maxFaces,
                 "Draw nothing when the model has more faces (default 50000000)")
      ->check(CLI::Range(uint64_t{1}, uint64_t{1} << 62))
      ->type_name("N");
  app.add_flag("--check", r.check,
               "Print the counts and the checker's findings and exit: 0 no errors, 1 errors");
  app.set_version_flag("--version", VersionText("quillon-view"),
                       "Print the program's name and version");
  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    // CLI11 ends help and version by an exception as well; exit() prints the text or the error and
    // returns 0 for those two. Usage errors become kExitNoFile whatever CLI11's own code is.
    const int code = app.exit(e);
    if (code != 0) return kExitNoFile;
    return StandardOutputWritten("quillon-view") ? kExitClean : kExitFindings;
  }
  // The result needs no test, since the validator has already run ParseSize on a given size and
  // the default parses.
  ParseSize(size, r.width, r.height);
  r.view = *ViewPresetNamed(view);
  r.options.edges = edges == "on";
  r.options.smooth = shading == "smooth";
  r.options.conditionalLines = clines == "off"   ? ConditionalLines::Off
                               : clines == "all" ? ConditionalLines::All
                                                 : ConditionalLines::Visible;
  // Nothing returned tells the caller to go on with the filled request.
  return std::nullopt;
}

}  // namespace quillon::viewer

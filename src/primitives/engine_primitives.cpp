#include "primitives/engine_primitives.h"

#include "generation/engine.h"
#include "generation/names/primitive_naming.h"
#include "primitives/origin_markers.h"

namespace quillon::primitives {
namespace {

// Collects the file; asks nothing.
class TextReport : public RunReport {
 public:
  void Append(const std::string& block) override { text += block; }
  void ShowMessage(const std::string&) override { failed = true; }

  std::string text;
  bool failed = false;
};

std::optional<std::string> Run(const NamedDescription& named) {
  TextReport report;
  RunState state;
  try {
    if (RunGeneration(named.description, named.settings, state, report).outcome !=
            RunOutcome::Completed ||
        report.failed)
      return std::nullopt;
  } catch (const std::exception&) {
    return std::nullopt;  // inputs the panel would refuse
  }
  // Saved as Save As writes it: the text and one line break.
  return report.text + "\r\n";
}

}  // namespace

std::optional<std::string> EnginePrimitives::Generate(std::string_view name) {
  if (auto it = made_.find(name); it != made_.end()) return it->second;
  std::optional<std::string> text;
  // Each description is decided by its name; only one of the right name runs.
  for (const NamedDescription& named : DescriptionsForName(name, conventions_, author_))
    if (NamesFile(named) && (text = Run(named))) break;
  if (!text && olderNames_)
    if (const std::optional<NamedDescription> named =
            DescriptionOfName(name, conventions_, author_, true))
      text = Run(*named);
  made_.emplace(std::string(name), text);
  return text;
}

std::optional<std::string> EnginePrimitives::BuiltIn(std::string_view name) {
  if (name == kZeroBaseName) return kZeroBaseText;
  if (name == kPointName) return kPointText;
  return std::nullopt;
}

}  // namespace quillon::primitives

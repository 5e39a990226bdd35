// Naming, both ways: a description formatted into the names its file carries
// (file name, title line, name line) and a file name parsed back into the
// descriptions that write it. Formatting is a pure function of the
// description and the run settings; the one thing it asks, whether to reduce
// a custom fraction, goes through the FileNameReduction port.
//
// 48\1-4cyli.dat is a 48-division Cylinder of 1-4, t04i5000.dat a 16-division
// Inside torus of ratio 0.5 over 4 steps (or, under the library's conventions,
// a quarter of it), 48\tm04o5000.dat a quarter of a mixed-mode torus of ratio
// 0.5. A name can stand for more than one description; the name each of them
// formats to decides among them.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "generation/names/file_name_reduction.h"
#include "generation/names/primitive_name.h"
#include "generation/types/primitive_description.h"
#include "generation/types/run_settings.h"

namespace quillon {

// The names a run writes for `description`, taken at the entries the run
// takes it at (DescriptionAtRunEntries, run_entries.h). A custom fraction offers each of
// its reductions through `questions`, the largest divisor first, unless
// automatic reduction takes the first or no-reduce forbids them all. A size
// or radius text that the name needs and that is not a number is a run-time
// error (after any questions).
PrimitiveName NamePrimitive(const PrimitiveDescription& description, const RunSettings& settings,
                            FileNameReduction& questions);

// `name` in canonical form (lower case, \ separators). The likelier inputs
// first; none when the name is not one of the forms Quillon writes.
std::vector<PrimitiveInputs> PrimitiveInputsFor(std::string_view name);

// A description that may write the file `fileName`, with the settings of its run.
struct NamedDescription {
  PrimitiveDescription description;
  RunSettings settings;
  std::string fileName;
};

// The descriptions that may write `name`, likelier first: the panel's inputs
// set to each candidate under the library's conventions as `conventions`
// says, then the other way, each with its fraction reduced (1-8) and left as
// it is (2-16); sizes the panel would refuse left out. Which of them writes
// the name is for NamesFile to say.
std::vector<NamedDescription> DescriptionsForName(std::string_view name, bool conventions,
                                                  const std::string& author);

// A name as a user types it in canonical form: lower case, "/" taken as the
// folder separator "\\", ".dat" added when it is missing, blanks around it
// dropped.
std::string CanonicalPrimitiveName(std::string_view typed);

// The description that writes the file `name` (in any form
// CanonicalPrimitiveName reads) under the library's conventions as
// `conventions` says: where a name has a reading under either setting, the
// one of this setting. Nothing when none of this setting writes it. With
// `olderNames` (Older library names), a name of none of today's forms may
// be one of the library's older names (older_names.h): the description of
// the primitive it stands for, made under this setting, with the older name
// on it.
std::optional<NamedDescription> DescriptionOfName(std::string_view name, bool conventions,
                                                  const std::string& author,
                                                  bool olderNames = false);

// The run settings of a window holding `description`: the stems it names
// its files by (the sized ones from its size text), the other settings at
// their defaults.
RunSettings SettingsFor(const PrimitiveDescription& description);

// Whether a run of `named` writes a file of its name, compared without
// regard to case: it is not refused and its name formats to that name.
bool NamesFile(const NamedDescription& named);

}  // namespace quillon

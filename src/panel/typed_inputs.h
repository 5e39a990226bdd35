// The inputs of the panel as a user types or chooses them, each one left
// out where it is not set, and why a set of them describes no primitive.
#pragma once

#include <optional>
#include <string>
#include <variant>

#include "generation/types/primitive_description.h"

namespace quillon {

// A choice of the divisions or segments list: a fixed entry, or the list's
// Custom entry with a count.
struct ListChoice {
  int entry = 0;
  int count = 0;  // with the Custom entry only
};

struct TypedInputs {
  Count16 type = kCircle;
  std::optional<ListChoice> divisions = {};  // kDivisionsEntries
  std::optional<ListChoice> segments = {};   // kSegmentsEntries
  std::optional<std::string> sizeText = {}, majorRadiusText = {}, tubeRadiusText = {};
  std::optional<int> torusKind = {};    // kTorusKinds
  std::optional<Winding> winding = {};  // Winding::Typed: a text typed into its box
  std::string decimalSymbol = ".";      // the setting numbers are read and written in
  bool libraryConventions = false;
};

// The inputs a type may leave disabled.
enum class PanelInput { Size, MajorRadius, TubeRadius, TorusKind };

// Why inputs describe no primitive: an input the type leaves disabled, or a
// value the panel refuses with its message.
struct Refusal {
  std::optional<PanelInput> unused;
  std::string message;
};

using Described = std::variant<PrimitiveDescription, Refusal>;

}  // namespace quillon

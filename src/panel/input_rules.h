// The panel's rules for one input each, as pure functions over the values
// the panel holds: what the input's handlers leave in the controls, or why
// they refuse it (the value then stays out of the controls).
#pragma once

#include <optional>
#include <string>

#include "panel/panel_values.h"
#include "panel/typed_inputs.h"

namespace quillon {

// The values of a panel started with `type` chosen: 16 divisions of a
// quarter, the type's winding proposed (under the conventions as `inputs`
// says), a size of 1 or a torus's ratio of its start radii, 2 and 1.
PanelValues StartValues(const PrimitiveType& type, const TypedInputs& inputs);

// The divisions list set: a fixed entry, or a custom count of at least 4; a
// count the divisions stand at already leaves the list at its entry. The
// segments follow: a fixed entry's count (at least 1) is its fraction of the
// divisions, a custom count is lowered to them.
void ChooseDivisions(PanelValues& values, ListChoice choice);

// The segments list set: a fixed entry's count follows the divisions; a
// custom count above the divisions raises them to it (a custom count).
void ChooseSegments(PanelValues& values, ListChoice choice);

// A size typed and left: refused when it is no number or negative, or,
// except a torus's (any number) and a cone's 0, when it does not round to 1
// to 99 (to 999 for rings and cones under the conventions).
std::optional<Refusal> TypeSize(PanelValues& values, const std::string& text,
                                const std::string& decimalSymbol);

// A torus radius typed and left: refused when it is no number, negative, a
// major radius of 0, or makes a ratio tube / major above 9.999. The size
// text becomes the ratio to four decimals; a ratio above 0.9999 turns the
// kind to Outside.
std::optional<Refusal> TypeRadius(PanelValues& values, PanelInput radius, const std::string& text,
                                  const std::string& decimalSymbol);

// A torus kind chosen; refused for a type without one.
std::optional<Refusal> ChooseTorusKind(PanelValues& values, int kind);

}  // namespace quillon

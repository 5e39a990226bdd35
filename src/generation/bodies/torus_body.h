// The torus body outside the library's conventions, one main step at a time,
// streamed to the output: a 360-division torus writes tens of megabytes.
#pragma once

#include "generation/bodies/arc_shape.h"
#include "generation/bodies/torus_corners.h"
#include "generation/run/body_output.h"

namespace quillon {

struct TorusShape {
  StepAngles steps;  // along the sweep
  TubeSteps tube;    // along the tube, by the kind
  NumberRules numbers;
  bool ccw = true;
  bool wholeSweep = false;  // the fraction is 1
  bool wholeTube = false;   // the Tube kind
};

// The shape of a torus of tube radius r: the tube steps by its kind (Inside
// from 0 to a quarter of the divisions, Outside from a quarter to a half,
// Tube all round).
TorusShape TorusShapeOf(const ArcShape& shape, int kind, Count16 divisions, double r);

// Tells the output, before the first step, about how big the file gets at
// most.
void ExpectTorusOutput(const TorusShape& shape, BodyOutput& out);

// The faces and conditional lines of main step `index`, the inner bar moved
// at every tube step; `columns` carries what the step before computed.
void WriteTorusMainStep(const TorusShape& shape, TorusColumns& columns, Count16 index,
                        BodyOutput& out);

}  // namespace quillon

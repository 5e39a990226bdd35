// The corner texts of the torus's tube steps. The point at sweep angle
// alpha and tube angle beta lies on the ring of radius rho(beta) =
// 1 - RRC(beta, r): x = RRC(alpha, rho), y = RRS(beta, r), z = RRS(alpha, rho).
// A to D take rho through its number text, the control points take the
// number itself.
#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "generation/run_context.h"

namespace quillon {

// Computes A to F of the current tube step (InnerIndex) into P1 to P6.
// Each X and Z text depends only on its sweep angle and multiplier, so a
// text that the previous tube step or main step made from the same two
// values is taken over instead of computed again; this is what keeps a
// 360-division torus fast.
class TorusCorners {
 public:
  // For the current main step (CurrentAngle) with tube radius r.
  TorusCorners(RunContext& run, double r);

  void Compute();
  PointText FPrime();  // P(theta - s, phi + s), its X after two blanks
  PointText H();       // P(theta + 2s, phi)

  // Hands this main step's columns on to the next main step.
  void Keep();

  // X and Z texts at one sweep angle and multiplier.
  struct SweepText {
    bool valid = false;
    Angle32 alpha = 0;
    double m = 0;
    std::string x, z;
  };

 private:
  const SweepText& Take(SweepText& slot, Angle32 alpha, double m,
                        std::initializer_list<const SweepText*> earlier);
  const SweepText* Previous(const std::vector<SweepText>& column, int k) const;
  std::string TubeY(Angle32 beta);

  RunContext& run_;
  RunState& s_;
  double r_;
  Angle32 theta_, step_;
  int k_ = 0;  // InnerIndex - InnerFirst
};

}  // namespace quillon

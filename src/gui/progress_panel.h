// The progress panel of a run: two bars from the left edge, the upper one
// following the main loop, the lower one the inner loops.
#pragma once

#include <QElapsedTimer>
#include <QWidget>

#include "controls/controls.h"

namespace quillon::gui {

class ProgressPanelWidget : public QWidget {
 public:
  explicit ProgressPanelWidget(QWidget* parent = nullptr);

  // Takes the bars' end points (in the model's units, of `model.Width`).
  void SetBars(const ProgressPanel& model);
  // The run asks for a redraw after every step. Painting is synchronous but
  // at most once a frame: a torus run asks a hundred thousand times, and
  // nobody sees more than the screen shows.
  void Redraw(const ProgressPanel& model);

  int UpperEnd() const { return upper_; }
  int LowerEnd() const { return lower_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  int ToPixels(int end, int width) const;

  int upper_ = 0, lower_ = 0, modelWidth_ = 1;
  QElapsedTimer sincePaint_;
};

}  // namespace quillon::gui

#include "gui/progress_panel.h"

#include <QPainter>
#include <algorithm>

namespace quillon::gui {
namespace {

constexpr qint64 kFrameMilliseconds = 16;
constexpr int kBarThickness = 3;

}  // namespace

ProgressPanelWidget::ProgressPanelWidget(QWidget* parent) : QWidget(parent) {
  setAutoFillBackground(true);
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void ProgressPanelWidget::SetBars(const ProgressPanel& model) {
  upper_ = model.UpperBarEnd;
  lower_ = model.LowerBarEnd;
  modelWidth_ = std::max(model.Width, 1);
}

void ProgressPanelWidget::Redraw(const ProgressPanel& model) {
  SetBars(model);
  if (!isVisible()) return;
  if (sincePaint_.isValid() && sincePaint_.elapsed() < kFrameMilliseconds) return;
  repaint();
  sincePaint_.start();
}

int ProgressPanelWidget::ToPixels(int end, int width) const {
  const long long px =
      static_cast<long long>(std::clamp(end, 0, modelWidth_)) * width / modelWidth_;
  return static_cast<int>(px);
}

void ProgressPanelWidget::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), palette().color(QPalette::Window));
  painter.setPen(palette().color(QPalette::Mid));
  painter.drawRect(rect().adjusted(0, 0, -1, -1));
  const int inner = width() - 2;
  const int third = height() / 3;
  painter.fillRect(1, third - kBarThickness / 2, ToPixels(upper_, inner), kBarThickness, Qt::blue);
  painter.fillRect(1, 2 * third - kBarThickness / 2, ToPixels(lower_, inner), kBarThickness,
                   Qt::red);
}

}  // namespace quillon::gui

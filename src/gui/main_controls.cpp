#include "gui/main_controls.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include "gui/appearance.h"

#include "gui/find_bar_widget.h"
#include "gui/output_view.h"
#include "gui/progress_panel.h"
#include "gui/surface_widgets.h"
#include "window/main_layout.h"

namespace quillon::gui {
namespace {

template <class W>
W* Placed(W* widget, const Place& place, const TwipsScale& scale) {
  widget->setGeometry(scale.ToPixels(place.Left, place.Top, place.Width, place.Height));
  return widget;
}

QLabel* NewLabel(QWidget* parent, const char* caption, const Place& place,
                 const TwipsScale& scale) {
  auto* label = Placed(new QLabel(QString::fromUtf8(caption), parent), place, scale);
  label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  return label;
}

QLineEdit* NewBox(QWidget* parent, const Place& place, const TwipsScale& scale,
                  bool rightAligned = false) {
  auto* box = Placed(new QLineEdit(parent), place, scale);
  if (rightAligned) box->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  return box;
}

QScrollBar* NewBar(QWidget* parent, const Place& place, const TwipsScale& scale) {
  return Placed(new ArrowBar(parent), place, scale);
}

QPushButton* NewButton(QWidget* parent, const Place& place, const TwipsScale& scale) {
  auto* button = Placed(new QPushButton(parent), place, scale);
  // Enter clicks the focused button, as on a dialog.
  button->setAutoDefault(true);
  return button;
}

// A settings box: shows the working copy, edited only in the Options dialog.
QLineEdit* NewSettingsBox(QWidget* parent, const Place& place, const TwipsScale& scale) {
  auto* box = NewBox(parent, place, scale);
  box->setReadOnly(true);
  box->setEnabled(false);
  return box;
}

void CreateParameterInputs(MainControls& c, const TwipsScale& s) {
  QWidget* p = c.surface;
  c.Label4 = NewLabel(p, captions::Label4, layout::Label4, s);
  c.ComboType = Placed(new QComboBox(p), layout::ComboType, s);
  c.Label5 = NewLabel(p, captions::Label5, layout::Label5, s);
  c.ComboDivisions = Placed(new QComboBox(p), layout::ComboDivisions, s);
  c.Divisions_TextBox = NewBox(p, layout::Divisions_TextBox, s, true);
  c.Divisions_TextBox->setReadOnly(true);
  c.Divisions_VScroll = NewBar(p, layout::Divisions_VScroll, s);
  c.Label6 = NewLabel(p, captions::Label6, layout::Label6, s);
  c.ComboSegments = Placed(new QComboBox(p), layout::ComboSegments, s);
  c.Segments_TextBox = NewBox(p, layout::Segments_TextBox, s, true);
  c.Segments_TextBox->setReadOnly(true);
  c.Segments_VScroll = NewBar(p, layout::Segments_VScroll, s);
  c.Label7 = NewLabel(p, captions::Label7, layout::Label7, s);
  c.ComboTorusType = Placed(new QComboBox(p), layout::ComboTorusType, s);
  c.SizeLabel = NewLabel(p, "", layout::SizeLabel, s);
  c.Size_TextBox = NewBox(p, layout::Size_TextBox, s, true);
  c.Size_VScroll = NewBar(p, layout::Size_VScroll, s);
  c.ComboWinding = Placed(new QComboBox(p), layout::ComboWinding, s);
  // Its text box is made here, so that it stands here in the Tab order too
  // (made later, Shift+Tab would circle among the inputs above it).
  c.ComboWinding->setEditable(true);
  c.Label2 = NewLabel(p, "", layout::Label2, s);
  c.TorusMajorRadius_TextBox = NewBox(p, layout::TorusMajorRadius_TextBox, s, true);
  c.TorusMajorRadius_VScroll = NewBar(p, layout::TorusMajorRadius_VScroll, s);
  c.TorusTubeRadius_TextBox = NewBox(p, layout::TorusTubeRadius_TextBox, s, true);
  c.TorusTubeRadius_VScroll = NewBar(p, layout::TorusTubeRadius_VScroll, s);

  c.Label4->setBuddy(c.ComboType);
  c.Label5->setBuddy(c.ComboDivisions);
  c.Label6->setBuddy(c.ComboSegments);
  c.Label7->setBuddy(c.ComboTorusType);
  c.SizeLabel->setBuddy(c.Size_TextBox);
  c.Label2->setBuddy(c.TorusMajorRadius_TextBox);
}

void CreateCommands(MainControls& c, const TwipsScale& s) {
  QWidget* p = c.surface;
  c.RenderButton = NewButton(p, layout::RenderButton, s);
  c.Render_Vscroll = NewBar(p, layout::Render_Vscroll, s);
  c.OkButton = NewButton(p, layout::OkButton, s);
  c.OkButton->setDefault(true);
  c.SaveButton = NewButton(p, layout::SaveButton, s);
  c.ExitButton = NewButton(p, layout::ExitButton, s);
}

void CreateOutput(MainControls& c, const TwipsScale& s) {
  c.RichTextBox = new OutputView(c.surface);
  c.RichTextBox->setFont(OutputFont());
  c.FindBar = new FindBarWidget(c.surface);
  c.FindBar->hide();
  c.Picture1 = Placed(new ProgressPanelWidget(c.surface), layout::Picture1, s);
  c.Picture1->hide();
}

void CreateNotesFrame(MainControls& c, const TwipsScale& s) {
  c.NotesFrame = Placed(new FrameWidget(c.surface), layout::NotesFrame, s);
  c.NotesRichTextBox = Placed(new QPlainTextEdit(c.NotesFrame), layout::NotesRichTextBox, s);
  c.NotesRichTextBox->setReadOnly(true);
}

void CreateSettingsFrame(MainControls& c, const TwipsScale& s) {
  auto* f = c.SettingsFrame = Placed(new FrameWidget(c.surface), layout::SettingsFrame, s);
  c.Label1 = NewLabel(f, captions::Label1, layout::Label1, s);
  c.Label1->setWordWrap(true);
  c.Label1->setEnabled(false);
  c.Author = NewSettingsBox(f, layout::Author, s);
  c.CalculatorPath = NewSettingsBox(f, layout::CalculatorPath, s);
  c.TextEditorPath = NewSettingsBox(f, layout::TextEditorPath, s);
  c.RenderPath = NewSettingsBox(f, layout::RenderPath, s);
  c.Label3 = NewLabel(f, captions::Label3, layout::Label3, s);
  c.Label3->setToolTip(QString::fromUtf8(captions::Label3ToolTip));
  c.Label3->setEnabled(false);
  c.DecimalSymbol = NewSettingsBox(f, layout::DecimalSymbol, s);
  c.TempFile1TextBox = NewSettingsBox(f, layout::TempFile1TextBox, s);
  c.TempFile2TextBox = NewSettingsBox(f, layout::TempFile2TextBox, s);
  f->hide();
}

}  // namespace

MainControls CreateMainControls(const TwipsScale& scale) {
  MainControls c;
  c.surface = new Surface;
  CreateParameterInputs(c, scale);
  CreateCommands(c, scale);
  CreateOutput(c, scale);
  CreateNotesFrame(c, scale);
  CreateSettingsFrame(c, scale);
  return c;
}

}  // namespace quillon::gui

#include "gui/about_box.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>

#include "gui/appearance.h"
#include "gui/dialog_support.h"
#include "gui/qt_text.h"
#include "gui/window_geometry.h"

namespace quillon::gui {

AboutBox::AboutBox(Form1& form, QWidget* owner)
    : QDialog(owner, kFixedDialogFlags), form_(form), scale_(ScaleOf()) {
  setFont(ControlFont());
  RunHandler(form_, [this] { Form_Load(record_, form_); });
  setWindowTitle(ToQt(record_.Caption));
  AddIconAndLine();
  AddLabel("lblTitle", record_.lblTitle, 1050, 180, 4560, 420)->setFont(TitleFont());
  AddLabel("lblVersion", record_.lblVersion, 1050, 600, 4560, 270);
  AddLabel("lblDescription", record_.lblDescription, 1050, 900, 4560, 1710);
  AddLabel("lblDisclaimer", record_.lblDisclaimer, 240, 2640, 5370, 420);
  AddButtons();
  ApplyOuterPlace(this, record_.Place, ExpectedFrame(owner), scale_);
  setFixedSize(size());
}

QLabel* AboutBox::AddLabel(const char* name, const Label& model, int left, int top, int width,
                           int height) {
  auto* label = new QLabel(ToQt(model.Caption), this);
  label->setObjectName(QString::fromLatin1(name));
  label->setWordWrap(true);
  label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  PlaceControl(label, left, top, width, height, scale_);
  return label;
}

void AboutBox::AddIconAndLine() {
  auto* icon = new QLabel(this);
  icon->setObjectName(QStringLiteral("picIcon"));
  PlaceControl(icon, 240, 180, 540, 540, scale_);
  icon->setPixmap(AppIcon().pixmap(icon->size()));
  auto* line = new QFrame(this);
  line->setFrameShape(QFrame::HLine);
  line->setFrameShadow(QFrame::Sunken);
  PlaceControl(line, 240, 3090, 5370, 30, scale_);
}

void AboutBox::AddButtons() {
  auto* info = new QPushButton(ToQt(record_.cmdSysInfo.Caption), this);
  info->setObjectName(QStringLiteral("cmdSysInfo"));
  info->setAutoDefault(false);
  PlaceControl(info, 2880, 3150, 1245, 330, scale_);
  connect(info, &QPushButton::clicked, this,
          [this] { RunHandler(form_, [this] { record_.cmdSysInfo.Press(); }); });
  auto* ok = new QPushButton(ToQt(record_.cmdOK.Caption), this);
  ok->setObjectName(QStringLiteral("cmdOK"));
  ok->setDefault(true);
  PlaceControl(ok, 4365, 3150, 1245, 330, scale_);
  connect(ok, &QPushButton::clicked, this, [this] { reject(); });
}

void AboutBox::reject() {
  // OK, Enter, Esc and the close box all close the box.
  RunHandler(form_, [this] { record_.cmdOK.Press(); });
  QDialog::reject();
}

void RunAboutBox(Form1& form, QWidget* owner) {
  AboutBox box(form, owner);
  box.exec();
}

}  // namespace quillon::gui

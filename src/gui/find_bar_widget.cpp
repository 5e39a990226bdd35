#include "gui/find_bar_widget.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace quillon::gui {
namespace {

QWidget* NewRow(QWidget* parent, QVBoxLayout* rows, std::initializer_list<QWidget*> widgets,
                QWidget* stretched) {
  auto* row = new QWidget(parent);
  auto* layout = new QHBoxLayout(row);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(3);
  for (QWidget* w : widgets) {
    w->setParent(row);
    layout->addWidget(w, w == stretched ? 1 : 0);
  }
  rows->addWidget(row);
  return row;
}

QPushButton* NewButton(const QString& caption, const QString& tip) {
  auto* button = new QPushButton(caption);
  button->setToolTip(tip);
  button->setAutoDefault(false);
  return button;
}

QLabel* NewCaption(const QString& caption, QWidget* buddy) {
  auto* label = new QLabel(caption);
  label->setBuddy(buddy);
  return label;
}

}  // namespace

FindBarWidget::FindBarWidget(QWidget* parent) : QWidget(parent) {
  auto* rows = new QVBoxLayout(this);
  rows->setContentsMargins(0, 1, 0, 0);
  rows->setSpacing(1);
  findWhat = new QLineEdit;
  next = NewButton(tr("Next"), tr("Find the next match (Enter, F3)"));
  previous = NewButton(tr("Previous"), tr("Find the previous match (Shift+F3)"));
  findRow_ =
      NewRow(this, rows, {NewCaption(tr("Fi&nd"), findWhat), findWhat, next, previous}, findWhat);
  replaceWith = new QLineEdit;
  replace = NewButton(tr("Replace"), tr("Replace the match and find the next (Enter)"));
  replaceAll = NewButton(tr("All"), tr("Replace every match in one edit"));
  replaceRow_ =
      NewRow(this, rows, {NewCaption(tr("With"), replaceWith), replaceWith, replace, replaceAll},
             replaceWith);
  matchCase = new QCheckBox(tr("Match &case"));
  wholeWord = new QCheckBox(tr("&Whole word"));
  status = new QLabel;
  close = new QToolButton;
  close->setText(QStringLiteral("\u00D7"));
  close->setToolTip(tr("Close (Escape)"));
  close->setAutoRaise(true);
  optionsRow_ = NewRow(this, rows, {matchCase, wholeWord, status, close}, status);
  lineNumber = new QLineEdit;
  go = NewButton(tr("Go"), tr("Go to the line (Enter)"));
  lineRow_ = NewRow(this, rows, {NewCaption(tr("&Line"), lineNumber), lineNumber, go}, lineNumber);
  rows->addStretch(1);
  for (QWidget* w : findChildren<QWidget*>()) w->installEventFilter(this);
  OrderTabs();
  connect(next, &QPushButton::clicked, this, &FindBarWidget::findNext);
  connect(previous, &QPushButton::clicked, this, &FindBarWidget::findPrevious);
  connect(replace, &QPushButton::clicked, this, &FindBarWidget::replaceOne);
  connect(go, &QPushButton::clicked, this, &FindBarWidget::goToLine);
  connect(close, &QToolButton::clicked, this, &FindBarWidget::closeRequested);
}

void FindBarWidget::ShowRows(bool find, bool replaceRow, bool line) {
  findRow_->setVisible(find);
  optionsRow_->setVisible(find);
  replaceRow_->setVisible(replaceRow);
  lineRow_->setVisible(line);
  // The news and the close button go with the row that is shown.
  QWidget* holder = line ? lineRow_ : optionsRow_;
  if (status->parentWidget() == holder) return;
  auto* layout = static_cast<QHBoxLayout*>(holder->layout());
  const int at = line ? 3 : 2;
  status->parentWidget()->layout()->removeWidget(status);
  close->parentWidget()->layout()->removeWidget(close);
  status->setParent(holder);
  close->setParent(holder);
  layout->insertWidget(at, status, 1);
  layout->insertWidget(at + 1, close);
  status->show();
  close->show();
  OrderTabs();  // a widget moved to another row goes last in the chain
}

void FindBarWidget::OrderTabs() {
  QWidget* const order[] = {findWhat, replaceWith, matchCase,  wholeWord, next, previous,
                            replace,  replaceAll,  lineNumber, go,        close};
  for (size_t i = 0; i + 1 < std::size(order); ++i) setTabOrder(order[i], order[i + 1]);
}

bool FindBarWidget::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::KeyPress) return false;
  const auto* key = static_cast<QKeyEvent*>(event);
  if (key->key() == Qt::Key_Escape) {
    emit closeRequested();
    return true;
  }
  const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
  if (!enter) return false;
  if (watched == lineNumber)
    emit goToLine();
  else if (watched == replaceWith)
    emit replaceOne();
  else if (watched == findWhat && (key->modifiers() & Qt::ShiftModifier))
    emit findPrevious();
  else if (watched == findWhat)
    emit findNext();
  else if (auto* button = qobject_cast<QPushButton*>(watched))
    button->click();
  else
    return false;
  return true;
}

}  // namespace quillon::gui

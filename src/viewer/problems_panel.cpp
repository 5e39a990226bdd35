#include "viewer/problems_panel.h"

#include <QApplication>
#include <QFileInfo>
#include <QHeaderView>
#include <QStyle>
#include <QStyledItemDelegate>
#include <algorithm>

namespace quillon::viewer {
namespace {

enum Column { kCode, kFile, kLine, kMessage };

// Rows as tall as their message needs, wrapped at words in the width its
// column has.
class WrappingDelegate : public QStyledItemDelegate {
 public:
  explicit WrappingDelegate(QTreeWidget* list) : QStyledItemDelegate(list), list_(list) {}
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    QSize size = QStyledItemDelegate::sizeHint(option, index);
    if (index.column() != kMessage) return size;
    QStyleOptionViewItem o = option;
    initStyleOption(&o, index);
    const int margin =
        2 * (list_->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, list_) + 1);
    const int width = std::max(list_->header()->sectionSize(kMessage) - margin, 20);
    const QRect text =
        QFontMetrics(o.font).boundingRect(QRect(0, 0, width, 1 << 20), Qt::TextWordWrap, o.text);
    size.setHeight(std::max(size.height(), text.height() + 4));
    return size;
  }

 private:
  QTreeWidget* list_;
};

}  // namespace

ProblemsPanel::ProblemsPanel(QWidget* parent)
    : QDockWidget("Problems", parent), list_(new QTreeWidget(this)) {
  setObjectName("problems");
  list_->setColumnCount(4);
  list_->setHeaderLabels({"Code", "File", "Line", "Message"});
  list_->setRootIsDecorated(false);
  // A message is shown whole, over as many lines as it needs.
  list_->setWordWrap(true);
  list_->setItemDelegate(new WrappingDelegate(list_));
  list_->setTextElideMode(Qt::ElideNone);
  list_->setUniformRowHeights(false);
  list_->setAlternatingRowColors(true);
  list_->header()->setStretchLastSection(true);
  setWidget(list_);
  connect(list_, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* item) {
    emit Chosen(item ? item->data(kCode, Qt::UserRole).toInt() : -1);
  });
  // Enter or a double click chooses again the finding already chosen.
  connect(list_, &QTreeWidget::itemActivated, this, [this](QTreeWidgetItem* item) {
    if (item) emit Chosen(item->data(kCode, Qt::UserRole).toInt());
  });
  // Rows take their new heights when the message column narrows or widens.
  connect(list_->header(), &QHeaderView::sectionResized, list_, [this] { list_->doItemsLayout(); });
}

void ProblemsPanel::Show(const ldraw::Diagnostics& diagnostics, size_t omitted) {
  const QSignalBlocker quiet(list_);
  list_->clear();
  QList<QTreeWidgetItem*> items;
  const QIcon error = QApplication::style()->standardIcon(QStyle::SP_MessageBoxCritical);
  const QIcon warning = QApplication::style()->standardIcon(QStyle::SP_MessageBoxWarning);
  for (size_t i = 0; i < diagnostics.size(); ++i) {
    const ldraw::Diagnostic& d = diagnostics[i];
    auto* item = new QTreeWidgetItem(
        {QString::fromStdString(d.code), QFileInfo(QString::fromStdString(d.file)).fileName(),
         d.line > 0 ? QString::number(d.line) : QString(), QString::fromStdString(d.message)});
    item->setIcon(kCode, d.severity == ldraw::Severity::Error ? error : warning);
    item->setToolTip(kCode, ldraw::SeverityWord(d.severity));
    item->setToolTip(kFile, QString::fromStdString(d.file));
    item->setToolTip(kMessage, QString::fromStdString(d.message));
    item->setData(kCode, Qt::UserRole, static_cast<int>(i));
    item->setTextAlignment(kLine, Qt::AlignRight | Qt::AlignVCenter);
    items.append(item);
  }
  if (omitted > 0) {
    auto* more = new QTreeWidgetItem(
        {QString(), QString(), QString(), QString("%1 more not listed").arg(omitted)});
    more->setData(kCode, Qt::UserRole, -1);
    more->setFlags(Qt::ItemIsEnabled);
    items.append(more);
  }
  list_->addTopLevelItems(items);
  for (int c : {kCode, kFile, kLine}) list_->resizeColumnToContents(c);
  setWindowTitle(diagnostics.empty() ? QString("Problems")
                                     : QString("Problems (%1)").arg(diagnostics.size() + omitted));
  emit Chosen(-1);
}

void ProblemsPanel::Choose(int index) {
  if (index >= 0 && index < list_->topLevelItemCount())
    list_->setCurrentItem(list_->topLevelItem(index));
}

}  // namespace quillon::viewer

#include "window_fixture.h"

#include <QAbstractItemView>
#include <QPointer>
#include <QProcess>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTimer>

#include "toolkit/termination.h"

namespace quillon::gui::testing {

WindowTest::WindowTest() {
  WireWindowEvents(form);
  ForgetTermination();  // an earlier test's signal
  services.SetHooks(Hooks());
  services.SetPreviewFolder(previewFolder.path().toStdString());
  window = std::make_unique<MainWindow>(form, services);
  window->Load();
  window->show();
  EXPECT_TRUE(QTest::qWaitForWindowExposed(window.get()));
  // Shortcuts and focus changes need the active window, as for the user.
  window->activateWindow();
  EXPECT_TRUE(QTest::qWaitForWindowActive(window.get()));
}

WindowTest::~WindowTest() { window.reset(); }

void WindowTest::Choose(QComboBox* list, int index) {
  list->showPopup();
  QAbstractItemView* view = list->view();
  EXPECT_TRUE(QTest::qWaitForWindowExposed(view->window(), kLongWaitMs));
  const QRect item = view->visualRect(view->model()->index(index, list->modelColumn()));
  QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, item.center());
  EXPECT_TRUE(Eventually([view] { return !view->window()->isVisible(); }));
  // What closing the popup set going (the focus back to the list).
  QCoreApplication::processEvents();
}

void WindowTest::ClickArrow(QScrollBar* bar, bool up) {
  QStyleOptionSlider option;
  option.initFrom(bar);
  option.orientation = bar->orientation();
  option.minimum = bar->minimum();
  option.maximum = bar->maximum();
  option.sliderPosition = option.sliderValue = bar->value();
  option.singleStep = bar->singleStep();
  option.pageStep = bar->pageStep();
  const QRect arrow =
      bar->style()->subControlRect(QStyle::CC_ScrollBar, &option,
                                   up ? QStyle::SC_ScrollBarSubLine : QStyle::SC_ScrollBarAddLine,
                                   bar);
  QTest::mouseClick(bar, Qt::LeftButton, {}, arrow.center());
}

void WindowTest::TypeInto(QLineEdit* box, const QString& text) {
  QTest::mouseClick(box, Qt::LeftButton);
  box->selectAll();
  QTest::keyClicks(box, text);
}

void WindowTest::WhenModalOpens(std::function<void(QWidget*)> act) {
  // Polls until the modal window is up, then acts on it once. A window the
  // act leaves open is closed after a while, so a failing test cannot hang.
  auto* timer = new QTimer(qApp);
  QObject::connect(timer, &QTimer::timeout, timer, [timer, act] {
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal) return;
    timer->stop();
    timer->deleteLater();
    act(modal);
    QPointer<QWidget> left = QApplication::activeModalWidget();
    if (left != modal) return;
    QTimer::singleShot(kLongWaitMs, left, [left] {
      ADD_FAILURE() << "a modal window stayed open";
      left->close();
    });
  });
  timer->start(5);
}

void WindowTest::Screenshot(const char* name, QWidget* widget) {
  QDir().mkpath(QStringLiteral(QUILLON_SCREENSHOT_DIR));
  QWidget* shown = widget ? widget : window.get();
  const QString path = QStringLiteral(QUILLON_SCREENSHOT_DIR "/%1.png").arg(QLatin1String(name));
  EXPECT_TRUE(shown->grab().save(path)) << path.toStdString();
}

bool Eventually(const std::function<bool()>& done) { return QTest::qWaitFor(done, kLongWaitMs); }

std::string GenOutput(const QStringList& args) {
  QProcess gen;
  gen.start(QStringLiteral(QUILLON_GEN_PATH), args);
  EXPECT_TRUE(gen.waitForFinished(30000));
  EXPECT_EQ(gen.exitCode(), 0) << gen.readAllStandardError().toStdString();
  return gen.readAllStandardOutput().toStdString();
}

QString AsShown(const std::string& text) {
  return QString::fromStdString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

}  // namespace quillon::gui::testing

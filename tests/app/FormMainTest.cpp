// Drives the real main window in-process on Qt's offscreen platform. Each test
// starts a run of its own and ends it by closing the main form, as a user would.
#include "UnitMain.h"

#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QWindow>
#include <QtTest>
#include <qpa/qwindowsysteminterface.h>

namespace {

constexpr QSize DesignedClient(714, 614);

using TCloseAction = std::function<void(QWidget* window)>;

} // namespace

Q_DECLARE_METATYPE(TCloseAction)

class FormMainTest : public QObject {
    Q_OBJECT

    QWidget* Window = nullptr;

    template <class T = QWidget> T* Control(const char* name) const {
        return Window->findChild<T*>(QString::fromLatin1(name));
    }

    // Runs the application loop with `action` queued; true when the loop
    // ended, false when it was still running after five seconds.
    static bool RunEndsAfter(const std::function<void()>& action) {
        bool timedOut = false;
        QTimer::singleShot(0, action);
        QTimer::singleShot(5000, [&timedOut] {
            timedOut = true;
            QCoreApplication::quit();
        });
        ui::Application.Run();
        return !timedOut;
    }

private slots:
    // Declared first, so it runs before any press has touched the array.
    void arrayStartsZeroFilledAndInOrder() {
        QVERIFY(std::ranges::all_of(SoftArray, [](std::int32_t value) { return value == 0; }));
        QVERIFY(FormMain->IsArraySorted());
    }

    // Declared before any test shows a box: the form and its window icon
    // alone must not load an image format plugin (Qt loads them all to ask
    // which reads an image whose format it was not told).
    void makingTheFormLoadsNoImageFormatPlugin() {
        QFile maps(QStringLiteral("/proc/self/maps"));
        QVERIFY(maps.open(QIODevice::ReadOnly));
        QByteArrayList plugins;
        for (const QByteArray& line : maps.readAll().split('\n')) {
            if (line.contains("/imageformats/")) {
                plugins.append(line.mid(line.indexOf('/')));
            }
        }
        QVERIFY2(plugins.isEmpty(), plugins.join(", ").constData());
    }

    void init() {
        ui::Application.Initialize();
        ui::Application.MainFormOnTaskBar = true;
        ui::Application.CreateForm(FormMain);
        QCOMPARE(ui::Application.MainForm(), FormMain);
        Window = QWidget::find(static_cast<WId>(FormMain->Handle()));
        QVERIFY(Window != nullptr);
        Window->show();
        QVERIFY(QTest::qWaitForWindowActive(Window));
    }

    void cleanup() {
        if (ui::Application.MainForm() != nullptr) {
            QVERIFY(RunEndsAfter([] { FormMain->Close(); }));
        }
        Window = nullptr;
    }

    void controlsFollowTheTable_data() {
        QTest::addColumn<QString>("className");
        QTest::addColumn<QRect>("geometry");
        QTest::addColumn<QString>("caption");
        QTest::newRow("Label1") << "QLabel" << QRect(397, 593, 309, 13)
                                << "Exchange sort of 1000 random integers";
        QTest::newRow("ButtonCancel") << "QPushButton" << QRect(623, 39, 83, 25) << "Cancel";
        QTest::newRow("ButtonOk") << "QPushButton" << QRect(623, 8, 83, 25) << "Ok";
        QTest::newRow("btnSoftArray")
            << "QPushButton" << QRect(529, 129, 177, 25) << "Fill, sort and check array";
    }

    void controlsFollowTheTable() {
        QFETCH(QString, className);
        QFETCH(QRect, geometry);
        QFETCH(QString, caption);
        const QWidget* control = Control(QTest::currentDataTag());
        QVERIFY(control != nullptr);
        QCOMPARE(QString::fromLatin1(control->metaObject()->className()), className);
        QCOMPARE(control->geometry(), geometry);
        QCOMPARE(control->property("text").toString(), caption);
        QCOMPARE(control->font(), Window->font()); // inherited, not set per control
    }

    void windowFollowsTheDescription() {
        QCOMPARE(Window->size(), DesignedClient);
        QVERIFY(!Window->testAttribute(Qt::WA_Moved)); // placement is the window manager's
        QVERIFY(Window->windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
        QVERIFY(Window->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
        QVERIFY(Window->windowFlags().testFlag(Qt::WindowSystemMenuHint));
        QVERIFY(Window->maximumSize().width() > DesignedClient.width()); // resizable
        QCOMPARE(Window->font().family(), QString("Tahoma"));
        QCOMPARE(Window->font().pixelSize(), 11);
        QVERIFY(Window->autoFillBackground());
        QCOMPARE(Window->palette().color(QPalette::Window),
                 Window->palette().color(QPalette::Button));
        const auto* label = Control<QLabel>("Label1");
        QVERIFY(label->alignment().testFlag(Qt::AlignRight));
        QVERIFY(!label->wordWrap());
    }

    void anchorsKeepDistancesToTheEdges_data() {
        QTest::addColumn<QSize>("client");
        QTest::newRow("wider and taller") << QSize(1000, 800);
        QTest::newRow("narrower and shorter") << QSize(600, 400);
    }

    void anchorsKeepDistancesToTheEdges() {
        QFETCH(QSize, client);
        Window->resize(client);
        QTRY_COMPARE(Window->size(), client);
        for (const char* name : {"ButtonCancel", "ButtonOk", "btnSoftArray"}) {
            const QRect placed = Control(name)->geometry();
            QCOMPARE(client.width() - (placed.x() + placed.width()), 8);
        }
        QCOMPARE(Control("ButtonOk")->geometry(), QRect(623 + client.width() - 714, 8, 83, 25));
        QCOMPARE(Control("btnSoftArray")->geometry().y(), 129);
        QCOMPARE(Control("Label1")->geometry(),
                 QRect(397 + client.width() - 714, 593 + client.height() - 614, 309, 13));
    }

    void focusStartsOnCancelAndTabFollowsTheTable() {
        QCOMPARE(QApplication::focusWidget(), Control("ButtonCancel"));
        for (const char* next : {"ButtonOk", "btnSoftArray", "ButtonCancel"}) {
            QTest::keyClick(Window->windowHandle(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), Control(next));
        }
        QTest::keyClick(Window->windowHandle(), Qt::Key_Backtab);
        QCOMPARE(QApplication::focusWidget(), Control("btnSoftArray"));
    }

    // Enter and keypad Enter press the focused button, as Space does; Escape
    // presses none, and no button presses on the window's behalf.
    void enterPressesTheFocusedButtonAndEscapeNone() {
        QTest::keyClick(Window->windowHandle(), Qt::Key_Escape);
        QTest::qWait(100); // a shortcut fires only after the key event has been delivered
        QVERIFY(Window->isVisible());
        QCOMPARE(QApplication::activeModalWidget(), nullptr);
        QCOMPARE(QApplication::focusWidget(), Control("ButtonCancel"));

        QTest::keyClick(Window->windowHandle(), Qt::Key_Backtab); // to the sort button
        for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter}) {
            bool boxShown = false;
            QTimer::singleShot(0, [&boxShown] {
                if (QWidget* box = QApplication::activeModalWidget()) {
                    boxShown = true;
                    box->close();
                }
            });
            QTest::keyClick(Window->windowHandle(), key);
            QVERIFY(boxShown);
            QVERIFY(Window->isVisible());
        }
    }

    void sortButtonReportsInAnOwnedModalBox() {
        struct {
            bool Found = false;
            QString Text;
            QString Title;
            qsizetype Buttons = 0;
            QString Button;
            bool ButtonIcon = true;
            QMessageBox::Icon Icon = QMessageBox::NoIcon;
            QWidget* Owner = nullptr;
            bool Modal = false;
            bool MainTookClick = false;
        } seen;
        // Checks cannot fail in here: the box would stay open and the test
        // hang. Record, dismiss, then check.
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (box == nullptr) {
                return;
            }
            QAbstractButton* ok = box->buttons().value(0);
            seen = {true,
                    box->text(),
                    box->windowTitle(),
                    box->buttons().size(),
                    ok != nullptr ? ok->text() : QString(),
                    ok != nullptr && !ok->icon().isNull(),
                    box->icon(),
                    box->parentWidget(),
                    box->isModal(),
                    false};
            // A click that goes through the window system, as a user's would.
            const QPoint okCentre = Control("ButtonOk")->geometry().center();
            QTest::mouseClick(Window->windowHandle(), Qt::LeftButton, {}, okCentre);
            seen.MainTookClick = !Window->isVisible();
            box->accept();
        });
        QTest::mouseClick(Control<QPushButton>("btnSoftArray"), Qt::LeftButton);

        QVERIFY(seen.Found);
        QCOMPARE(seen.Text, QString("Array is sorted."));
        QVERIFY(seen.Title.isEmpty());
        QCOMPARE(seen.Buttons, 1);
        QCOMPARE(seen.Button, QString("OK"));
        QVERIFY(!seen.ButtonIcon);
        QCOMPARE(seen.Icon, QMessageBox::NoIcon);
        QCOMPARE(seen.Owner, Window);
        QVERIFY(seen.Modal);
        QVERIFY(!seen.MainTookClick);
        QVERIFY(Window->isVisible());
        QVERIFY(std::ranges::is_sorted(SoftArray));
        // Showing the box made none of the window's controls a native window.
        for (const QWidget* control : Window->findChildren<QWidget*>()) {
            QVERIFY2(!control->testAttribute(Qt::WA_NativeWindow),
                     qPrintable(control->objectName()));
        }
    }

    void eachPressRefillsTheWholeArray() {
        auto press = [this] {
            QTimer::singleShot(0, [] {
                if (QWidget* box = QApplication::activeModalWidget()) {
                    box->close();
                }
            });
            QTest::mouseClick(Control<QPushButton>("btnSoftArray"), Qt::LeftButton);
            return SoftArray;
        };
        const sorting::TSoftArray first = press();
        const sorting::TSoftArray second = press();
        for (const auto& values : {first, second}) {
            QVERIFY(std::ranges::is_sorted(values));
            QVERIFY(
                std::ranges::all_of(values, [](std::int32_t v) { return v >= 0 && v < 10000; }));
        }
        QVERIFY(first != second); // the generator continues rather than restarting
    }

    void closingTheMainFormEndsTheRun_data() {
        QTest::addColumn<TCloseAction>("close");
        auto click = [](const char* name) {
            return [name](QWidget* window) {
                QTest::mouseClick(window->findChild<QPushButton*>(name), Qt::LeftButton);
            };
        };
        QTest::newRow("Ok clicked") << TCloseAction(click("ButtonOk"));
        QTest::newRow("Cancel clicked") << TCloseAction(click("ButtonCancel"));
        QTest::newRow("Space on focused Cancel") << TCloseAction(
            [](QWidget* window) { QTest::keyClick(window->windowHandle(), Qt::Key_Space); });
        QTest::newRow("keypad Enter on focused Cancel") << TCloseAction(
            [](QWidget* window) { QTest::keyClick(window->windowHandle(), Qt::Key_Enter); });
        QTest::newRow("Enter on focused Ok") << TCloseAction([](QWidget* window) {
            QTest::keyClick(window->windowHandle(), Qt::Key_Tab);
            QTest::keyClick(window->windowHandle(), Qt::Key_Return);
        });
        // What the platform delivers when the user closes the window by its
        // close box; QWindow::close() would be the program's own close.
        QTest::newRow("window system close") << TCloseAction([](QWidget* window) {
            QWindowSystemInterface::handleCloseEvent<QWindowSystemInterface::SynchronousDelivery>(
                window->windowHandle());
        });
    }

    void closingTheMainFormEndsTheRun() {
        QFETCH(TCloseAction, close);
        QWidget* window = Window;
        QVERIFY(RunEndsAfter([&] { close(window); }));
        QCOMPARE(ui::Application.MainForm(), nullptr);
    }
};

int main(int argc, char** argv) {
    FormMainTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "FormMainTest.moc"

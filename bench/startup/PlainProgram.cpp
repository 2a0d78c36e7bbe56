// The yardstick of the start-up benchmark: the sort demo's window and box
// written as any plain Qt Widgets program would write them, straight
// against the toolkit. Not part of the product.
#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QWidget>
#include <algorithm>
#include <array>
#include <random>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Sort Demo"));
    window.resize(714, 614);
    window.setFont(QFont(QStringLiteral("Tahoma"), 8));

    // The label and buttons live on the stack yet have the window as parent. Declared after it,
    // they are destroyed first and detach themselves, so the window never tries to delete them.
    QLabel label(QStringLiteral("Exchange sort of 1000 random integers"), &window);
    label.setGeometry(397, 593, 309, 13);
    label.setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    QPushButton cancel(QStringLiteral("Cancel"), &window);
    cancel.setGeometry(623, 39, 83, 25);
    QPushButton ok(QStringLiteral("Ok"), &window);
    ok.setGeometry(623, 8, 83, 25);
    QPushButton sort(QStringLiteral("Fill, sort and check array"), &window);
    sort.setGeometry(529, 129, 177, 25);

    std::array<int, 1000> values{};
    std::mt19937 generator{std::random_device{}()};
    // The handler borrows values and generator by reference, which holds because clicks arrive
    // inside exec() below, while main's locals are still alive.
    QObject::connect(&sort, &QPushButton::clicked, [&] {
        std::uniform_int_distribution<int> draw(0, 9999);
        std::ranges::generate(values, [&] { return draw(generator); });
        for (std::size_t pass = 1; pass < values.size(); ++pass) {
            // Each pass carries the smallest remaining value down to index pass - 1, so the next
            // can stop one place earlier: {3, 1, 2} becomes {1, 3, 2}, then {1, 2, 3}. As pass is
            // at least 1, the unsigned i never wraps below zero.
            for (std::size_t i = values.size() - 1; i >= pass; --i) {
                if (values[i] < values[i - 1]) {
                    std::swap(values[i], values[i - 1]);
                }
            }
        }
        QMessageBox box(&window);
        box.setText(std::ranges::is_sorted(values) ? QStringLiteral("Array is sorted.")
                                                   : QStringLiteral("Array is unsorted."));
        box.setWindowTitle(QString());
        box.exec();
    });
    // Closing the last visible window ends exec() by Qt's default.
    QObject::connect(&ok, &QPushButton::clicked, &window, &QWidget::close);
    QObject::connect(&cancel, &QPushButton::clicked, &window, &QWidget::close);
    window.show();
    return QApplication::exec();
}

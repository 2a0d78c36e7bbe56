#include "platform/Platform.h"
#include "platform/qt/X11Title.h"

#include <QIcon>
#include <QMessageBox>
#include <QPushButton>

namespace ui {

int MessageBoxW(THandle owner, const wchar_t* text, const wchar_t* caption, unsigned /*type*/) {
    QMessageBox box(QWidget::find(static_cast<WId>(owner)));
    // Like a native owned box: its owner takes no input until it is dismissed.
    box.setWindowModality(Qt::WindowModal);
    box.setIcon(QMessageBox::NoIcon);
    box.setTextFormat(Qt::PlainText);
    box.setText(QString::fromWCharArray(text));
    box.setWindowTitle(QString::fromWCharArray(caption));
    box.setStandardButtons(QMessageBox::Ok);
    box.button(QMessageBox::Ok)->setIcon(QIcon()); // some styles decorate it; the box has no icon
    box.winId(); // creates the native window, so its title can be corrected before it maps
    WriteExactX11Title(box);
    box.exec();
    return IDOK;
}

} // namespace ui

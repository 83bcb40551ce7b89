#include "gui/side_windows.h"

#include <QDialog>
#include <QPointer>

namespace kd2::gui {

namespace {
std::function<void(QWidget*)> placeholder(const char* name, const char* caption) {
    auto window = std::make_shared<QPointer<QDialog>>();
    return [=](QWidget* parent) {
        if (!*window) {
            *window = new QDialog(parent);
            (*window)->setObjectName(QString::fromLatin1(name));
            (*window)->setWindowTitle(QString::fromUtf8(caption));
            (*window)->setFixedSize(320, 200);
        }
        (*window)->exec();
    };
}
} // namespace

SideWindowOpeners placeholderSideWindows() {
    return {placeholder("TForm4", "Pomoc"), placeholder("TForm2", "Autor"),
            placeholder("TForm5", "Prehliadač"), placeholder("TForm6", "Prehráveč Wav súborov")};
}

} // namespace kd2::gui
